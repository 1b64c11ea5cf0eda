/*
 * Writes the level number found in the grandparent's name into the text on this object, once, at
 * Start.
 */
#include "meta/MapLevelNumber.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

// "Level12" gives "12" and "Level007" gives "7", while "Level12b" and a bare "Level" give an empty
// string, because the whole rest must be a number.
std::string NumberIn(std::string name) {
    // The search restarts at the front, since an erasure can join the pieces around it into a new
    // prefix.
    for (size_t at = name.find(MapLevelNumber::kNamePrefix); at != std::string::npos;
         at = name.find(MapLevelNumber::kNamePrefix))
        name.erase(at, std::char_traits<char>::length(MapLevelNumber::kNamePrefix));
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    if (name.empty() || error != std::errc() || stop != end) return "";
    return std::to_string(number);
}

}  // namespace

void MapLevelNumber::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    const engine::Transform* parent = transform()->parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (!label || !grandparent) return;
    label->SetText(NumberIn(grandparent->gameObject()->name()));
}

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;

namespace detail {

// Game objects grouped by a text key (their name, their tag), each group in creation order.
class ObjectIndex {
public:
    void Insert(std::string_view key, GameObject* object);
    void Erase(std::string_view key, GameObject* object);
    // Takes out of the group for `key` every member that `leaves` picks.
    void EraseIf(std::string_view key, const std::function<bool(const GameObject*)>& leaves);
    // The group for `key`, or nullptr when there is none.
    const std::vector<GameObject*>* Find(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, KeyHash, std::equal_to<>> groups_;
};

}  // namespace detail
}  // namespace engine

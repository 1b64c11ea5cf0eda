#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// The tutorial picture window ("Tutorial"): a picture and its caption for the level being played.
// Levels 1 to 8 have one each, and so do 11, 15, 17, 26 and 41; any other level closes the window
// and play starts.
class Tutorial : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> picture;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    std::vector<std::string> labels;

    // The entry of `level` in the pictures and captions; none for a level without one.
    static std::optional<size_t> EntryOf(int level);

protected:
    void Start() override;

private:
    void Show(size_t entry);
    void CloseAndPlay();
};

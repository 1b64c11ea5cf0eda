#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// Small steps the windows share on their scene objects: showing and hiding (a missing object is
// passed by), finding a child by path with an error line naming what the window lacks, and setting
// a text widget's string.
class UiObjects {
public:
    static void SetShown(engine::GameObject* object, bool shown);
    static bool Shown(const engine::GameObject* object);
    // The child at `path` under `parent` (inactive ones too); none, with an error line, when missing.
    static engine::GameObject* Child(const engine::GameObject& parent, std::string_view path);
    // The text widget on `object` takes `text`; nothing without one.
    static void SetText(engine::GameObject* object, std::string text);
};

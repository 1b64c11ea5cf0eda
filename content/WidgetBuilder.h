#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// Small building steps for the scene's interface widgets (sizes and positions in canvas units).
class WidgetBuilder {
public:
    // A widget named `name` under `parent`, pinned at `anchor` with its centre at `position`.
    static engine::RectTransform* Widget(engine::Transform* parent, std::string_view name, glm::vec2 anchor,
                                         glm::vec2 position, glm::vec2 size);
    // The same widget stretched across its parent's width, `height` high, pinned at `anchorY`.
    static engine::RectTransform* Band(engine::Transform* parent, std::string_view name, float anchorY,
                                       float y, float height);
    // An image of the art at `sprite` (none: a plain block of `color`) on the widget.
    static engine::Image* AddImage(engine::RectTransform* widget, std::string_view sprite,
                                   engine::Color color = engine::Color::white());
    // A bold, outlined, centred text.
    static engine::Text* AddText(engine::RectTransform* widget, std::string_view text, int size,
                                 engine::Color color = engine::Color::white());
};

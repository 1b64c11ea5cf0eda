#pragma once

#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The pieces every window is made of, so that all of them look like one game: a window that covers
// the screen and holds the touches, its framed panel, a title ribbon, texts, icons and buttons.
// Sizes and positions are canvas units (720 × 1280), relative to the parent's centre.
class WindowKit {
public:
    static constexpr glm::vec2 kPanelSize{600.f, 760.f};
    static constexpr glm::vec2 kButtonSize{280.f, 100.f};
    static const engine::Color kInk;

    // A hidden window named `name` over the whole of `canvas`, dimming what lies behind it and taking
    // every touch; `dim` false leaves it clear and lets touches through where it draws nothing.
    static engine::RectTransform* Window(engine::Transform* canvas, std::string_view name, bool dim = true);
    // The window's framed panel, its child "Image".
    static engine::RectTransform* Panel(engine::RectTransform* window, glm::vec2 size = kPanelSize);
    // A ribbon across the panel's top with the window's title.
    static engine::Text* Title(engine::RectTransform* panel, std::string_view text, std::string_view name = "Title");
    // A text block (dark ink on the panel unless told otherwise).
    static engine::Text* Label(engine::Transform* parent, std::string_view name, std::string_view text,
                               glm::vec2 position, glm::vec2 size, int fontSize, engine::Color color = kInk);
    // A picture of the art at `sprite`.
    static engine::RectTransform* Icon(engine::Transform* parent, std::string_view name, std::string_view sprite,
                                       glm::vec2 position, glm::vec2 size);
    // A button drawn with `art` and a caption in its child "Text"; `onClick` runs on a press.
    static engine::Button* Button(engine::Transform* parent, std::string_view name, std::string_view art,
                                  std::string_view caption, glm::vec2 position, std::function<void()> onClick,
                                  glm::vec2 size = kButtonSize);
    // The round close button "Close" at the panel's top right corner.
    static engine::Button* CloseButton(engine::RectTransform* panel, std::function<void()> onClick);
};

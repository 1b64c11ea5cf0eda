/*
 * Builds the shared parts of a window as trees of widgets: WidgetBuilder makes the rectangles,
 * images and texts, and the methods here fix sizes, places and touch behaviour. A window comes
 * first, then its panel, and the title ribbon and close button work out their places from that
 * panel's size. The methods keep no state and hand back pointers to what they built.
 */
#include "content/WindowKit.h"

#include <string>

#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::RectTransform;

// Doubles as the marker by which Label drops the outline, so any equal color passed by hand has
// the same effect.
const engine::Color WindowKit::kInk = engine::Color::FromBytes(74, 36, 110);

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr int kTitleSize = 46;
constexpr int kLongTitleSize = 38;
constexpr int kCaptionSize = 40;

}  // namespace

RectTransform* WindowKit::Window(engine::Transform* canvas, std::string_view name, bool dim) {
    RectTransform* window = WidgetBuilder::Widget(canvas, name, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // With the anchors at opposite corners, a zero size delta means exactly the parent's size, so
    // the window follows the canvas.
    window->SetAnchorMax({1.f, 1.f});
    window->SetSizeDelta({0.f, 0.f});
    window->SetAnchoredPosition({0.f, 0.f});
    // With `dim` false the window gets no Image at all, so callers must not fetch one from it.
    if (dim) WidgetBuilder::AddImage(window, "", engine::Color{0.08f, 0.02f, 0.16f, 0.62f})->SetRaycastTarget(true);
    window->gameObject()->SetActive(false);
    return window;
}

RectTransform* WindowKit::Panel(RectTransform* window, glm::vec2 size) {
    RectTransform* panel = WidgetBuilder::Widget(window, "Image", kCentre, {0.f, 0.f}, size);
    WidgetBuilder::AddImage(panel, "Windows/panel")->SetRaycastTarget(true);
    return panel;
}

engine::Text* WindowKit::Title(RectTransform* panel, std::string_view text, std::string_view name) {
    // Longer titles take a smaller size so that they stay on one line.
    constexpr size_t kLongTitle = 11;
    // "HOW TO PLAY" has 11 characters and keeps size 46; "LEAVE LEVEL?" has 12 and drops to 38.
    // The count is in bytes.
    const int size = text.size() > kLongTitle ? kLongTitleSize : kTitleSize;
    // Relies on the panel being pinned at one point, where its size delta is its real size: 760
    // high gives 380, so the ribbon's centre lands at 370.
    const float top = panel->sizeDelta().y / 2.f;
    RectTransform* ribbon = WidgetBuilder::Widget(panel, "Ribbon", kCentre, {0.f, top - 10.f}, {460.f, 110.f});
    WidgetBuilder::AddImage(ribbon, "Windows/title");
    RectTransform* label = WidgetBuilder::Widget(ribbon, name, kCentre, {0.f, 4.f}, {380.f, 80.f});
    return WidgetBuilder::AddText(label, text, size);
}

engine::Text* WindowKit::Label(engine::Transform* parent, std::string_view name, std::string_view text,
                               glm::vec2 position, glm::vec2 size, int fontSize, engine::Color color) {
    engine::Text* label = WidgetBuilder::AddText(WidgetBuilder::Widget(parent, name, kCentre, position, size),
                                                 text, fontSize, color);
    // AddText outlines its texts; dark ink goes without. The outline must exist here, as the
    // result is not checked.
    if (color == kInk) label->gameObject()->GetComponent<engine::Outline>()->SetEnabled(false);
    return label;
}

RectTransform* WindowKit::Icon(engine::Transform* parent, std::string_view name, std::string_view sprite,
                               glm::vec2 position, glm::vec2 size) {
    RectTransform* icon = WidgetBuilder::Widget(parent, name, kCentre, position, size);
    WidgetBuilder::AddImage(icon, sprite)->SetPreserveAspect(true);
    return icon;
}

engine::Button* WindowKit::Button(engine::Transform* parent, std::string_view name, std::string_view art,
                                  std::string_view caption, glm::vec2 position, std::function<void()> onClick,
                                  glm::vec2 size) {
    RectTransform* area = WidgetBuilder::Widget(parent, name, kCentre, position, size);
    engine::Image* image = WidgetBuilder::AddImage(area, art);
    image->SetRaycastTarget(true);
    auto* button = area->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // An empty function adds no listener, so callers can pass nullptr and connect the button
    // later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // An empty caption makes no "Text" child, so code that looks the child up needs a caption
    // here.
    if (!caption.empty()) {
        RectTransform* text = WidgetBuilder::Widget(area, "Text", kCentre, {0.f, 4.f}, size - glm::vec2(30.f, 20.f));
        WidgetBuilder::AddText(text, caption, kCaptionSize);
    }
    return button;
}

engine::Button* WindowKit::CloseButton(RectTransform* panel, std::function<void()> onClick) {
    // A 600 × 760 panel gives (260, 340); the button, 84 wide, then reaches 2 units past the
    // panel's edges.
    const glm::vec2 corner = panel->sizeDelta() / 2.f - glm::vec2(40.f, 40.f);
    return Button(panel, "Close", "Windows/close", "", corner, std::move(onClick), {84.f, 84.f});
}

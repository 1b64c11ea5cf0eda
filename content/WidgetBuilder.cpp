/*
 * Builds interface objects in two steps: Widget or Band creates a placed RectTransform, then
 * AddImage or AddText puts a graphic on that same object. Both graphics start with raycasts off,
 * so a caller must turn them on for whatever should take the pointer.
 */
#include "content/WidgetBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::RectTransform* WidgetBuilder::Widget(engine::Transform* parent, std::string_view name,
                                             glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    auto* widget = object->AddComponent<engine::RectTransform>();
    // With both anchors on one point the widget does not stretch with its parent, and the size
    // delta is its full size.
    widget->SetAnchorMin(anchor);
    widget->SetAnchorMax(anchor);
    widget->SetSizeDelta(size);
    widget->SetAnchoredPosition(position);
    return widget;
}

engine::RectTransform* WidgetBuilder::Band(engine::Transform* parent, std::string_view name, float anchorY,
                                           float y, float height) {
    engine::RectTransform* widget = Widget(parent, name, {0.f, anchorY}, {0.f, y}, {0.f, height});
    // Spreads the anchors over the parent's whole width while both stay at `anchorY`. The width
    // delta of 0 now means "as wide as the parent": in a parent 720 wide, a band of height 100
    // measures 720 x 100. Size and position are set again because they are measured from the
    // anchors that have just moved.
    widget->SetAnchorMax({1.f, anchorY});
    widget->SetSizeDelta({0.f, height});
    widget->SetAnchoredPosition({0.f, y});
    return widget;
}

engine::Image* WidgetBuilder::AddImage(engine::RectTransform* widget, std::string_view sprite,
                                       engine::Color color) {
    auto* image = widget->gameObject()->AddComponent<engine::Image>();
    // An empty path leaves the image without a sprite, to be given one later; the colour still
    // applies.
    if (!sprite.empty()) image->SetSprite(engine::Resources::LoadSprite(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* WidgetBuilder::AddText(engine::RectTransform* widget, std::string_view text, int size,
                                     engine::Color color) {
    auto* label = widget->gameObject()->AddComponent<engine::Text>();
    label->SetText(std::string(text));
    label->SetFontSize(size);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    // The outline goes on the label's own object, so every text made here gets the same dark edge,
    // whatever its colour.
    auto* outline = widget->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor(engine::Color::FromBytes(40, 24, 80, 220));
    outline->SetEffectDistance({2.f, -2.f});
    return label;
}

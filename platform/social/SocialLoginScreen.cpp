#include "platform/social/SocialLoginScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/social/OfflineSocialClient.h"

namespace {

using engine::Color;
using engine::RectTransform;

// A child widget of `parent`, centred on its anchor; a zero size with the anchors (0, 0)–(1, 1) fills it.
RectTransform& Place(RectTransform& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size) {
    auto* widget = engine::GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    widget->SetAnchorMin(anchorMin);
    widget->SetAnchorMax(anchorMax);
    widget->SetSizeDelta(size);
    widget->SetAnchoredPosition(position);
    return *widget;
}

RectTransform& Centred(RectTransform& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    return Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

void Fill(RectTransform& widget, Color color, bool takesPointer) {
    auto* image = widget.gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesPointer);
}

void Write(RectTransform& widget, const std::string& text, int size, Color color) {
    auto* label = widget.gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
}

}  // namespace

engine::GameObject* SocialLoginScreen::Open() {
    if (!engine::SortingLayers::Has(kSortingLayer)) engine::SortingLayers::Add(kSortingLayer);
    engine::GameObject* root = engine::GameObject::Create(kName);
    engine::Object::DontDestroyOnLoad(root);
    auto* cover = root->AddComponent<RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingLayerName(kSortingLayer);
    Fill(Place(*cover, "Dim", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), Color(0.f, 0.f, 0.f, 0.6f),
         true);
    RectTransform& panel = Panel(*cover);
    AddAnswer(panel, "LogIn", "Log in", -140.f, true);
    AddAnswer(panel, "Cancel", "Cancel", 140.f, false);
    return root;
}

RectTransform& SocialLoginScreen::Panel(RectTransform& cover) {
    RectTransform& panel = Centred(cover, "Panel", {0.f, 0.f}, {600.f, 420.f});
    Fill(panel, Color::FromBytes(245, 242, 235), true);
    const Color ink = Color::FromBytes(40, 40, 60);
    Write(Centred(panel, "Title", {0.f, 140.f}, {560.f, 70.f}), "Log in to the social network", 38, ink);
    Write(Centred(panel, "Ask", {0.f, 40.f}, {560.f, 110.f}),
          "Bubbles asks for your public profile:\nyour name and your profile picture.", 28, ink);
    return panel;
}

// A button whose caption says what it does, whatever its colour.
void SocialLoginScreen::AddAnswer(RectTransform& panel, const char* name, const char* caption, float x,
                                  bool logIn) {
    RectTransform& widget = Centred(panel, name, {x, -130.f}, {240.f, 90.f});
    Fill(widget, logIn ? Color::FromBytes(60, 120, 200) : Color::FromBytes(150, 150, 160), true);
    Write(Centred(widget, "Text", {0.f, 0.f}, {240.f, 90.f}), caption, 36, Color::white());
    widget.gameObject()->AddComponent<engine::Button>()->onClick.AddListener([logIn] {
        if (auto* client = engine::Engine::GetSystem<OfflineSocialClient>()) client->AnswerLogin(logIn);
    });
}

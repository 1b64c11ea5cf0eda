/*
 * Builds the placeholder advertisements out of plain widgets and runs their countdown. Open and
 * OpenBanner both start from Cover, which makes the root canvas, and hang their widgets under it.
 * The buttons do not remove anything themselves: they report to OfflineAdLayer through CloseWith,
 * and the layer destroys the placeholder and queues the outcome. Update then decides from the
 * elapsed time which button is visible.
 */
#include "platform/ads/AdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/OfflineAdLayer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// Creates a child with both anchors on one point, which gives it a fixed size, placed relative to
// that point. Callers that want it to stretch set the anchors apart afterwards.
RectTransform* Widget(engine::Transform* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
    auto* widget = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    widget->SetAnchorMin(anchor);
    widget->SetAnchorMax(anchor);
    widget->SetSizeDelta(size);
    widget->SetAnchoredPosition(position);
    return widget;
}

// Paints the widget in one colour. With takesPointer it also catches the pointer, which a button
// needs in order to be clicked and the backdrop needs to keep touches from the game.
engine::Image* Block(RectTransform& widget, Color color, bool takesPointer) {
    auto* image = widget.gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesPointer);
    return image;
}

engine::Text* Label(RectTransform& widget, const std::string& text, int size) {
    auto* label = widget.gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    // The text must not catch the pointer, so that clicks on a caption reach the button's image
    // beneath it.
    label->SetRaycastTarget(false);
    return label;
}

// A button with its caption; the caption says what it does, whatever the colour.
engine::Button* CaptionButton(RectTransform& parent, const char* name, const char* caption, glm::vec2 position,
                              Color color) {
    RectTransform* widget = Widget(&parent, name, {0.5f, 0.5f}, position, {300.f, 96.f});
    Block(*widget, color, true);
    Label(*Widget(widget, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 96.f}), caption, 40);
    return widget->gameObject()->AddComponent<engine::Button>();
}

// Looks the layer up at the time of the click; with no layer running, the click does nothing.
void CloseWith(AdFormat format, bool watched) {
    if (auto* layer = engine::Engine::GetSystem<OfflineAdLayer>()) layer->Close(format, watched);
}

}  // namespace

RectTransform* AdScreen::Cover(const char* name) {
    // The layer is shared by the full-screen placeholder and the banner, so it is added only the
    // first time, and before the canvas asks for it by name.
    if (!engine::SortingLayers::Has(kSortingLayer)) engine::SortingLayers::Add(kSortingLayer);
    GameObject* root = GameObject::Create(name);
    // A scene change while the advertisement is up would otherwise remove it, and its outcome
    // would not be reported.
    DontDestroyOnLoad(root);
    auto* area = root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(kSortingLayer);
    return area;
}

GameObject* AdScreen::Open(AdFormat format, float closeAfterSeconds) {
    RectTransform* cover = Cover(kName);
    // The size of zero is no mistake: once the anchors span from corner to corner, the size is an
    // addition to the parent's, so the backdrop fills the cover.
    RectTransform* backdrop = Widget(cover, "Backdrop", {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    backdrop->SetAnchorMin({0.f, 0.f});
    backdrop->SetAnchorMax({1.f, 1.f});
    Block(*backdrop, Color::FromBytes(24, 20, 40), true);
    Label(*Widget(cover, "Title", {0.5f, 0.5f}, {0.f, 260.f}, {640.f, 120.f}), kName, 64);
    const char* kind =
        format == AdFormat::Rewarded ? "Watch it all for your reward" : "Your game goes on after this break";
    Label(*Widget(cover, "Kind", {0.5f, 0.5f}, {0.f, 170.f}, {640.f, 60.f}), kind, 32);

    auto* screen = cover->gameObject()->AddComponent<AdScreen>();
    screen->closeAfter_ = closeAfterSeconds;
    screen->countdown = Label(*Widget(cover, "Countdown", {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 80.f}), "", 40);
    engine::Button* close = CaptionButton(*cover, "Close", "X  Close", {0.f, -160.f}, Color::FromBytes(60, 150, 90));
    // Counts as watched, because Update shows this button only when the full time has passed.
    close->onClick.AddListener([format] { CloseWith(format, true); });
    close->gameObject()->SetActive(false);
    screen->closeButton = close->gameObject();
    // An interstitial gets no skip button; skipButton then stays empty and Update passes it by.
    if (format == AdFormat::Rewarded) screen->skipButton = AddSkip(*cover, format);
    // Run once by hand so that the countdown's text and the buttons are right before the first
    // regular update.
    screen->Update();
    return cover->gameObject();
}

GameObject* AdScreen::AddSkip(RectTransform& cover, AdFormat format) {
    engine::Button* skip = CaptionButton(cover, "Skip", ">>  Skip", {0.f, -300.f}, Color::FromBytes(150, 70, 70));
    // The same route as closing, but reported as not watched, which ends in RewardedSkipped
    // instead of RewardedCompleted.
    skip->onClick.AddListener([format] { CloseWith(format, false); });
    return skip->gameObject();
}

GameObject* AdScreen::OpenBanner() {
    RectTransform* cover = Cover(kBannerName);
    RectTransform* strip = Widget(cover, "Strip", {0.5f, 0.f}, {0.f, 50.f}, {0.f, 100.f});
    // The anchors span the bottom edge, so the strip follows the screen's width while its height
    // stays 100.
    strip->SetAnchorMin({0.f, 0.f});
    strip->SetAnchorMax({1.f, 0.f});
    strip->SetSizeDelta({0.f, 100.f});
    strip->SetAnchoredPosition({0.f, 50.f});
    // The strip lets the pointer through, so the game beneath it stays playable.
    Block(*strip, Color::FromBytes(24, 20, 40), false);
    Label(*Widget(strip, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 90.f}), kName, 36);
    return cover->gameObject();
}

// The countdown runs in real time, so that a paused game does not hold the advertisement open.
void AdScreen::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    const float left = closeAfter_ - elapsed_;
    const bool closable = left <= 0.0f;
    // Rounded up, so the text does not reach 0 while the button is still hidden: 4.4 s left reads
    // "Close in 5", and 0.2 s reads "Close in 1".
    if (countdown) countdown->SetText(closable ? "" : "Close in " + std::to_string(static_cast<int>(std::ceil(left))));
    // SetActive is called only when the state has to change, not in each frame.
    if (closeButton && closable != closeButton->activeSelf()) closeButton->SetActive(closable);
    // Skip is the opposite of close: it is visible exactly while the advertisement cannot yet be
    // closed.
    if (skipButton && closable == skipButton->activeSelf()) skipButton->SetActive(!closable);
}

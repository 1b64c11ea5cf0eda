// The map's side buttons (daily bonus, free gift, star chest) and its loading indicators.
#include <cmath>
#include <numbers>
#include <string>

#include "content/MapSceneBuilder.h"
#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/AnimationManager.h"
#include "meta/MapSceneUIController.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr glm::vec2 kButtonSize{100.f, 100.f};
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseGrowth = 0.14f;
constexpr float kSpinSeconds = 1.f;

struct SideButton {
    const char* name;
    const char* symbol;
    const char* caption;
    // Canvas units from the left edge's middle.
    glm::vec2 position;
    void (AnimationManager::*open)();
};

// Down the left edge below the middle, clear of the header, the star counter and the developer's
// buttons, and narrow enough that the markers at the path's left bends stay free to tap.
constexpr SideButton kButtons[] = {
    {"Daily", "Panels/calendar", "DAILY", {62.f, -60.f}, &AnimationManager::OnClickSignIn},
    {"Ads", "Windows/gift", "GIFT", {62.f, -205.f}, &AnimationManager::ShowAdsWin},
    {"Storage", "Windows/chest", "CHEST", {62.f, -350.f}, &AnimationManager::OnClickStorage},
};

// A pulse that swells the button once and lets it settle.
engine::Animation* AddPulse(GameObject& button) {
    auto* animation = button.AddComponent<engine::Animation>();
    engine::Transform* body = button.transform();
    animation->AddClip(engine::AnimationClip("pulse", kPulseSeconds)).sample = [body](float time) {
        const float swell = 1.f + kPulseGrowth * std::sin(time / kPulseSeconds * std::numbers::pi_v<float>);
        body->SetLocalScale({swell, swell, 1.f});
    };
    return animation;
}

// A round button with its symbol, its name under it and its hidden "Notify" badge.
engine::Animation* BuildSideButton(RectTransform* layer, const SideButton& entry, AnimationManager* opener) {
    engine::Button* button = WindowKit::Button(layer, entry.name, "Panels/disc", "", entry.position,
                                               Windows::Call(opener, entry.open), kButtonSize);
    auto* area = button->GetComponent<RectTransform>();
    area->SetAnchorMin({0.f, 0.5f});
    area->SetAnchorMax({0.f, 0.5f});
    area->SetAnchoredPosition(entry.position);
    WindowKit::Icon(button->transform(), "Symbol", entry.symbol, {0.f, 3.f}, {62.f, 62.f});
    WindowKit::Label(button->transform(), "Caption", entry.caption, {0.f, -60.f}, {120.f, 34.f}, 24,
                     engine::Color::white());
    RectTransform* badge = WindowKit::Icon(button->transform(), "Notify", "Panels/notify", {36.f, 36.f}, {40.f, 40.f});
    badge->gameObject()->SetActive(false);
    return AddPulse(*button->gameObject());
}

// A strip with a turning ring and "Loading...", hidden until a part of the map loads.
void BuildLoadingStrip(RectTransform* layer, const char* name, float anchorY, float y) {
    RectTransform* strip = WidgetBuilder::Band(layer, name, anchorY, y, 64.f);
    WidgetBuilder::AddImage(strip, "", engine::Color::FromBytes(40, 20, 80, 190));
    RectTransform* ring = WindowKit::Icon(strip, "Ring", "Panels/loading", {-100.f, 0.f}, {48.f, 48.f});
    engine::Tweens::LocalRotate(ring, {0.f, 0.f, -360.f}, kSpinSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::TweenLoop::Incremental);
    WindowKit::Label(strip, "Text", "Loading...", {30.f, 0.f}, {220.f, 50.f}, 32, engine::Color::white());
    strip->gameObject()->SetActive(false);
}

}  // namespace

void MapSceneBuilder::BuildSidePanels(RectTransform* canvas) {
    RectTransform* layer = WidgetBuilder::Widget(canvas, "MapSceneUI", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    layer->SetAnchorMax({1.f, 1.f});
    layer->SetSizeDelta({0.f, 0.f});
    GameObject* object = layer->gameObject();
    object->SetActive(false);
    // The buttons open their windows through the windows' shared operations; no opening sound of its own.
    auto* opener = object->AddComponent<AnimationManager>();
    opener->PlayOnEnable = false;
    auto* panels = object->AddComponent<MapSceneUIController>();
    panels->daily = BuildSideButton(layer, kButtons[0], opener);
    panels->ads = BuildSideButton(layer, kButtons[1], opener);
    panels->storage = BuildSideButton(layer, kButtons[2], opener);
    panels->storage->SetEnabled(false);
    // Under the header and the star counter.
    BuildLoadingStrip(layer, "LoadingTop", 1.f, -kHeaderHeight - 125.f);
    BuildLoadingStrip(layer, "LoadingBottom", 0.f, 80.f);
    object->SetActive(true);
}

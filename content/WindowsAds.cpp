// The free-gift window of the map: a rewarded video for gems and a life, every two hours.
#include <cmath>
#include <numbers>
#include <string>

#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/AnimationManager.h"
#include "meta/MenuAds.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

constexpr float kSpinSeconds = 1.f;
constexpr float kOpenPulseSeconds = 0.6f;
// The panel sits this much lower than the other windows, and the effects this far below the
// header's counters: between the header and the panel's title.
constexpr float kPanelDrop = -130.f;
constexpr float kSpotBelowPill = -185.f;

// The picture's pop while the gift is given (the bool "Open").
void AddOpenAnimation(engine::Animator& animator, Transform* gift) {
    engine::AnimatorStateMachine& machine = animator.controller();
    machine.parameters().Add("Open", engine::AnimatorParameterType::Bool);
    machine.AddState("Closed").onEnter = [gift] { gift->SetLocalScale({1.f, 1.f, 1.f}); };
    machine.AddState("Open", kOpenPulseSeconds, true).clip.sample = [gift](float time) {
        const float wave = 1.f + 0.15f * std::sin(time / kOpenPulseSeconds * 2.f * std::numbers::pi_v<float>);
        gift->SetLocalScale({wave, wave, 1.f});
    };
    machine.AddTransition({.from = "Closed", .to = "Open", .conditions = {engine::AnimatorCondition::If("Open")}, .exitTime = {}});
    machine.AddTransition({.from = "Open", .to = "Closed", .conditions = {engine::AnimatorCondition::IfNot("Open")}, .exitTime = {}});
}

// The gift's picture and amount, shown under a header counter so that the counter's pulse stays in
// sight.
GameObject* GiftEffect(Transform* canvas, const char* name, const char* art, int amount) {
    RectTransform* effect = WidgetBuilder::Widget(canvas, name, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 90.f});
    WindowKit::Icon(effect, "Picture", art, {-45.f, 0.f}, {80.f, 80.f});
    WindowKit::Label(effect, "Text", "+" + std::to_string(amount), {45.f, 0.f}, {110.f, 60.f}, 44,
                     engine::Color::white());
    effect->gameObject()->SetActive(false);
    return effect->gameObject();
}

// Where an effect appears: a spot below the header's counter `pill`, clear of the star counter.
Transform* SpotBelow(Transform* canvas, std::string_view pill) {
    Transform* counter = canvas->Find(pill);
    if (!counter) return nullptr;
    return WidgetBuilder::Widget(counter, "GiftSpot", {0.5f, 0.5f}, {0.f, kSpotBelowPill}, {0.f, 0.f});
}

}  // namespace

GameObject* Windows::BuildMenuAds(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "VideoAds");
    RectTransform* panel = WindowKit::Panel(window, {600.f, 720.f});
    // Lower than the other windows: the gift's effects show between the header and the title.
    panel->SetAnchoredPosition({0.f, kPanelDrop});
    WindowKit::Title(panel, "FREE GIFT");
    RectTransform* gift = WindowKit::Icon(panel, "Gift", "Windows/gift", {0.f, 170.f}, {190.f, 190.f});
    WindowKit::Icon(panel, "Gem", "Windows/gem", {-110.f, 20.f}, {80.f, 80.f});
    WindowKit::Label(panel, "Gems", "+" + std::to_string(MenuAds::kGiftGems), {-30.f, 20.f}, {110.f, 60.f}, 40);
    WindowKit::Icon(panel, "Heart", "Windows/heart", {60.f, 20.f}, {80.f, 80.f});
    WindowKit::Label(panel, "Lifes", "+" + std::to_string(MenuAds::kGiftLifes), {130.f, 20.f}, {80.f, 60.f}, 40);
    WindowKit::Label(panel, "Text", "One video every 2 hours", {0.f, -60.f}, {540.f, 44.f}, 28);

    engine::Button* watch = WindowKit::Button(panel, "Watch", "Panels/watch", "", {0.f, -210.f}, nullptr, {360.f, 170.f});
    RectTransform* caption = WidgetBuilder::Widget(watch->transform(), "Text", {0.5f, 0.5f}, {0.f, 31.f}, {230.f, 60.f});
    engine::Text* text = WidgetBuilder::AddText(caption, "VIEW", 34);
    RectTransform* spinner = WindowKit::Icon(watch->transform(), "Loading", "Panels/loading", {-120.f, 31.f}, {52.f, 52.f});
    engine::Tweens::LocalRotate(spinner, {0.f, 0.f, -360.f}, kSpinSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::TweenLoop::Incremental);
    spinner->gameObject()->SetActive(false);

    auto* animator = window->gameObject()->AddComponent<engine::Animator>();
    AddOpenAnimation(*animator, gift);
    auto* menu = window->gameObject()->AddComponent<MenuAds>();
    WindowKit::CloseButton(panel, Call(menu, &MenuAds::OnClickClose));
    menu->btnWatch = watch;
    menu->image = watch->GetComponent<engine::Image>();
    menu->txt = text;
    menu->anim = animator;
    menu->loadingObj = spinner->gameObject();
    menu->coinTf = SpotBelow(canvas, "Header/GemsPill");
    menu->lifeTf = SpotBelow(canvas, "Header/LifesPill");
    menu->coinTextTf = canvas->Find("Header/GemsPill/Gems");
    menu->lifeTextTf = canvas->Find("Header/LifesPill/Lifes");
    menu->bonusObjects = {GiftEffect(canvas, "GiftGems", "Windows/gem", MenuAds::kGiftGems),
                          GiftEffect(canvas, "GiftLife", "Windows/heart", MenuAds::kGiftLifes)};
    return window->gameObject();
}

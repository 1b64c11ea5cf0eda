/*
 * Keeps the free-gift window in step with two conditions, the end of the cool-down and a loaded
 * video, by checking them again on every Update. A press runs from OnClickWatch to the advertising
 * policy, whose callback leads to GiveGift; that pays, stores the next allowed moment and starts
 * the routine that closes the window. adsAvailableTime and ts2 hold the same moment and change
 * together in SetAvailableTime. The tweening flag blocks closing during the first part of that
 * routine.
 */
#include "meta/MenuAds.h"

#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "field/common/EventCenter.h"
#include "meta/AnimationManager.h"
#include "meta/GrayEffect.h"
#include "meta/InitScript.h"
#include "meta/UiObjects.h"
#include "play/GameEvent.h"
#include "services/AdMobManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalytics.h"

namespace {

const engine::Color kReadyOutline = engine::Color::FromBytes(139, 34, 187);
const engine::Color kWaitingOutline = engine::Color::FromBytes(80, 80, 80);
constexpr glm::vec3 kReadyCaption{0.f, 31.f, 0.f};
// Right of the loading indicator.
constexpr glm::vec3 kWaitingCaption{51.f, 31.f, 0.f};

// Without a policy object no video counts as loaded, and the window shows its waiting look.
bool VideoReady() {
    const AdMobManager* manager = AdMobManager::instance.Get();
    return manager && manager->AdsReady();
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

engine::DateTime MenuAds::StoredAdsTime() {
    // Both fallbacks return this past moment, which the strict comparison in AdsCoolDown accepts
    // at once.
    const engine::DateTime dayAgo = engine::Clock::Now().AddDays(-1);
    const std::string stored = engine::Prefs::GetString(kAdsTimeKey);
    if (stored.empty()) return dayAgo;
    if (auto time = engine::DateTime::TryParse(stored)) return *time;
    engine::LogWarning("The stored free-gift time \"" + stored + "\" is no date-time; the gift counts as available");
    return dayAgo;
}

void MenuAds::Awake() {
    SetAvailableTime(StoredAdsTime());
    if (engine::Button* button = btnWatch.Get()) {
        button->onClick.AddListener([self = engine::Ref<MenuAds>(this)] {
            if (MenuAds* window = self.Get()) window->OnClickWatch();
        });
    }
}

void MenuAds::SetAvailableTime(engine::DateTime time) {
    adsAvailableTime = time;
    ts2 = engine::TimeSpan(adsAvailableTime.Ticks());
}

// True means that the cool-down is over, not that it is running. At exactly the stored moment the
// answer is still false.
bool MenuAds::AdsCoolDown() {
    adsAvailabled = adsAvailableTime < engine::Clock::Now();
    return adsAvailabled;
}

void MenuAds::OnEnable() {
    // Hiding the window can cut GiftAnimation short, and GiveGift leaves "Open" set, so both flags
    // are put back at each opening.
    tweening = false;
    if (engine::Animator* animator = anim.Get()) animator->SetBool("Open", false);
    if (VideoReady()) {
        ShowReady();
    } else {
        ShowWaiting("Loading...");
    }
}

// The cool-down is tested first: while it runs, a loaded video makes no difference. Whatever look
// OnEnable chose holds only until this runs.
void MenuAds::Update() {
    if (!AdsCoolDown()) {
        ShowCountdown();
    } else if (VideoReady()) {
        ShowReady();
    } else {
        ShowWaiting("LOADING...");
    }
}

void MenuAds::OnDisable() {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::WaitAfterClose);
}

void MenuAds::ShowReady() {
    if (engine::Button* button = btnWatch.Get()) button->SetInteractable(true);
    if (engine::Image* picture = image.Get()) GrayEffect::Recovery(picture);
    if (engine::Outline* outline = txt ? txt->GetComponent<engine::Outline>() : nullptr) outline->SetEffectColor(kReadyOutline);
    if (engine::Text* caption = txt.Get()) {
        caption->SetText("VIEW");
        caption->transform()->SetLocalPosition(kReadyCaption);
    }
    UiObjects::SetShown(loadingObj.Get(), false);
}

void MenuAds::ShowWaiting(const char* text) {
    if (engine::Button* button = btnWatch.Get()) button->SetInteractable(false);
    if (engine::Image* picture = image.Get()) GrayEffect::SetUIGray(picture);
    if (engine::Outline* outline = txt ? txt->GetComponent<engine::Outline>() : nullptr) outline->SetEffectColor(kWaitingOutline);
    if (engine::Text* caption = txt.Get()) {
        caption->SetText(text);
        caption->transform()->SetLocalPosition(kWaitingCaption);
    }
    UiObjects::SetShown(loadingObj.Get(), true);
}

// The hours, minutes and seconds parts of the time left ("01:59:59").
void MenuAds::ShowCountdown() {
    // Only the caption is written here. The button keeps the state it had, and a press during the
    // countdown is turned away by the check in OnClickWatch.
    const engine::TimeSpan left = (ts2 - engine::TimeSpan(engine::Clock::Now().Ticks())).Duration();
    if (engine::Text* caption = txt.Get())
        caption->SetText(TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds()));
}

// The gift is paid by the advertising policy, only for the video it showed for this press.
void MenuAds::OnClickWatch() {
    // Once a gift is paid this check fails for two hours, so a second press while the gift is
    // still being shown starts no video.
    if (!AdsCoolDown()) return;
    AdMobManager* manager = AdMobManager::instance.Get();
    if (!manager) {
        engine::LogError("No advertising policy (AdMobManager): the free-gift video cannot play");
        return;
    }
    // The reward arrives some time after this call, so the callback goes through a Ref to learn
    // whether the window still exists.
    manager->PlayRewardAD([self = engine::Ref<MenuAds>(this)] {
        if (MenuAds* window = self.Get()) window->GiveGift();
    });
}

void MenuAds::OnClickClose() {
    if (tweening) return;
    if (auto* manager = GetComponent<AnimationManager>()) {
        manager->CloseMenu();
    } else {
        gameObject()->SetActive(false);
    }
}

void MenuAds::GiveGift() {
    tweening = true;
    if (engine::Image* picture = image.Get()) GrayEffect::SetUIGray(picture);
    if (InitScript* store = InitScript::Instance.Get()) {
        store->AddGems(kGiftGems);
        store->AddLife(kGiftLifes);
    } else {
        engine::LogError("The scene has no progress store (InitScript): the free gift's gems and life are lost");
    }
    if (engine::Animator* animator = anim.Get()) animator->SetBool("Open", true);
    SetAvailableTime(engine::Clock::Now().AddHours(kCoolDownHours));
    // The field is set first because the stored text is made from it. Saving comes before the
    // event, so a listener that calls StoredAdsTime already gets the new moment.
    engine::Prefs::SetString(kAdsTimeKey, adsAvailableTime.ToString());
    engine::Prefs::Save();
    EventCenter::sendEvent(GameEventId::AdsFinished, 0);
    AnalyticsManager::PlayVideoAds("Gift");
    GameAnalytics::Bonus(kGiftGems, kGiftBonusSource);
    StartRoutine(GiftAnimation());
}

// The index must be 0 or 1, as the array access is not checked. Without a target the effect still
// appears, at the place it already has.
void MenuAds::ShowEffect(size_t index, const engine::Ref<engine::Transform>& at) const {
    engine::GameObject* effect = bonusObjects[index].Get();
    if (!effect) return;
    if (at) effect->transform()->SetPosition(at->position());
    effect->SetActive(true);
}

void MenuAds::Pulse(const engine::Ref<engine::Transform>& number) {
    if (!number) return;
    // Two yoyo loops take the number up to kPulseScale and back again, so it ends at the scale it
    // started from.
    engine::Tweens::Scale(number.Get(), kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::TweenLoop::Yoyo);
}

engine::Routine MenuAds::GiftAnimation() {
    co_await engine::NextFrame();
    ShowEffect(0, coinTf);
    ShowEffect(1, lifeTf);
    co_await engine::WaitSeconds(kEffectSeconds);
    // The window is shrunk to nothing instead of being deactivated, because the routine still has
    // 3.5 seconds to run: 0.5 before the pulses and 3 after them.
    transform()->SetLocalScale({0.f, 0.f, 0.f});
    tweening = false;
    co_await engine::WaitSeconds(kShrunkSeconds);
    Pulse(lifeTextTf);
    Pulse(coinTextTf);
    co_await engine::WaitSeconds(kAfterPulseSeconds);
    for (const auto& effect : bonusObjects)
        UiObjects::SetShown(effect.Get(), false);
    // Hiding the window ends this routine, so its scale comes back first.
    transform()->SetLocalScale({1.f, 1.f, 1.f});
    gameObject()->SetActive(false);
}

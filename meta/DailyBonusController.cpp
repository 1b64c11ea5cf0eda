/*
 * Runs the daily collect window from two saved values: the date of the last collection and its day
 * number. Enabling the window leads to one of two states, a countdown to midnight if today is
 * taken or an open collect button for the following day. A press pays the reward, saves both
 * values, returns to the countdown and starts the flying gems or heart; that routine then closes
 * the window and lets the map go on. If midnight passes while the window is open, Update offers
 * the next day itself.
 */
#include "meta/DailyBonusController.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/common/EventCenter.h"
#include "meta/DailyBonusItem.h"
#include "meta/GrayEffect.h"
#include "meta/InitScript.h"
#include "meta/MapScene.h"
#include "services/GameAnalytics.h"

namespace {

constexpr const char* kLoginDateKey = "LoginDate";
constexpr const char* kLoginDayKey = "LoginDay";
// The analytics source of the daily bonus's gems.
constexpr int32_t kDailyBonusSource = 4;

// Two digits, with a leading 0 below 10.
std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void DailyBonusController::Awake() {
    instance = this;
    if (engine::Button* button = btnCollect.Get()) {
        // The listener resolves its Ref on each press and does nothing if that yields null.
        button->onClick.AddListener([self = engine::Ref<DailyBonusController>(this)] {
            if (DailyBonusController* window = self.Get()) window->OnSignClick();
        });
    }
}

void DailyBonusController::OnEnable() {
    ApplyDayRule();
}

std::string DailyBonusController::Today() {
    return engine::Clock::Now().ToDateString();
}

// Day 3 gives 4; day 7 would give 8, beyond kDays, and so wraps to 1. The 0 of a store with no
// saved day gives 1, the first day.
int32_t DailyBonusController::DayAfter(int32_t day) {
    return day + 1 > kDays ? 1 : day + 1;
}

void DailyBonusController::ApplyDayRule() {
    const int32_t lastDay = engine::Prefs::GetInt(kLoginDayKey, 0);
    if (engine::Prefs::GetString(kLoginDateKey) == Today()) {
        currentDay = lastDay;
        WaitForMidnight();
    } else {
        currentDay = DayAfter(lastDay);
        OfferCollect();
    }
    // A damaged store ("LoginDay" 0 on a day already taken, or beyond 7) still shows a day of the cycle.
    currentDay = std::clamp(currentDay, 1, kDays);
    // The tiles come last because they depend on both currentDay and isLoginToday, which the
    // branches above settle.
    RefreshTiles();
}

void DailyBonusController::WaitForMidnight() {
    isLoginToday = true;
    // Date() drops the time of day, so adding one day gives the coming midnight: 21:30 on the 4th
    // leads to 00:00 on the 5th.
    nextDate = engine::Clock::Now().Date().AddDays(1);
    ts2 = engine::TimeSpan(nextDate.Ticks());
    if (engine::Button* button = btnCollect.Get()) {
        button->SetInteractable(false);
        GrayEffect::SetUIGray(button->GetComponent<engine::Image>());
    }
    // Drawn at once, so the caption does not keep its former text until the next Update.
    ShowCountdown();
}

void DailyBonusController::OfferCollect() {
    isLoginToday = false;
    if (engine::Text* caption = txtTime.Get()) caption->SetText("COLLECT");
    if (engine::Button* button = btnCollect.Get()) {
        button->SetInteractable(true);
        GrayEffect::Recovery(button->GetComponent<engine::Image>());
    }
}

void DailyBonusController::RefreshTiles() {
    for (size_t i = 0; i < dailyBonusItems.size(); ++i) {
        DailyBonusItem* tile = dailyBonusItems[i].Get();
        if (!tile) continue;
        const auto index = static_cast<int32_t>(i);
        // Tile indexes are one less than their day. With currentDay 3, tiles 0 and 1 show as
        // collected, tile 2 depends on whether today is taken, and tiles 3 to 6 are not available.
        if (index < currentDay - 1) {
            tile->Show(DailyRewardState::Collected);
        } else if (index == currentDay - 1) {
            tile->Show(isLoginToday ? DailyRewardState::Collected : DailyRewardState::Available);
        } else {
            tile->Show(DailyRewardState::NotAvailable);
        }
    }
}

void DailyBonusController::ShowCountdown() {
    const engine::TimeSpan left = ts2 - engine::TimeSpan(engine::Clock::Now().Ticks());
    if (engine::Text* caption = txtTime.Get())
        caption->SetText(TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds()));
}

void DailyBonusController::Update() {
    if (!isLoginToday) return;
    if (engine::Clock::Now() < nextDate) {
        ShowCountdown();
        return;
    }
    // This must be false before RefreshTiles runs, or the new day's tile would show as collected.
    isLoginToday = false;
    const DailyBonusItem* tile = Tile(currentDay);
    if (!tile || tile->itemStatus != DailyRewardState::Collected) return;
    // Only the copy in memory moves on. After collecting day 3, currentDay becomes 4 here while
    // "LoginDay" stays 3 until the next collection.
    currentDay = DayAfter(currentDay);
    RefreshTiles();
    OfferCollect();
}

// Returns null, after logging, for a day outside the list or an empty slot, so callers have to
// check the result.
DailyBonusItem* DailyBonusController::Tile(int32_t day) const {
    const auto index = static_cast<size_t>(day - 1);
    DailyBonusItem* tile = day >= 1 && index < dailyBonusItems.size() ? dailyBonusItems[index].Get() : nullptr;
    if (!tile) engine::LogError("The daily bonus has no tile for day " + std::to_string(day));
    return tile;
}

void DailyBonusController::OnSignClick() {
    // A second press before the button has turned grey takes nothing more.
    if (isLoginToday) return;
    DailyBonusItem* tile = Tile(currentDay);
    // Payment comes before anything is saved, so a refused grant leaves the day open for another
    // press.
    if (!tile || !Grant(*tile)) return;
    tile->Show(DailyRewardState::Collected);
    engine::Prefs::SetString(kLoginDateKey, Today());
    engine::Prefs::SetInt(kLoginDayKey, currentDay);
    // Sets isLoginToday, which makes the guard at the top turn away further presses while the
    // flight still runs.
    WaitForMidnight();
    StartRoutine(FlyIn(tile));
    EventCenter::sendEvent(GameEventId::DailyRewardCollect, 0);
}

bool DailyBonusController::Grant(const DailyBonusItem& tile) {
    // Unlimited life time is added through a static call, so it is paid before the store is looked
    // up and does not need one.
    if (tile.itemType == DailyRewardType::LifeTime) {
        InitScript::AddUnlimitedLifeTime(static_cast<float>(tile.reward));
        return true;
    }
    InitScript* store = InitScript::Instance.Get();
    if (!store) {
        engine::LogError("The scene has no progress store (InitScript): the daily bonus stays to collect");
        return false;
    }
    if (tile.itemType == DailyRewardType::Coin) {
        store->AddGems(tile.reward);
        GameAnalytics::Bonus(tile.reward, kDailyBonusSource);
    } else {
        // Any type other than LifeTime and Coin is paid as lives.
        store->AddLife(tile.reward);
    }
    return true;
}

void DailyBonusController::Fly(const engine::Template* bonus, const DailyBonusItem& tile,
                               const engine::Ref<engine::Transform>& to) const {
    // A missing template or target drops only the animation; the reward was paid before the flight
    // began.
    if (!bonus || !to) return;
    // The copy goes under the window's parent, not the window itself, because the window is
    // switched off while the flight is still under way.
    engine::GameObject* flying =
        engine::Object::Instantiate(bonus, tile.transform()->position(), glm::quat(1.f, 0.f, 0.f, 0.f),
                                    transform()->parent());
    engine::Tweens::Move(flying->transform(), to->position(), kFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([done = engine::Ref<engine::GameObject>(flying)] {
            if (done) engine::Object::Destroy(done.Get());
        });
}

engine::Routine DailyBonusController::FlyIn(engine::Ref<DailyBonusItem> tile) {
    co_await engine::NextFrame();
    if (tile && tile->itemType == DailyRewardType::Coin) {
        // The tile is checked again after each wait, as it may be gone by then. Four gems leave
        // 0.16 seconds apart, so the window closes about 0.64 seconds after the first one starts,
        // before its one-second flight ends.
        for (int i = 0; i < kGemFlights && tile; ++i) {
            Fly(bonusObjects[0], *tile, coinTarget);
            co_await engine::WaitSeconds(kGemGap);
        }
    } else if (tile) {
        Fly(bonusObjects[1], *tile, lifeTarget);
        co_await engine::WaitSeconds(kHeartWait);
    }
    // Reached even if the tile has gone, so the map is not left waiting. No wait follows, so the
    // map call runs in the same step as the close.
    gameObject()->SetActive(false);
    // The map's arrival steps go on from here.
    if (MapScene* map = MapScene::instance.Get()) map->CheckNewStars();
}

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/core/TimeSpan.h"

namespace engine {
class Button;
class Template;
class Text;
class Transform;
}  // namespace engine
class DailyBonusItem;

// The daily bonus window on the map: once a calendar day the player collects the next day of a
// seven-day cycle (kept as "LoginDay", with the day of the last collection as "LoginDate"). Missed days
// do not restart the cycle; after day 7 it starts again at day 1. Until midnight the button counts down.
class DailyBonusController : public engine::Behaviour {
public:
    static constexpr int32_t kDays = 7;
    static constexpr int kGemFlights = 4;
    static constexpr float kFlightSeconds = 1.f;
    static constexpr float kGemGap = 0.16f;
    static constexpr float kHeartWait = 0.4f;

    // The window made last.
    static inline engine::Ref<DailyBonusController> instance;

    // The seven tiles in day order.
    std::vector<engine::Ref<DailyBonusItem>> dailyBonusItems;
    // [0] a flying gem, [1] a flying heart.
    std::array<const engine::Template*, 2> bonusObjects{};
    engine::Ref<engine::Transform> coinTarget;
    engine::Ref<engine::Transform> lifeTarget;
    engine::Ref<engine::Button> btnCollect;
    engine::Ref<engine::Text> txtTime;

    // The day shown as next, or as collected today (1 to 7).
    int32_t currentDay = 1;
    bool isLoginToday = false;
    // The next midnight, and the same moment as a span from the zero date-time.
    engine::DateTime nextDate;
    engine::TimeSpan ts2;

    void OnSignClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ApplyDayRule();
    void RefreshTiles();
    void WaitForMidnight();
    void OfferCollect();
    void ShowCountdown();
    // Pays the tile's reward; false (nothing paid) without a progress store to take gems or lives.
    bool Grant(const DailyBonusItem& tile);
    DailyBonusItem* Tile(int32_t day) const;
    engine::Routine FlyIn(engine::Ref<DailyBonusItem> tile);
    void Fly(const engine::Template* bonus, const DailyBonusItem& tile, const engine::Ref<engine::Transform>& to) const;
    static int32_t DayAfter(int32_t day);
    static std::string Today();

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};

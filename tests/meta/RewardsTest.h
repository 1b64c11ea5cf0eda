#pragma once

#include <any>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/io/Prefs.h"
#include "field/common/EventCenter.h"
#include "meta/StorageManger.h"
#include "tests/meta/WindowsTest.h"

// The map with its rewards (the daily bonus, the star chest, the reward panel, the stars flying in) on
// a wall clock that stands still until a test moves it, with the event-centre messages it sends kept
// in order beside the test's own notes.
class RewardsTest : public WindowsTest {
protected:
    static inline const engine::DateTime kNoon{2026, 3, 14, 12, 0, 0};

    void SetUp() override {
        WindowsTest::SetUp();
        SetNow(kNoon);
        for (GameEventId id : {GameEventId::DailyRewardCollect, GameEventId::AdsFinished,
                               GameEventId::StorageAvailable, GameEventId::StorageOpened}) {
            EventCenter::register_(id, EventCallback::Bind(this, &RewardsTest::Heard));
        }
    }

    void SetNow(engine::DateTime value) {
        now = value;
        engine::Clock::SetNowForTests(now);
    }

    // The map opened with `stars` in the chest.
    void OpenMapWithStars(int32_t stars) {
        engine::Prefs::SetInt("StarCount", stars);
        OpenMap();
    }

    // What the analytics service was told, one report a line.
    std::string Reports() const {
        std::ifstream in(dataDir() / "analytics.jsonl");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static StorageManger& Chest() { return *StorageManger::instance.Get(); }

    void Heard(int32_t id, const std::any& /*value*/) { happened.push_back("event " + std::to_string(id)); }

    engine::DateTime now = kNoon;
    // The messages heard ("event 5") and the test's own notes, in the order they came.
    std::vector<std::string> happened;
};

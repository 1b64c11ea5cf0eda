#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "tests/support/EngineTest.h"

// A small kind table whose positions the reader tests name directly.
namespace kinds {
constexpr int BLUE = 1, GREEN = 2, RED = 3, VIOLET = 4, YELLOW = 5;
constexpr int PET_RED = 6;
constexpr int SUBSTITUTE_VIOLET = 7;  // the kind that stands for codes beyond the table
constexpr int GREEN_YELLOW = 8;
constexpr int ICE_BLUE = 9;
constexpr int FROG_RED = 10;
constexpr int FIRE = 11;
constexpr int STONE = 12;
constexpr int RANDOM = 13;
constexpr int CHANGE_GREEN = 14;
constexpr int PET_RANDOM = 15;
constexpr int COUNT = 16;
}  // namespace kinds

// A kind of a test table, its picture named after its colour number ("<prefix><colour>").
inline ItemKind TestKind(const std::string& spritePrefix, BallColor color, BallItemType type,
                         BreakType cover = BreakType{}) {
    ItemKind k(SpriteAsset::FromPath(spritePrefix + std::to_string(static_cast<int>(color))), color, type);
    k.breakType = cover;
    return k;
}

inline std::vector<ItemKind> SmallKindTable() {
    auto kind = [](BallColor color, BallItemType type, BreakType cover = BreakType{}) {
        return TestKind("Balls/", color, type, cover);
    };
    using C = BallColor;
    using T = BallItemType;
    std::vector<ItemKind> table = {
        ItemKind(),
        kind(C::BLUE, T::Simple),
        kind(C::GREEN, T::Simple),
        kind(C::RED, T::Simple),
        kind(C::VIOLET, T::Simple),
        kind(C::YELLOW, T::Simple),
        kind(C::RED, T::Cub),
        kind(C::VIOLET, T::Simple),
        kind(C::GreenYellow, T::Simple),
        kind(C::BLUE, T::Breakable, BreakType::Ice),
        kind(C::RED, T::Breakable, BreakType::Frog),
        kind(C::random, T::Extra),
        kind(C::Unbreakable, T::Simple),
        kind(C::random, T::Simple),
        kind(C::GREEN, T::ChangeColor),
        kind(C::random, T::Cub),
    };
    table[kinds::FIRE].powerUp = PowerUpKind::FIRE;
    table[kinds::ICE_BLUE].appearBallAfterDestroyNum = kinds::BLUE;
    return table;
}

// A fresh engine with the settings object in it holding the small kind table, and the log captured.
class KindTableTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings_ = engine::GameObject::Create("LevelEditorBase")->AddComponent<LevelEditorBase>();
        settings_->items = SmallKindTable();
    }

    // The colours of the level's colour table in key order.
    static std::vector<BallColor> ColourTable() {
        std::vector<BallColor> colours;
        for (int key = 0; key < static_cast<int>(LevelData::colorsDict.size()); ++key) {
            colours.push_back(LevelData::colorsDict.at(key));
        }
        return colours;
    }

    LevelEditorBase* settings_ = nullptr;
    engine::logging::Capture log_;
};

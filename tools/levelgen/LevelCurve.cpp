/*
 * Turns a level number into its settings by fixed arithmetic, with no state and no randomness, so
 * the same number gives the same answer in whatever order the functions are called.
 */
#include "LevelCurve.h"

#include <algorithm>
#include <array>

LevelTargetType LevelCurve::Target(int level) {
    using T = LevelTargetType;
    static constexpr std::array<T, 10> kPattern = {T::Top, T::RescuePets, T::Top, T::Round, T::RescuePets,
                                                   T::Top, T::RescuePets, T::Top, T::Round, T::Top};
    // Level 1 takes entry 0, level 10 entry 9, and level 11 starts over. The level must be at
    // least 1, since level 0 would index out of range.
    return kPattern[static_cast<size_t>((level - 1) % 10)];
}

int LevelCurve::ColourCount(int level) {
    if (level <= 5) return 3;
    if (level <= 15) return level % 4 == 0 ? 3 : 4;
    if (level <= 35) return level % 3 == 0 ? 5 : 4;
    if (level <= 60) return level % 4 == 1 ? 4 : 5;
    return 5;
}

int LevelCurve::Rows(int level) {
    if (level == 1) return 4;
    if (Gentle(level)) return 5;
    // Level 40 is a breather and gets 5 + 5 - 1 = 9 rows; level 64 reaches 13 and is held at 12.
    const int rows = 5 + level / 8 - (Breather(level) ? 1 : 0);
    return std::min(rows, 12);
}

int LevelCurve::PetCount(int level) {
    return std::min(2 + level / 12, 8);
}

int LevelCurve::FamilyCount(int level) {
    if (Gentle(level)) return 0;
    if (level < 20) return 1;
    if (level < 50) return 2;
    return 3;
}

int LevelCurve::ClusterMin(int level) {
    return Gentle(level) ? 3 : (level <= 20 ? 2 : 1);
}

int LevelCurve::ClusterMax(int level) {
    return Gentle(level) ? 5 : (level <= 40 ? 4 : 3);
}

int LevelCurve::SlackPercent(int level) {
    // Level 10 has 35 percent and, as a breather, ends at 45.
    int slack = level <= 3 ? 60 : level <= 10 ? 35 : level <= 30 ? 25 : level <= 60 ? 18 : 12;
    if (Breather(level)) slack += 10;
    return slack;
}

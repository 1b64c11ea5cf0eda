#pragma once

#include "field/LevelTargetType.h"

// The difficulty curve of the shipped levels: what each level number asks for before the random
// layout is drawn. Levels 1 to 3 are gentle; every fifth level is a breather.
class LevelCurve {
public:
    static constexpr int kLevels = 100;
    // Every special kind has appeared by this level.
    static constexpr int kAllSpecialsBy = 40;

    static LevelTargetType Target(int level);
    // Clear-field levels (Top, Round) win under COMPLETE 1; pet levels count their pets under 0.
    static int Complete(LevelTargetType target) { return target == LevelTargetType::RescuePets ? 0 : 1; }
    static int ColourCount(int level);
    // Rows of a Top or pet level before its shape trims it.
    static int Rows(int level);
    static int PetCount(int level);
    // Special families besides the one a level introduces.
    static int FamilyCount(int level);
    // Sizes of the same-colour patches the layout is painted with.
    static int ClusterMin(int level);
    static int ClusterMax(int level);
    // Spare moves above the estimate, in percent.
    static int SlackPercent(int level);
    static bool Gentle(int level) { return level <= 3; }
    static bool Breather(int level) { return level % 5 == 0; }
};

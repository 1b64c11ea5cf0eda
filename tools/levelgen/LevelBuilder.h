#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Calibration.h"
#include "FieldLayout.h"
#include "GenRandom.h"
#include "KindCodes.h"
#include "SpecialFamily.h"
#include "field/LevelTargetType.h"

// One generated level: its text and what the text is meant to hold.
struct BuiltLevel {
    int number = 0;
    std::string text;
    LevelTargetType target = LevelTargetType::Top;
    std::vector<int> colours;
    int pets = 0;
    int moves = 0;
    std::array<int, 3> stars{};
    // Whether the moves and stars come from the calibration table rather than the estimate.
    bool measured = false;
    int rows = 0;
    // Names of the special families this level shows for the first time.
    std::vector<std::string> introduced;
};

// Writes the shipped levels one after another from one seed. Later levels depend on earlier ones
// (a kind that has not yet appeared is placed first), so levels are built in order. The moves and
// star scores of a level come from the calibration table; a level the table lacks gets estimates
// from its layout. Neither draws a random number, so the layouts do not depend on the table.
class LevelBuilder {
public:
    LevelBuilder(const KindCodes& codes, uint64_t seed, const Calibration& calibration)
        : codes_(codes), rng_(seed), calibration_(calibration) {}

    BuiltLevel Build(int level);
    // The first level in which each cell code appears.
    const std::map<int, int>& FirstLevels() const { return firstLevel_; }

private:
    std::vector<int> ChooseColours(int level);
    FieldLayout Layout(int level, LevelTargetType target);
    FieldLayout TopLayout(int level);
    FieldLayout DiscLayout(int level);
    void HangFromTop(FieldLayout& field, int level);
    void Paint(FieldLayout& field, int level, const std::vector<int>& colours);
    int PickPatchColour(const FieldLayout& field, Cell cell, const std::vector<int>& colours);
    int PlacePets(FieldLayout& field, int level, const std::vector<int>& colours);
    std::vector<const SpecialFamily*> ChooseFamilies(int level, const std::vector<int>& colours);
    std::vector<int> OpenCodes(const SpecialFamily& family, const std::vector<int>& colours) const;
    bool HasUncovered(const std::vector<int>& codes) const;
    void PlaceFamily(FieldLayout& field, const SpecialFamily& family, int level,
                     const std::vector<int>& colours);
    int CodeFor(const SpecialFamily& family, Cell cell, FieldLayout& field, const std::vector<int>& colours);
    int PreferUncovered(const std::vector<int>& codes);
    std::vector<Cell> PlainCells(const FieldLayout& field, int minRow) const;
    std::vector<int> ColoursGiven(const FieldLayout& field, Cell cell) const;
    void EnsureColours(FieldLayout& field, const std::vector<int>& colours);
    void FinishCodes(FieldLayout& field, int level);
    static int Moves(int level, LevelTargetType target, int colourCount, int needed);
    static std::array<int, 3> Stars(int needed);
    static int Needed(const FieldLayout& field, LevelTargetType target);
    std::vector<int> FirstShots(const FieldLayout& field, int level) const;
    std::string Text(const FieldLayout& field, const BuiltLevel& built) const;
    bool Covered(int code) const { return firstLevel_.count(code) > 0; }
    void Cover(int code, int level) { firstLevel_.emplace(code, level); }

    const KindCodes& codes_;
    GenRandom rng_;
    const Calibration& calibration_;
    std::map<int, int> firstLevel_;
};

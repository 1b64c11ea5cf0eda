#pragma once

#include <cstdint>
#include <string>

// The stars won on each level of the map, kept in the key-value store under "Level.{0:000}.StarsCount"
// (the level written with at least three digits). A level never won reads 0.
class LevelProgressStore {
public:
    static std::string Key(int32_t level);

    int32_t LoadLevelStarsCount(int32_t level) const;
    void SaveLevelStarsCount(int32_t level, int32_t stars);
    void ClearLevelProgress(int32_t level);
};

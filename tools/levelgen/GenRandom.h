#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The level generator's random numbers: a fixed algorithm (splitmix64) and integer draws only, so
// that one seed writes the same levels with every compiler and library.
class GenRandom {
public:
    explicit GenRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // 0 … count - 1, each equally likely (0 when count is not positive).
    int Below(int count);
    // lo … hi, both included.
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True with probability percent / 100.
    bool Percent(int percent) { return Below(100) < percent; }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Below(static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    uint64_t state_;
};

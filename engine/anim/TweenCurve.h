#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// A number as a function of time, given by keys (time, value) and smooth in between: a cubic
// Hermite curve through every key. Each inner key's slope runs from the key before to the key after
// it; the first and last keys take the slope towards their neighbour, so a curve of two keys is a
// straight line. Before the first key and after the last the curve holds their values.
//
//     TweenCurve y{{0.0f, start.y}, {0.2f, start.y - 4.0f}, {1.0f, target.y}};
//     position.y = y.Evaluate(progress);
class TweenCurve {
public:
    struct Key {
        float time;
        float value;
    };

    TweenCurve() = default;
    TweenCurve(std::initializer_list<Key> keys);

    // Adds a key in time order; a key at the time of an existing one replaces it.
    void AddKey(float time, float value);
    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    // The slope of the curve at key `i`.
    float SlopeAt(size_t i) const;

    std::vector<Key> keys_;
};

}  // namespace engine

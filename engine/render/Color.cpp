/*
 * Blends and packs colours. Lerp clamps t but not the channels; ChannelToByte clamps its input, so
 * 1.2 gives 255 and 0.5 gives 128.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::uint8_t ChannelToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace engine

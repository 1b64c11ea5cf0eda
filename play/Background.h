#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The picture behind the bubble field, chosen by the level being played: the levels between two
// thresholds of the table share a picture, and the pictures come round again every seven stretches.
class Background : public engine::Behaviour {
public:
    static constexpr std::array<int32_t, 29> kLevelBackground = {
        11,  28,  40,  56,  72,  86,  100, 111, 128, 140, 156, 172, 186, 200, 211,
        228, 240, 256, 272, 286, 300, 311, 328, 340, 356, 372, 386, 400, 411};
    static constexpr int kPictureCount = 7;

    std::array<int32_t, 29> levelBackground = kLevelBackground;
    // Sprite paths of the pictures, by index.
    std::vector<std::string> pictures;

    // How many thresholds lie below the current level.
    int32_t PicturesIndex() const;

protected:
    void OnEnable() override;
};

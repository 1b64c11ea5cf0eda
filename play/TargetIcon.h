#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The icon of the level's target kind (top, round, pets), shown a frame after it is enabled, once the
// level has been read.
class TargetIcon : public engine::Behaviour {
public:
    // Sprite paths by target kind.
    std::vector<std::string> targets;

    // Shows the icon of target kind `num`.
    void SetIcon(int32_t num);
    engine::Routine GetTarget();

protected:
    void OnEnable() override;
};

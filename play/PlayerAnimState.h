#pragma once

#include <cstdint>

// Poses of the launcher character. The event centre's PlayerState message carries one as an int32_t.
enum class PlayerAnimState : int32_t {
    Idle = 0,
    Aim = 1,
    AimToIdle = 2,
    Shoot = 3,
    Win = 4,
    Lose = 5,
    EnegyBall = 6,
};

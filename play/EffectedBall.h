#pragma once

#include "engine/core/Ref.h"
#include "field/BallColor.h"

class Ball;

// A colour absorber waiting to take the colour of a bubble destroyed beside it.
class EffectedBall {
public:
    engine::Ref<Ball> ball;
    BallColor color{};
};

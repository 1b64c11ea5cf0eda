#pragma once

namespace engine {

class Engine;

// The game's clocks. Game time follows the time scale; unscaled time does not. Inside a fixed step,
// deltaTime reads fixedDeltaTime and time reads the fixed clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // The sum of every frame time the backend reported (also while the time scale is 0).
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    // Scales game time, timed waits, tweens and the number of fixed steps; 0 stops them.
    static void SetTimeScale(float scale);
    static int frameCount();
    // The longest frame the game clock takes in one go (1/3 s by default).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedStep();

private:
    friend class Engine;

    static void BeginFrame(float unscaledDeltaTime);
    // Starts the next fixed step when the game clock has reached it.
    static bool EnterNextFixedStep();
    static void LeaveFixedStep();
};

}  // namespace engine

#pragma once

namespace platform {

// The engine's clock, as the game reads it. deltaTime is the unscaled frame time (capped
// at 1/3 s) times the time scale, and equals fixedDeltaTime inside FixedUpdate.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    static void setTimeScale(float scale);
    static float time();               // scaled seconds since start
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad(); // scaled seconds since the current scene was built
    static int frameCount();
};

} // namespace platform

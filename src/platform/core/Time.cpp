/*
 * Forwards each static call to the current Engine, so no clock state is kept here and a reading
 * belongs to whichever engine is current at that moment.
 */
#include "platform/core/Time.hpp"

#include "platform/core/Engine.hpp"

namespace platform {
float Time::deltaTime() { return Engine::current().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Engine::current().fixedDeltaTime(); }
void Time::setFixedDeltaTime(float s) { Engine::current().setFixedDeltaTime(s); }
float Time::timeScale() { return Engine::current().timeScale(); }
void Time::setTimeScale(float s) { Engine::current().setTimeScale(s); }
float Time::time() { return static_cast<float>(Engine::current().time()); }
float Time::unscaledTime() { return static_cast<float>(Engine::current().unscaledTime()); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::current().realtimeSinceStartup()); }
float Time::timeSinceLevelLoad() {
    Engine& e = Engine::current();
    // The subtraction comes before the cast: near 100000 s neighbouring floats are about 0.008 s
    // apart, so subtracting two floats would give a coarse result.
    return static_cast<float>(e.time() - e.levelLoadTime());
}
int Time::frameCount() { return Engine::current().frameCount(); }
} // namespace platform

#pragma once

namespace platform {

class GameObject;

// A part of the engine that runs at fixed points of the frame (input, physics, animation,
// tweens, services). Systems are created on first use with Engine::system<T>() and live as
// long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}              // step 1: input
    virtual void fixedStep(float /*dt*/) {}   // step 2: after FixedUpdate of all
    virtual void afterUpdate() {}             // step 5: after delayed calls and routines
    virtual void animate(float /*dt*/, float /*unscaledDt*/) {} // step 6: animators, tweens
    virtual void endFrame() {}                // step 8: before pending destroys
    virtual void sceneUnloaded() {}           // the old scene's roots are gone
    virtual void quit() {}                    // orderly quit, after OnApplicationQuit of all
};

} // namespace platform

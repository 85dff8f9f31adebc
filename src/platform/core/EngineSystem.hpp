#pragma once
#include <cstdint>
#include <type_traits>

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

// The frame steps a system class overrides, found when the engine makes the system: the frame
// calls a system only at those. A step the check cannot see (declared private) counts.
namespace system_steps {
enum : std::uint8_t { BeginFrame = 1, FixedStep = 2, AfterUpdate = 4, Animate = 8, EndFrame = 16 };

template <class S> constexpr std::uint8_t of() {
    std::uint8_t m = 0;
    if constexpr (requires { &S::beginFrame; }) {
        if constexpr (!std::is_same_v<decltype(&S::beginFrame), void (EngineSystem::*)()>) m |= BeginFrame;
    } else {
        m |= BeginFrame;
    }
    if constexpr (requires { &S::fixedStep; }) {
        if constexpr (!std::is_same_v<decltype(&S::fixedStep), void (EngineSystem::*)(float)>) m |= FixedStep;
    } else {
        m |= FixedStep;
    }
    if constexpr (requires { &S::afterUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&S::afterUpdate), void (EngineSystem::*)()>) m |= AfterUpdate;
    } else {
        m |= AfterUpdate;
    }
    if constexpr (requires { &S::animate; }) {
        if constexpr (!std::is_same_v<decltype(&S::animate), void (EngineSystem::*)(float, float)>) m |= Animate;
    } else {
        m |= Animate;
    }
    if constexpr (requires { &S::endFrame; }) {
        if constexpr (!std::is_same_v<decltype(&S::endFrame), void (EngineSystem::*)()>) m |= EndFrame;
    } else {
        m |= EndFrame;
    }
    return m;
}
} // namespace system_steps

} // namespace platform

#pragma once
#include "platform/core/Component.hpp"
#include "platform/input/Touch.hpp"

namespace platform {

// A finger or the mouse as the on-screen controls see it: a touch (id = its finger id) or,
// while no finger is on the screen, the left mouse button (id = -1).
struct Pointer {
    int id = 0;
    Vector2 position{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Base of the on-screen controls (joystick, buttons). The input system hands each pointer
// that goes down to the enabled controls in the order they joined, until one takes it; the
// control that took it then gets its moves and its release. All of it runs in the input
// step at the start of the frame, so every Update of the frame sees the result.
class OnScreenControl : public Behaviour {
public:
    // Whether this control takes the pointer that just went down at p.position.
    virtual bool pointerDown(const Pointer& p) = 0;
    virtual void pointerMove(const Pointer& /*p*/) {}
    // The pointer was lifted, or the control lost it (disabled, or the finger vanished).
    virtual void pointerUp(const Pointer& p) = 0;

    void OnDisable() override;

protected:
    void onAttach() override;
    void onDetach() override;
    // Called when the control is disabled or its object deactivated: drop any held state.
    virtual void reset() = 0;
};

} // namespace platform

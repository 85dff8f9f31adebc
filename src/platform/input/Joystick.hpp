#pragma once
#include <string>

#include "platform/input/OnScreenControl.hpp"

namespace platform {

// The on-screen joystick: a finger that goes down within reach of its centre takes the
// stick, and while it stays down the stick's offset from the centre, divided by the radius
// and held within the circle, gives the virtual axes (by default "Horizontal" and
// "Vertical", each -1..1; up the screen is positive). Letting go, or hiding the joystick,
// puts both axes back to 0.
//
// The axes exist while the joystick is enabled on an active object; game code reads them
// with CrossPlatformInputManager::getAxis.
class Joystick : public OnScreenControl {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    // Template values.
    Vector2 centre{0.0f, 0.0f}; // screen pixels (origin bottom-left, y up)
    float radius = 100.0f;      // pixels from the centre to full deflection
    // The axes and their names are taken when the joystick is enabled.
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    // A touch that begins this far from the centre, in radii, still takes the stick:
    // fingers are not exact, and a touch on the rim must not miss.
    static constexpr float kReach = 1.1f;

    Vector2 value() const { return value_; }
    bool dragging() const { return pointer_ != kNoPointer; }
    // The screen point for a deflection (x, y): centre + (x, y) × radius, held within the circle.
    Vector2 pointFor(Vector2 deflection) const;

    void OnEnable() override;
    void OnDisable() override;

    bool pointerDown(const Pointer& p) override;
    void pointerMove(const Pointer& p) override;
    void pointerUp(const Pointer& p) override;

protected:
    void reset() override;

private:
    static constexpr int kNoPointer = -1000;
    void follow(Vector2 position);
    void publish();
    bool usesHorizontal() const { return axesToUse != AxisOption::OnlyVertical; }
    bool usesVertical() const { return axesToUse != AxisOption::OnlyHorizontal; }

    Vector2 value_{0.0f, 0.0f};
    int pointer_ = kNoPointer;
    bool registered_ = false;
    std::string registeredHorizontal_;
    std::string registeredVertical_;
};

} // namespace platform

#pragma once
#include <string>

#include "platform/core/Event.hpp"
#include "platform/input/OnScreenControl.hpp"
#include "platform/core/Rect.hpp"

namespace platform {

// An on-screen button (or a touch zone): a finger that goes down inside its area presses
// it and lifting that finger releases it, wherever the finger has gone meanwhile. While
// pressed, the virtual button named buttonName (when not empty) is held, so game code reads
// getButtonDown / getButton / getButtonUp on it through CrossPlatformInputManager, with down
// and up true for exactly one frame. The pressed and released events are raised in the
// input step at the start of the frame, with pressPosition and releasePosition set.
class OnScreenButton : public OnScreenControl {
public:
    // Template values.
    Rect area;               // screen pixels (origin bottom-left, y up)
    std::string buttonName;  // the virtual button it holds; empty for none (taken when enabled)

    Event<> pressed;
    Event<> released;

    bool isPressed() const { return pointer_ != kNoPointer; }
    // Where the finger went down, and where it was lifted (or is now, while pressed).
    Vector2 pressPosition() const { return pressPosition_; }
    Vector2 releasePosition() const { return releasePosition_; }

    void OnEnable() override;
    void OnDisable() override;

    bool pointerDown(const Pointer& p) override;
    void pointerMove(const Pointer& p) override;
    void pointerUp(const Pointer& p) override;

protected:
    void reset() override;

private:
    static constexpr int kNoPointer = -1000;
    int pointer_ = kNoPointer;
    Vector2 pressPosition_{0.0f, 0.0f};
    Vector2 releasePosition_{0.0f, 0.0f};
    std::string registeredName_;
};

} // namespace platform

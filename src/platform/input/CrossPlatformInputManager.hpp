#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.hpp"
#include "platform/input/KeyCode.hpp"

namespace platform {

// The input of the on-screen controls, as the game reads its joystick, its buttons and its
// keys: virtual axes and buttons that the on-screen joystick and buttons (or game code)
// register and drive, answered together with the phone's own input (Input).
//
// - getAxis(name): of the virtual axis of that name and the key axis of that name, the
//   value furthest from 0 (so the joystick and the arrow keys both steer "Horizontal").
//   A name that is neither logs an error once and reads 0.
// - getButton / getButtonDown / getButtonUp(name): the virtual button of that name or the
//   named button of Input. Down and up are true for exactly one frame.
// - getKey / getKeyDown / getKeyUp: the keys of Input (Escape is the phone's Back).
//
// Presses and releases of virtual buttons (setButtonDown / setButtonUp) take effect in
// the input step of the next frame (or of this frame, when made by an on-screen control
// during the input step); axis values are seen at once.
class CrossPlatformInputManager {
public:
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static Vector3 mousePosition();

    // Registrations are counted: each register needs its unregister.
    static void registerVirtualAxis(const std::string& name);
    static void unregisterVirtualAxis(const std::string& name);
    static bool axisExists(std::string_view name);
    static void setAxis(const std::string& name, float value); // registers the axis if needed
    static void setAxisZero(const std::string& name);

    static void registerVirtualButton(const std::string& name);
    static void unregisterVirtualButton(const std::string& name);
    static bool buttonExists(std::string_view name);
    static void setButtonDown(const std::string& name); // registers the button if needed
    static void setButtonUp(const std::string& name);
};

} // namespace platform

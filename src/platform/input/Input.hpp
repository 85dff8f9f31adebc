#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/Touch.hpp"

namespace platform {

// The phone's own input as game code reads it: keys (Escape is the Back button), mouse
// buttons and position, touches, the key axes and named buttons. Values are those of the
// input step at the start of the current frame; getXDown and getXUp are true for exactly
// the one frame in which the change arrived.
//
// Screen positions are pixels with the origin at the bottom-left corner and y up. The
// first finger on the screen also works the left mouse button, and while fingers are on
// the screen the mouse position is that of the newest one.
//
// The on-screen joystick and buttons are not read here but through
// CrossPlatformInputManager, which answers for them and for everything below alike.
class Input {
public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // By input name ("space", "escape", "left ctrl", "a") or code name ("Space"); an
    // unknown name logs an error once and reads false.
    static bool getKey(std::string_view name);
    static bool getKeyDown(std::string_view name);
    static bool getKeyUp(std::string_view name);

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector3 mousePosition(); // z is 0

    static int touchCount();
    // Touch i of this frame, in the order the fingers went down; out of range logs an
    // error and gives a touch at the origin.
    static Touch getTouch(int i);
    static const std::vector<Touch>& touches();

    // The key axes: "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows,
    // S/W), in -1..1. getAxis is smoothed (3 units a second, jumping to 0 when the
    // direction reverses); getAxisRaw is -1, 0 or 1. An unknown name logs once and reads 0.
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);
    static bool hasAxis(std::string_view name);

    // Named buttons, each held while any of its keys is: "Fire1" (left ctrl, mouse 0),
    // "Fire2" (left alt, mouse 1), "Fire3" (left shift, mouse 2), "Jump" (space), "Submit"
    // (return), "Cancel" (escape), and those a scene defines. An unknown name logs once
    // and reads false.
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static bool hasButton(std::string_view name);
    // Defines (or redefines) a named button for the whole program, like the project's
    // input settings.
    static void defineButton(const std::string& name, std::vector<KeyCode> keys);
};

} // namespace platform

#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/KeyCode.hpp"

namespace platform {

// Drives the input as a player's hands would, for tests and the scripted runs of the game.
// Each call reports what happens now; it takes effect in the input step of the next frame,
// one change per key, button or finger per frame (see InputSystem): so tapKey gives one
// frame with the key down and the next with it up.
//
//     ScriptedInput::tapKey(KeyCode::Escape);     // the phone's Back button
//     engine.step();                              // getKeyDown(Escape) is true in this frame
//
//     ScriptedInput::holdJoystick({1.0f, 0.0f});  // a finger on the stick, pushed right
//     engine.run(30);                             // "Horizontal" reads 1 in each of them
//     ScriptedInput::releaseJoystick();
//
// Longer sequences with waits are InputScripts, played frame by frame with play().
class ScriptedInput {
public:
    static void pressKey(KeyCode key);
    static void releaseKey(KeyCode key);
    static void tapKey(KeyCode key);

    static void moveMouse(Vector2 position);
    static void pressMouse(int button = 0);
    static void releaseMouse(int button = 0);

    // A new finger goes down at position (screen pixels); returns its finger id.
    static int touchDown(Vector2 position);
    static void touchMove(int finger, Vector2 position);
    static void touchUp(int finger);
    // A finger down at position, lifted in the next frame.
    static void tap(Vector2 position);

    // Virtual buttons, as an on-screen button's finger would press them.
    static void pressButton(const std::string& name);
    static void releaseButton(const std::string& name);
    static void tapButton(const std::string& name);

    // A finger on the first enabled on-screen joystick, at the deflection (x, y) (each
    // -1..1, held within the circle): it goes down there, or moves there when it is already
    // down. Without an on-screen joystick it logs a warning and does nothing.
    static void holdJoystick(Vector2 deflection);
    static void releaseJoystick();

    // Scripts play one after another, starting in the next input step.
    static void play(const InputScript& script);
    // Reads a script file (the text form of InputScript) and plays it; a file that cannot
    // be read (missing, not a plain file, larger than maxScriptBytes) or has a fault logs an
    // error saying where and plays nothing.
    static bool playFile(const std::filesystem::path& file);
    static constexpr std::size_t maxScriptBytes = 1u << 20;
    static bool playing();
    static void stop();
};

} // namespace platform

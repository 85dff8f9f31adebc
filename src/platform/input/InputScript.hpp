#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/input/KeyCode.hpp"

namespace platform {

// A sequence of finger and key actions played in the input step of the frames to come, the
// way a player's hands would: taps, holds, drags of the joystick and waits. Steps run in
// order; a step without a duration is followed at once by the next, in the same frame; a
// step with a duration (a wait, a joystick hold) lets the next begin in the frame in which
// that much unscaled time has passed. What each step reports takes effect as described in
// InputSystem (one change per key, button or finger per frame).
//
//     InputScript script;
//     script.tapKey(KeyCode::Space).joystick(0.0f, 1.0f, 0.5f).wait(0.2f).tapButton("Jump");
//     ScriptedInput::play(script);
//
// The same script as text (one command a line, "#" starts a comment):
//
//     key Space
//     joystick 0 1 0.5
//     wait 0.2
//     button Jump
//
// Commands: wait S; key NAME, key-down NAME, key-up NAME (key names as in parseKey); back
// (the phone's Back button: a tap of Escape); button NAME, button-down NAME, button-up NAME
// (virtual buttons); joystick X Y S (hold the on-screen joystick at X, Y for S seconds);
// joystick-hold X Y, joystick-release; touch-down X Y, touch-move X Y, touch-up (the
// script's finger, screen pixels); tap X Y; mouse-move X Y, mouse-down [B], mouse-up [B].
// Other layers may add commands with defineCommand.
class InputScript {
public:
    struct Step {
        std::function<void()> begin;
        float seconds = 0.0f; // 0: the next step follows in the same frame
        std::function<void()> end;
    };

    InputScript& pressKey(KeyCode key);
    InputScript& releaseKey(KeyCode key);
    InputScript& tapKey(KeyCode key); // down now, up in the next frame
    InputScript& pressButton(std::string name);
    InputScript& releaseButton(std::string name);
    InputScript& tapButton(std::string name);
    // Holds the on-screen joystick at (x, y) (each -1..1) for the given seconds, then lets go.
    InputScript& joystick(float x, float y, float seconds);
    InputScript& holdJoystick(float x, float y);
    InputScript& releaseJoystick();
    // The script's own finger.
    InputScript& touchDown(Vector2 position);
    InputScript& touchMove(Vector2 position);
    InputScript& touchUp();
    InputScript& tap(Vector2 position);
    InputScript& moveMouse(Vector2 position);
    InputScript& pressMouse(int button = 0);
    InputScript& releaseMouse(int button = 0);
    InputScript& wait(float seconds);
    // Any other action, run when the script reaches it.
    InputScript& call(std::function<void()> action);

    const std::vector<Step>& steps() const { return steps_; }
    bool empty() const { return steps_.empty(); }

    // Reads the text form. On a fault, returns nothing and says where in *error.
    static std::optional<InputScript> parse(std::string_view text, std::string* error = nullptr);

    // A command of the text form: gets the words after the command word and the rest of
    // the line after it, adds its steps to the script, and returns "" or what is wrong.
    using CommandParser =
        std::function<std::string(const std::vector<std::string>& words, const std::string& rest, InputScript& script)>;
    static void defineCommand(std::string word, CommandParser parser);

private:
    Step& add(std::function<void()> begin, float seconds = 0.0f, std::function<void()> end = {});

    std::vector<Step> steps_;
    std::shared_ptr<int> finger_ = std::make_shared<int>(-1); // the finger the script has down
};

} // namespace platform

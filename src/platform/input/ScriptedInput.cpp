/*
 * Turns calls into input events and posts them to the current input system, which applies them
 * later in its own step. Keys and mouse buttons share one path, touches another, and the joystick
 * calls are built from touches at a computed screen point. The class holds no state: the finger
 * ids, the joystick's finger and the running scripts are kept by the input system.
 */
#include "platform/input/ScriptedInput.hpp"


#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/services/Files.hpp"

namespace platform {
namespace {

InputSystem& input() { return InputSystem::current(); }

void postKey(KeyCode key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = key;
    input().post(std::move(e));
}

void postTouch(InputEvent::Kind kind, int finger, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    input().post(std::move(e));
}

KeyCode mouseKey(int button) {
    if (button < 0 || button > 2) {
        Log::warning("ScriptedInput: there is no mouse button " + std::to_string(button) + "; using button 0");
        button = 0;
    }
    // Relies on Mouse0, Mouse1 and Mouse2 being consecutive in KeyCode: button 2 gives Mouse0 + 2,
    // which is Mouse2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

} // namespace

void ScriptedInput::pressKey(KeyCode key) { postKey(key, true); }
void ScriptedInput::releaseKey(KeyCode key) { postKey(key, false); }
void ScriptedInput::tapKey(KeyCode key) {
    postKey(key, true);
    postKey(key, false);
}

void ScriptedInput::moveMouse(Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMove;
    e.position = position;
    input().post(std::move(e));
}
void ScriptedInput::pressMouse(int button) { postKey(mouseKey(button), true); }
void ScriptedInput::releaseMouse(int button) { postKey(mouseKey(button), false); }

int ScriptedInput::touchDown(Vector2 position) {
    // The id comes from the input system, so the caller must keep the returned value to move or
    // lift this finger.
    const int finger = input().takeFinger();
    postTouch(InputEvent::Kind::TouchDown, finger, position);
    return finger;
}

void ScriptedInput::touchMove(int finger, Vector2 position) {
    postTouch(InputEvent::Kind::TouchMove, finger, position);
}

void ScriptedInput::touchUp(int finger) {
    // The lift carries the default position (0, 0), not the place where the finger last was.
    postTouch(InputEvent::Kind::TouchUp, finger, {});
    input().freeFinger(finger);
}

void ScriptedInput::tap(Vector2 position) { touchUp(touchDown(position)); }

void ScriptedInput::pressButton(const std::string& name) {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonDown;
    e.button = name;
    input().post(std::move(e));
}

void ScriptedInput::releaseButton(const std::string& name) {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonUp;
    e.button = name;
    input().post(std::move(e));
}

void ScriptedInput::tapButton(const std::string& name) {
    pressButton(name);
    releaseButton(name);
}

void ScriptedInput::holdJoystick(Vector2 deflection) {
    Joystick* stick = nullptr;
    for (OnScreenControl* c : input().controls()) {
        auto* j = dynamic_cast<Joystick*>(c);
        // Disabled joysticks are skipped, so the first enabled one in the list of controls is
        // held.
        if (j && j->isActiveAndEnabled()) {
            stick = j;
            break;
        }
    }
    if (!stick) {
        Log::warning("ScriptedInput: there is no on-screen joystick to hold");
        return;
    }
    // With centre (200, 200) and radius 100, a deflection of (1, 0) gives the point (300, 200),
    // which the joystick's follow turns back into (1, 0).
    const Vector2 point = stick->pointFor(deflection);
    // A finger that already holds the stick is moved, so repeated calls change the deflection
    // without a second touch.
    if (input().joystickFinger() >= 0) {
        touchMove(input().joystickFinger(), point);
    } else {
        input().setJoystickFinger(touchDown(point));
    }
}

void ScriptedInput::releaseJoystick() {
    const int finger = input().joystickFinger();
    // A negative id means no finger is on the stick, which makes a release without a hold do
    // nothing.
    if (finger < 0) return;
    touchUp(finger);
    input().setJoystickFinger(-1);
}

void ScriptedInput::play(const InputScript& script) { input().play(script); }

bool ScriptedInput::playFile(const std::filesystem::path& file) {
    std::string text;
    std::string error;
    if (!Files::readAll(file, text, error, maxScriptBytes)) {
        Log::error("Input script " + file.string() + " cannot be read: " + error);
        return false;
    }
    // The whole text is parsed before anything plays, so a faulty script posts none of its steps.
    auto script = InputScript::parse(text, &error);
    if (!script) {
        Log::error("Input script " + file.string() + ": " + error);
        return false;
    }
    play(*script);
    return true;
}

bool ScriptedInput::playing() { return input().scriptPlaying(); }
void ScriptedInput::stop() { input().stopScripts(); }

} // namespace platform

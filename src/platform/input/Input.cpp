/*
 * Reads the phone's input by asking the current InputSystem on each query. Names are first turned
 * into key codes, by parseKey for keys and by the table in buttons() for named buttons, and mouse
 * buttons are read as keys. A named button's edges are worked out from its keys' state in this
 * frame and the last. Unknown names and mouse button numbers are reported and read as false or 0.
 * The button table is the only state kept here.
 */
#include "platform/input/Input.hpp"

#include <map>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"

namespace platform {
namespace {

InputSystem& input() { return InputSystem::current(); }

// Built on first use, so defineButton finds it ready even during static initialisation.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::vector<KeyCode>, std::less<>>& buttons() {
    static std::map<std::string, std::vector<KeyCode>, std::less<>> table = {
        {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}},
        {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1}},
        {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2}},
        {"Jump", {KeyCode::Space}},
        {"Submit", {KeyCode::Return}},
        {"Cancel", {KeyCode::Escape}},
    };
    return table;
}

std::optional<KeyCode> keyNamed(std::string_view name) {
    auto key = parseKey(name);
    if (!key) input().reportUnknownOnce("Input Key named: " + std::string(name) + " is unknown");
    return key;
}

// The pointer leads into the table. Adding other names leaves it valid, but redefining this one
// replaces the keys behind it.
const std::vector<KeyCode>* buttonKeys(std::string_view name) {
    auto it = buttons().find(name);
    if (it == buttons().end()) {
        input().reportUnknownOnce("Input Button " + std::string(name) + " is not setup.");
        return nullptr;
    }
    return &it->second;
}

// Relies on the mouse codes being consecutive: button 1 gives Mouse0 + 1, which must be Mouse1.
// The caller checks the range first.
KeyCode mouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool validMouseButton(int button) {
    if (button >= 0 && button <= 2) return true;
    input().reportUnknownOnce("Input: there is no mouse button " + std::to_string(button));
    return false;
}

} // namespace

bool Input::getKey(KeyCode key) { return input().key(key); }
bool Input::getKeyDown(KeyCode key) { return input().keyDown(key); }
bool Input::getKeyUp(KeyCode key) { return input().keyUp(key); }

bool Input::getKey(std::string_view name) {
    auto key = keyNamed(name);
    return key && getKey(*key);
}
bool Input::getKeyDown(std::string_view name) {
    auto key = keyNamed(name);
    return key && getKeyDown(*key);
}
bool Input::getKeyUp(std::string_view name) {
    auto key = keyNamed(name);
    return key && getKeyUp(*key);
}

// The check stands first in the && so that a number out of range is never turned into some other
// key's code.
bool Input::getMouseButton(int button) { return validMouseButton(button) && getKey(mouseKey(button)); }
bool Input::getMouseButtonDown(int button) { return validMouseButton(button) && getKeyDown(mouseKey(button)); }
bool Input::getMouseButtonUp(int button) { return validMouseButton(button) && getKeyUp(mouseKey(button)); }

Vector3 Input::mousePosition() {
    Vector2 p = input().mousePosition();
    return {p.x, p.y, 0.0f};
}

int Input::touchCount() { return static_cast<int>(input().touches().size()); }

Touch Input::getTouch(int i) {
    const auto& all = input().touches();
    // Tested while i is still signed: cast to size_t, -1 would become a huge index.
    if (i < 0 || i >= static_cast<int>(all.size())) {
        Log::error("Input.getTouch: index " + std::to_string(i) + " is out of bounds (" + std::to_string(all.size()) +
                   " touches)");
        return Touch{};
    }
    return all[static_cast<std::size_t>(i)];
}

const std::vector<Touch>& Input::touches() { return input().touches(); }

float Input::getAxis(std::string_view name) {
    // Checked first so that an unknown name is reported and not taken for an axis at rest.
    if (!hasAxis(name)) {
        input().reportUnknownOnce("Input Axis " + std::string(name) + " is not setup.");
        return 0.0f;
    }
    return input().axis(name, false);
}

float Input::getAxisRaw(std::string_view name) {
    if (!hasAxis(name)) {
        input().reportUnknownOnce("Input Axis " + std::string(name) + " is not setup.");
        return 0.0f;
    }
    return input().axis(name, true);
}

bool Input::hasAxis(std::string_view name) { return input().hasAxis(name); }

bool Input::getButton(std::string_view name) {
    const auto* keys = buttonKeys(name);
    if (!keys) return false;
    for (KeyCode k : *keys) {
        if (input().key(k)) return true;
    }
    return false;
}

namespace {
// Whether any key of the button is held now, and whether any was held in the last frame.
std::pair<bool, bool> buttonState(const std::vector<KeyCode>& keys) {
    bool now = false;
    bool before = false;
    for (KeyCode k : keys) {
        now = now || input().key(k);
        before = before || input().keyBefore(k);
    }
    return {now, before};
}
} // namespace

// A button with two keys goes down when the first of them is pressed and up when the last
// is released.
bool Input::getButtonDown(std::string_view name) {
    const auto* keys = buttonKeys(name);
    if (!keys) return false;
    auto [now, before] = buttonState(*keys);
    // If left ctrl is held and mouse 0 is then pressed, before is already true, so Fire1 does not
    // go down again. If one key replaces the other within a frame, now and before are both true
    // and neither edge is reported.
    return now && !before;
}

bool Input::getButtonUp(std::string_view name) {
    const auto* keys = buttonKeys(name);
    if (!keys) return false;
    auto [now, before] = buttonState(*keys);
    return before && !now;
}

// Does not report an unknown name, unlike buttonKeys, so CrossPlatformInputManager can probe both
// of its sources quietly.
bool Input::hasButton(std::string_view name) { return buttons().find(name) != buttons().end(); }

// Replaces the whole key list of an existing name. With an empty list the button is defined but
// never held.
void Input::defineButton(const std::string& name, std::vector<KeyCode> keys) { buttons()[name] = std::move(keys); }

} // namespace platform

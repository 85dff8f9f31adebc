/*
 * Answers axis and button queries from two sources, the virtual controls of the current
 * InputSystem and the key-driven ones, and passes key and mouse queries straight on to Input. For
 * an axis the value of greater magnitude wins; for a button either source is enough. No state is
 * kept here: registrations and axis values are handed to InputSystem directly, while button
 * presses and releases are posted to it as events.
 */
#include "platform/input/CrossPlatformInputManager.hpp"

#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"

namespace platform {
namespace {

InputSystem& input() { return InputSystem::current(); }

float combinedAxis(std::string_view name, bool raw) {
    InputSystem& in = input();
    const auto [virtualValue, keysValue] = in.findAxes(name, raw);
    // Only a name missing from both sources is unknown; an axis that exists and rests at 0 is not
    // reported.
    if (!virtualValue && !keysValue) {
        in.reportUnknownOnce("Input Axis " + std::string(name) + " is not setup.");
        return 0.0f;
    }
    const float v = virtualValue ? *virtualValue : 0.0f;
    const float k = keysValue ? *keysValue : 0.0f;
    // With v -0.8 and k 0.5 the result is -0.8. On a tie, such as 1 against -1, the virtual value
    // is returned.
    return std::fabs(v) >= std::fabs(k) ? v : k;
}

// The virtual button when one is registered, Input's named button when one is defined.
template <class Virtual, class Named>
bool combinedButton(std::string_view name, Virtual virtualRead, Named namedRead) {
    InputSystem& in = input();
    const bool isVirtual = in.hasVirtualButton(name);
    const bool isNamed = Input::hasButton(name);
    if (!isVirtual && !isNamed) {
        in.reportUnknownOnce("Input Button " + std::string(name) + " is not setup.");
        return false;
    }
    // Each source is read only if it knows the name, since Input's button reads report an unknown
    // one. The edges are not merged: a press on one source counts as down even while the other is
    // already held.
    return (isVirtual && (in.*virtualRead)(name)) || (isNamed && namedRead(name));
}

} // namespace

float CrossPlatformInputManager::getAxis(std::string_view name) { return combinedAxis(name, false); }
float CrossPlatformInputManager::getAxisRaw(std::string_view name) { return combinedAxis(name, true); }

bool CrossPlatformInputManager::getButton(std::string_view name) {
    return combinedButton(name, &InputSystem::virtualButton, [](std::string_view n) { return Input::getButton(n); });
}
bool CrossPlatformInputManager::getButtonDown(std::string_view name) {
    return combinedButton(name, &InputSystem::virtualButtonDown,
                          [](std::string_view n) { return Input::getButtonDown(n); });
}
bool CrossPlatformInputManager::getButtonUp(std::string_view name) {
    return combinedButton(name, &InputSystem::virtualButtonUp, [](std::string_view n) { return Input::getButtonUp(n); });
}

bool CrossPlatformInputManager::getKey(KeyCode key) { return Input::getKey(key); }
bool CrossPlatformInputManager::getKeyDown(KeyCode key) { return Input::getKeyDown(key); }
bool CrossPlatformInputManager::getKeyUp(KeyCode key) { return Input::getKeyUp(key); }
Vector3 CrossPlatformInputManager::mousePosition() { return Input::mousePosition(); }

void CrossPlatformInputManager::registerVirtualAxis(const std::string& name) { input().registerVirtualAxis(name); }
void CrossPlatformInputManager::unregisterVirtualAxis(const std::string& name) { input().unregisterVirtualAxis(name); }
bool CrossPlatformInputManager::axisExists(std::string_view name) { return input().hasVirtualAxis(name); }
void CrossPlatformInputManager::setAxis(const std::string& name, float value) { input().setVirtualAxis(name, value); }
// Writes 0 and does not unregister the axis. While it rests at 0, any deflection of the key axis
// wins in combinedAxis.
void CrossPlatformInputManager::setAxisZero(const std::string& name) { input().setVirtualAxis(name, 0.0f); }

void CrossPlatformInputManager::registerVirtualButton(const std::string& name) { input().registerVirtualButton(name); }
void CrossPlatformInputManager::unregisterVirtualButton(const std::string& name) {
    input().unregisterVirtualButton(name);
}
bool CrossPlatformInputManager::buttonExists(std::string_view name) { return input().hasVirtualButton(name); }

void CrossPlatformInputManager::setButtonDown(const std::string& name) {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonDown;
    e.button = name;
    // Unlike setAxis, this does not change the state directly: the button stays held until a
    // matching ButtonUp event has been handled.
    input().post(std::move(e));
}

void CrossPlatformInputManager::setButtonUp(const std::string& name) {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonUp;
    e.button = name;
    input().post(std::move(e));
}

} // namespace platform

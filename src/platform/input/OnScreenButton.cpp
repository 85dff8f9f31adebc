/*
 * Holds a virtual button for as long as one captured finger stays down, and raises events at both
 * ends of the press. The name is copied on enable, so press, release and unregistering agree even
 * if buttonName changes meanwhile.
 */
#include "platform/input/OnScreenButton.hpp"

#include "platform/input/CrossPlatformInputManager.hpp"

namespace platform {

void OnScreenButton::OnEnable() {
    registeredName_ = buttonName;
    if (!registeredName_.empty()) CrossPlatformInputManager::registerVirtualButton(registeredName_);
}

void OnScreenButton::OnDisable() {
    OnScreenControl::OnDisable(); // lets go of the finger
    if (!registeredName_.empty()) CrossPlatformInputManager::unregisterVirtualButton(registeredName_);
    registeredName_.clear();
}

void OnScreenButton::reset() {
    // When the pointer is already cleared, no second button-up is sent. Unlike pointerUp, this
    // path raises no released event.
    if (!isPressed()) return;
    pointer_ = kNoPointer;
    if (!registeredName_.empty()) CrossPlatformInputManager::setButtonUp(registeredName_);
}

bool OnScreenButton::pointerDown(const Pointer& p) {
    if (isPressed() || !area.contains(p.position)) return false;
    pointer_ = p.id;
    pressPosition_ = p.position;
    // Until the finger moves, the release position equals the press position.
    releasePosition_ = p.position;
    if (!registeredName_.empty()) CrossPlatformInputManager::setButtonDown(registeredName_);
    pressed.raise();
    return true;
}

void OnScreenButton::pointerMove(const Pointer& p) {
    if (p.id == pointer_) releasePosition_ = p.position;
}

void OnScreenButton::pointerUp(const Pointer& p) {
    if (p.id != pointer_) return;
    releasePosition_ = p.position;
    pointer_ = kNoPointer;
    if (!registeredName_.empty()) CrossPlatformInputManager::setButtonUp(registeredName_);
    released.raise();
}

} // namespace platform

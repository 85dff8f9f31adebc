/*
 * Turns the position of one captured finger into a deflection no longer than 1 and writes it to
 * the virtual axes. pointerDown stores the finger's id, follow recomputes the value on the press
 * and on each later move with that id, and reset clears both; each path ends in publish, which
 * writes nothing unless registered_ is set.
 */
#include "platform/input/Joystick.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"

namespace platform {

void Joystick::OnEnable() {
    // follow divides by the radius, so zero or a negative value has to be replaced before a finger
    // arrives.
    if (radius <= 0.0f) {
        Log::warning("Joystick on " + name() + " has no radius; using 100 pixels");
        radius = 100.0f;
    }
    // The names are kept so that a renamed axis is still removed on disable.
    registeredHorizontal_ = usesHorizontal() ? horizontalAxisName : "";
    registeredVertical_ = usesVertical() ? verticalAxisName : "";
    if (!registeredHorizontal_.empty()) CrossPlatformInputManager::registerVirtualAxis(registeredHorizontal_);
    if (!registeredVertical_.empty()) CrossPlatformInputManager::registerVirtualAxis(registeredVertical_);
    registered_ = true;
    value_ = {0.0f, 0.0f};
    publish();
}

void Joystick::OnDisable() {
    // This goes before the unregistering because reset publishes the zeros, which needs
    // registered_ still set.
    OnScreenControl::OnDisable(); // lets go of the finger and zeroes the axes
    if (!registered_) return;
    if (!registeredHorizontal_.empty()) CrossPlatformInputManager::unregisterVirtualAxis(registeredHorizontal_);
    if (!registeredVertical_.empty()) CrossPlatformInputManager::unregisterVirtualAxis(registeredVertical_);
    registered_ = false;
}

void Joystick::reset() {
    pointer_ = kNoPointer;
    value_ = {0.0f, 0.0f};
    publish();
}

Vector2 Joystick::pointFor(Vector2 deflection) const {
    const float length = glm::length(deflection);
    if (length > 1.0f) deflection /= length;
    return centre + deflection * radius;
}

bool Joystick::pointerDown(const Pointer& p) {
    if (dragging()) return false;
    // With a radius of 100 a touch 108 pixels away is taken, and follow then shortens its offset
    // to length 1.
    if (distance(p.position, centre) > radius * kReach) return false;
    pointer_ = p.id;
    follow(p.position);
    return true;
}

void Joystick::pointerMove(const Pointer& p) {
    if (p.id == pointer_) follow(p.position);
}

void Joystick::pointerUp(const Pointer& p) {
    if (p.id == pointer_) reset();
}

void Joystick::follow(Vector2 position) {
    Vector2 offset = (position - centre) / radius;
    const float length = glm::length(offset);
    if (length > 1.0f) offset /= length;
    // The unused axis is dropped after the shortening, so a horizontal-only stick pushed to offset
    // (1, 1) reads about 0.71, not 1.
    value_ = {usesHorizontal() ? offset.x : 0.0f, usesVertical() ? offset.y : 0.0f};
    publish();
}

void Joystick::publish() {
    if (!registered_) return;
    if (!registeredHorizontal_.empty()) CrossPlatformInputManager::setAxis(registeredHorizontal_, value_.x);
    if (!registeredVertical_.empty()) CrossPlatformInputManager::setAxis(registeredVertical_, value_.y);
}

} // namespace platform

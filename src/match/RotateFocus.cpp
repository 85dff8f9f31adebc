/*
 * Replaces the object's world rotation each frame with a small turn computed from the frame time,
 * discarding any tilt set elsewhere.
 */
#include "match/RotateFocus.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

void RotateFocus::Start() { target = {0.0f, 320.0f, 0.0f}; }

void RotateFocus::Update() {
    // A frame of 0.02 s at speed 100 gives 2 degrees; a product above 90 would fold back, 100
    // becoming 80.
    const float angle = platform::Mathf::pingPong(platform::Time::deltaTime() * speed, 90.0f);
    transform()->setRotation(platform::angleAxis(angle, {0.0f, 1.0f, 0.0f}));
}

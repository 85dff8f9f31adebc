/*
 * Turns the object about its own vertical axis while the left mouse button is held, following the
 * horizontal mouse movement.
 */
#include "match/RotateObject.hpp"

#include "platform/core/Transform.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/input/Input.hpp"

void RotateObject::Start() { thisTransform = transform(); }

void RotateObject::Update() {
    if (!thisTransform || !platform::Input::getMouseButton(0)) return;
    const float mouseX = platform::CrossPlatformInputManager::getAxis("Mouse X");
    // The minus sign turns against the axis value: 0.5 gives -7.5 degrees, added to the current
    // rotation.
    thisTransform->rotate(platform::Vector3(0.0f, 1.0f, 0.0f) * (-15.0f * mouseX), platform::Space::Self);
}

/*
 * Start looks up both transforms once, and Update compares their world x each frame until the
 * object falls far enough behind.
 */
#include "match/QovRemoveAfterDistance.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

void QovRemoveAfterDistance::Start() {
    thisTransform = transform();
    if (platform::GameObject* camera = platform::GameObject::findWithTag("MainCamera")) {
        cameraObject = camera->transform();
    } else {
        platform::Log::warning("QovRemoveAfterDistance on " + name() + ": there is no \"MainCamera\": it is never removed");
    }
}

void QovRemoveAfterDistance::Update() {
    if (!cameraObject || !thisTransform) return;
    // With the camera at x = 25 and a distance of 10, an object at 14.9 goes and one at exactly 15
    // stays.
    if (thisTransform->position().x < cameraObject->position().x - distance) platform::destroy(gameObject());
}

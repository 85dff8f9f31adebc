/*
 * Looks the active camera up afresh on each call, so callers must expect null whenever object,
 * component or enabled flag fails.
 */
#include "platform/render/Camera.hpp"

#include "platform/core/GameObject.hpp"

namespace platform {

Camera* Camera::main() {
    GameObject* object = GameObject::findWithTag("MainCamera");
    if (!object) return nullptr;
    Camera* camera = object->getComponent<Camera>();
    return camera && camera->enabled() ? camera : nullptr;
}

} // namespace platform

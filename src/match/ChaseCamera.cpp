/*
 * Finds the main camera by its tag in Start and then mirrors its yaw and position in Update.
 */
#include "match/ChaseCamera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace {
platform::GameObject* findMainCamera() { return platform::GameObject::findWithTag("MainCamera"); }
} // namespace

void ChaseCamera::Start() { mainCamera = findMainCamera(); }

void ChaseCamera::Update() {
    if (!mainCamera) {
        mainCamera = findMainCamera();
        // While the camera is missing the search repeats each frame; copying starts one frame
        // after it is found.
        return;
    }
    const platform::Transform* camera = mainCamera->transform();
    transform()->setLocalRotation(yaw_.euler({0.0f, camera->eulerAngles().y, 0.0f})); // setLocalEulerAngles
    transform()->setLocalPosition(camera->localPosition());
}

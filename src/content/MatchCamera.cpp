// The match scene's camera rig: the main camera with the follow camera, the walking focus
// point, the fixed point of view of the far and near views, the tag-out view point and the
// object that copies the camera's yaw.
#include "content/Content.hpp"
#include "match/CameraScript.hpp"
#include "match/ChaseCamera.hpp"
#include "match/MovementCameraFocus.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace content {

void buildCameraRig() {
    using platform::GameObject;
    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->transform()->setPosition({0.0f, 5.0f, -10.0f});
    auto* follow = camera->addComponent<CameraScript>();

    GameObject* movement = GameObject::create("MovementFocus");
    movement->setTag("MovementFocus");
    movement->addComponent<MovementCameraFocus>();
    follow->movementFocus = movement->transform();

    GameObject* central = GameObject::create("CentralPath");
    central->transform()->setPosition({0.0f, 1.5f, 0.0f});
    follow->centralPath = central->transform();

    // The tag-outs happen at the corner of the player's apron.
    GameObject* corner = GameObject::create("SubstitutionTarget");
    corner->transform()->setPosition({-3.6f, 1.5f, -3.6f});
    corner->transform()->setEulerAngles({0.0f, 45.0f, 0.0f});
    follow->substitutionTarget = corner->transform();
    follow->distanceInSub = 13.0f;
    follow->heightInSub = 7.0f;

    GameObject::create("ChaseCamera")->addComponent<ChaseCamera>();
}

} // namespace content

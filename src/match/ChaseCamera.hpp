#pragma once
#include "match/EulerMemo.hpp"
#include "platform/core/Engine.hpp"

// Copies the main camera's local yaw (pitch and roll 0) and local position onto its own
// object every frame.
class ChaseCamera : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> mainCamera;

    void Start() override;
    void Update() override;

private:
    EulerMemo yaw_; // the rotation of the camera's yaw, which mostly stands still
};

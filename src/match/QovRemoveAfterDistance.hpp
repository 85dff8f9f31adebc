#pragma once
#include "platform/core/Engine.hpp"

// Removes a passing decoration once it is more than `distance` behind the main camera on x.
class QovRemoveAfterDistance : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> thisTransform;
    platform::Ref<platform::Transform> cameraObject; // the object tagged "MainCamera"
    float distance = 10.0f;

    void Start() override;
    void Update() override;
};

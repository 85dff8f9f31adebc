#pragma once
#include "platform/core/Engine.hpp"

// Turns a showcase object with the pointer: while pointer button 0 is held, -15 degrees about
// its up axis per unit of the horizontal pointer axis "Mouse X".
class RotateObject : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> thisTransform;

    void Start() override;
    void Update() override;
};

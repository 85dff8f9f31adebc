#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/MethodTable.hpp"
#include "platform/core/Object.hpp"

// Measures the distance to a target every frame; MaintainDistance steps its object to the
// kept distance from it, towards the target when too far and away when too near.
class TestMovement : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> objB;
    float distanceToMaintain = 0.0f;
    float distance = 0.0f;
    platform::Vector3 vect{0.0f, 0.0f, 0.0f};

    void Update() override;
    void MaintainDistance();

    const platform::MethodTable& methods() const override;
};

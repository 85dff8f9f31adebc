#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/MethodTable.hpp"
#include "platform/core/Object.hpp"
#include "platform/physics/Rigidbody.hpp"

// Throw test for a weapon prop with a rigid body: Attack pushes it along its own forward
// axis, ResetWeapon puts it back at its start, facing the target. Placed in a test scene,
// the two handlers bound to buttons there.
class ItemTest : public platform::Behaviour {
public:
    platform::Rigidbody* rigidBody = nullptr;
    float forceToThrow = 0.0f;
    platform::Ref<platform::GameObject> throwAt;
    platform::Vector3 originPosition{0.0f, 0.0f, 0.0f};
    float distanceFromObject = 0.0f;

    void Start() override;
    void Update() override;

    void Attack();
    void ResetWeapon();

    const platform::MethodTable& methods() const override;
};

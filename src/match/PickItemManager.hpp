#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

// The component of every ring prop (a chair, a table, the ladder). The thrower marks the prop
// as thrown for 4 s (StartClamping), after which its gravity is on for sure; it records every
// object the prop collides with. It adds no force of its own.
class PickItemManager : public platform::Behaviour {
public:
    bool clamPosition = false;
    bool isInPosition = false;
    platform::Ref<platform::GameObject> ringOrigin; // the object tagged "RingCenter"
    platform::Ref<platform::Rigidbody> rb;
    float gravity = 1.0f; // sink speed of the grounding step, units per second
    platform::Ref<platform::BoxCollider> boxCollider;
    std::vector<platform::Ref<platform::GameObject>> collidedWithObjects;

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // Called by the throwers at the moment of a throw; "StopClamping" follows 4 s later.
    void StartClamping();
    void StopClamping();
    // Not called by the game: settles a loose prop down onto what lies below it.
    void ManageGrounded();
    platform::Routine ResetForce();

    const platform::MethodTable& methods() const override;
};

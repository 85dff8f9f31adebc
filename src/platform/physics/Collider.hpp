#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/Collision.hpp"

class btCollisionShape;

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord; // the world's bookkeeping, private to it

// Base of the shapes an object collides with. While it is enabled on an active object the
// collider is part of the physics world: it is found by ray casts and overlap tests, blocks
// bodies and character controllers (unless it is a trigger) and takes part in the trigger
// and collision callbacks, which go to every enabled behaviour of its object.
//
// A collider on an object with a Rigidbody, or on an object below one, moves with that body
// (the nearest one up the hierarchy, as it stands when the collider joins the world); any
// other collider is static and follows its object's transform. Sizes are in the object's
// local space and scale with it.
class Collider : public Behaviour {
public:
    // A trigger blocks nothing and reports OnTriggerEnter/Stay/Exit instead of collisions.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    // Offset of the shape from the object's origin, in local space.
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);

    // The body this collider moves with, or null (also while the collider is not in the world).
    Rigidbody* attachedRigidbody() const;
    // True while the collider is part of the physics world.
    bool inWorld() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The collision shape at the given (absolute) scale, centred on the collider's origin.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const = 0;
    // A size or shape setting changed: the world rebuilds this collider.
    void changed();
    void onDetach() override;
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_{0.0f};
    bool wanted_ = false;        // enabled on an active object: between OnEnable and OnDisable
    std::uint32_t physicsId_ = 0; // given by the world on first joining, never reused
    PhysicsWorld* world_ = nullptr;
    ColliderRecord* record_ = nullptr; // set while in the world
};

} // namespace platform

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/RaycastHit.hpp"

namespace platform {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

// The physics of one engine, on Bullet: every enabled collider and rigid body, the
// collision matrix and ignored pairs, the fixed step with its trigger and collision
// callbacks, and the queries behind Physics. Created on first use with
// Engine::current().system<PhysicsWorld>().
//
// Each fixed step (right after FixedUpdate of all): moved transforms are taken in, the
// world advances one step, dynamic bodies write their pose back to their transforms, and
// then the callbacks go out, pair by pair in the order the colliders joined the world:
// Enter on the first step two colliders touch, Stay on every further step, Exit on the
// first step they no longer do. Each goes to every enabled behaviour on both objects.
//
// Which pairs report: a trigger pair (either collider a trigger) when at least one side
// has a rigid body or is a character controller; a collision pair when at least one side
// is a dynamic (non-kinematic) body. Two colliders of one body never touch, nor does a
// character controller touch the colliders on its own object and below. A collider that
// leaves the world (disabled, its object deactivated or destroyed) leaves its pairs without
// any further callback, to either side.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world.
    static PhysicsWorld& current();

    void fixedStep(float dt) override;

    Vector3 gravity() const;
    void setGravity(const Vector3& g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    void ignoreLayerCollision(int layerA, int layerB, bool ignore);
    bool layerCollisionIgnored(int layerA, int layerB) const;
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool collisionIgnored(const Collider& a, const Collider& b) const;

    void syncTransforms();
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      int layerMask, bool hitTriggers);
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, bool hitTriggers);
    std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, int layerMask, bool hitTriggers);
    std::vector<Collider*> overlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers);

    // How many colliders and bodies are in the world now.
    int colliderCount() const;
    int bodyCount() const;

    // Used by the components. refresh rebuilds what an object contributes to the world from
    // its enabled colliders and rigid body; the others act on one component in the world.
    void refresh(GameObject& object);
    void forget(const Collider& collider);
    Rigidbody* attachedBody(const Collider& collider) const;
    void updateBodySettings(Rigidbody& body);
    Vector3 bodyVelocity(const Rigidbody& body) const;
    Vector3 bodyAngularVelocity(const Rigidbody& body) const;
    void setBodyVelocity(Rigidbody& body, const Vector3& v, const Vector3& w);
    void addBodyForce(Rigidbody& body, const Vector3& force, int mode, bool torque);
    bool bodySleeping(const Rigidbody& body) const;
    void wakeBody(Rigidbody& body);

    // Used by the character controller: the nearest blocking collider on a sweep of its
    // capsule from `from` (its centre) by `motion`, or on a ray; the centre pushed out of
    // whatever solid collider it overlaps; and the capsule put at a new centre.
    struct SweepHit {
        float fraction = 1.0f; // of the motion before touching
        Vector3 point{0.0f};
        Vector3 normal{0.0f};
        Collider* collider = nullptr;
    };
    std::optional<SweepHit> sweepController(const CharacterController& controller, const Vector3& from,
                                            const Vector3& motion);
    std::optional<SweepHit> rayController(const CharacterController& controller, const Vector3& from, const Vector3& motion);
    Vector3 depenetrateController(const CharacterController& controller, const Vector3& center);
    void placeController(const CharacterController& controller, const Vector3& center);

    struct Impl;

private:
    void rebuild(GameObject& object); // one object's share, without the objects below it
    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
};

} // namespace platform

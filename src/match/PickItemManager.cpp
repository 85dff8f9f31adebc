/*
 * Caches the prop's body and collider in Start, collects the objects it hits, and keeps a timed
 * mark in clamPosition. StartClamping sets the mark and schedules StopClamping by name, which
 * clears it and turns gravity on. The body is checked before each use, so a prop without one still
 * runs the rest.
 */
#include "match/PickItemManager.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Physics.hpp"

void PickItemManager::Start() {
    ringOrigin = platform::GameObject::findWithTag("RingCenter");
    rb = getComponent<platform::Rigidbody>();
    boxCollider = getComponent<platform::BoxCollider>();
}

void PickItemManager::OnCollisionEnter(const platform::Collision& collision) {
    // Entries are added at each collision start and not compared with earlier ones: touching the
    // same object three times stores it three times.
    if (platform::GameObject* other = collision.gameObject()) collidedWithObjects.emplace_back(other);
}

void PickItemManager::StartClamping() {
    clamPosition = true;
    isInPosition = false;
    // A second throw inside the 4 s schedules a second call: the mark ends 4 s after the first.
    invoke("StopClamping", 4.0f);
}

void PickItemManager::StopClamping() {
    clamPosition = false;
    isInPosition = false;
    // Gravity is switched on whatever its state was, so a prop whose gravity was off during the
    // throw falls again.
    if (platform::Rigidbody* body = rb.get()) body->setUseGravity(true);
}

void PickItemManager::ManageGrounded() {
    platform::Rigidbody* body = rb.get();
    if (body && !body->isKinematic()) {
        // A kinematic body is no longer moved by forces, so the physics step does not work against
        // positions set directly on the transform.
        body->setKinematic(true);
        body->setUseGravity(false);
    }
    if (!platform::Physics::raycast(transform()->position(), -platform::vec3::up, 10.0f)) {
        transform()->setPosition(transform()->position() - transform()->up() * gravity * platform::Time::deltaTime());
    }
}

platform::Routine PickItemManager::ResetForce() {
    // Making the body kinematic for half a second stops forces from moving it.
    if (platform::Rigidbody* body = rb.get()) body->setKinematic(true);
    co_await platform::waitSeconds(0.5f);
    // The body is fetched again after the wait, because it may have been destroyed during the half
    // second.
    if (platform::Rigidbody* body = rb.get()) body->setKinematic(false);
}

const platform::MethodTable& PickItemManager::methods() const {
    // Built once on the first call and then shared; "StopClamping" must stay listed under this
    // exact name, since StartClamping schedules it by string.
    static const auto table = platform::MethodTable::of<PickItemManager>({
        {"StartClamping", &PickItemManager::StartClamping},
        {"StopClamping", &PickItemManager::StopClamping},
        {"ManageGrounded", &PickItemManager::ManageGrounded},
    });
    return table;
}

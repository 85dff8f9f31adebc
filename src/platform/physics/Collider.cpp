/*
 * Ties a collider's life to the physics world: enabling, disabling and changed settings all end in
 * a refresh of the whole object, and detaching makes the world forget the collider.
 */
#include "platform/physics/Collider.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    changed();
}

void Collider::setCenter(const Vector3& c) {
    if (center_ == c) return;
    center_ = c;
    changed();
}

bool Collider::inWorld() const { return record_ != nullptr; }

Rigidbody* Collider::attachedRigidbody() const { return record_ && world_ ? world_->attachedBody(*this) : nullptr; }

void Collider::OnEnable() {
    wanted_ = true;
    world_ = &PhysicsWorld::current();
    world_->refresh(*gameObject());
}

void Collider::OnDisable() {
    wanted_ = false;
    if (world_) world_->refresh(*gameObject());
}

void Collider::changed() {
    // Before the first OnEnable and while disabled, a new setting is only stored; the refresh in
    // OnEnable comes later.
    if (wanted_ && world_) world_->refresh(*gameObject());
}

void Collider::onDetach() {
    if (world_) world_->forget(*this);
}

} // namespace platform

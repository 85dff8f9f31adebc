/*
 * Holds a body's settings in its own fields and hands changes on to the physics world. While
 * record_ is set, velocities are read from the world and forces are sent there; while it is null,
 * velocities come from the fields and forces are dropped. A new mass or kinematic state goes
 * through refresh, the other settings through updateBodySettings.
 */
#include "platform/physics/Rigidbody.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float mass) {
    // Written as a negated comparison so that NaN is caught too; mass <= 0 would let it through.
    if (!(mass > 0.0f)) {
        Log::warning("Rigidbody mass must be above 0; " + std::to_string(mass) + " is taken as 1e-7");
        mass = 1e-7f;
    }
    if (mass == mass_) return;
    mass_ = mass;
    changed();
}

void Rigidbody::setDrag(float drag) {
    // Negative drag becomes 0, and so does NaN, because std::max keeps its first argument when the
    // comparison is false.
    drag_ = std::max(0.0f, drag);
    settingsChanged();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    settingsChanged();
}

void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    changed();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    settingsChanged();
}

Vector3 Rigidbody::velocity() const { return record_ ? world_->bodyVelocity(*this) : velocity_; }

void Rigidbody::setVelocity(const Vector3& v) {
    velocity_ = v;
    // The world takes both velocities in one call, so the current angular one is passed along.
    if (record_) world_->setBodyVelocity(*this, v, angularVelocity());
}

Vector3 Rigidbody::angularVelocity() const { return record_ ? world_->bodyAngularVelocity(*this) : angularVelocity_; }

void Rigidbody::setAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (record_) world_->setBodyVelocity(*this, velocity(), w);
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    if (record_) world_->addBodyForce(*this, force, static_cast<int>(mode), false);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (record_) world_->addBodyForce(*this, torque, static_cast<int>(mode), true);
}

bool Rigidbody::isSleeping() const { return record_ && world_->bodySleeping(*this); }

void Rigidbody::wakeUp() {
    if (record_) world_->wakeBody(*this);
}

void Rigidbody::OnEnable() {
    wanted_ = true;
    world_ = &PhysicsWorld::current();
    world_->refresh(*gameObject());
}

void Rigidbody::OnDisable() {
    wanted_ = false;
    if (world_) world_->refresh(*gameObject());
}

void Rigidbody::changed() {
    // While disabled, the new value just waits in its field until OnEnable calls refresh.
    if (wanted_ && world_) world_->refresh(*gameObject());
}

void Rigidbody::settingsChanged() {
    if (record_) world_->updateBodySettings(*this);
}

} // namespace platform

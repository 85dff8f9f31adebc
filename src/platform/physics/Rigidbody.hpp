#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

class PhysicsWorld;
struct BodyRecord; // the world's bookkeeping, private to it

// How addForce and addTorque act: Force and Acceleration over the next fixed step (with
// and without the mass), Impulse and VelocityChange at once (with and without the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Makes its object a body moved by the physics world. Its shape is every solid collider on
// the same object (a body without one still falls). Trigger colliders on the object, and
// every collider on the objects below it, ride along: they follow their own transforms,
// report this body as theirs and may report triggers, but do not shape the body's motion.
// A dynamic body writes its pose to the transform after each fixed step; a kinematic one
// is moved by its transform and pushes dynamic bodies out of its way. Setting the transform
// of a dynamic body moves it there and keeps its velocity.
//
// Like a collider it is a behaviour: disabled, or on an inactive object, it leaves the world.
class Rigidbody : public Behaviour {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    // Linear and angular drag: the velocity shrinks by the factor 1 / (1 + drag × time).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);

    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const; // radians per second
    void setAngularVelocity(const Vector3& w);

    // Forces act on dynamic bodies in the world only; others ignore them.
    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    // True while the body is part of the physics world.
    bool inWorld() const { return record_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void changed(); // a setting that needs the body rebuilt
    void settingsChanged(); // a setting the world applies in place

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0.0f};        // kept while out of the world
    Vector3 angularVelocity_{0.0f};
    bool wanted_ = false;
    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
};

} // namespace platform

#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/physics/ContactPoint.hpp"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter/Stay/Exit tell a behaviour about the other side of a contact.
// The pointers are valid for the duration of the call.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // its body, or null for a collider without one
    Vector3 relativeVelocity{0.0f}; // this side's velocity minus the other's
    std::vector<ContactPoint> contacts; // empty in OnCollisionExit

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace platform

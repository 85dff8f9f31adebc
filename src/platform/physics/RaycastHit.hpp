#pragma once
#include "platform/core/Math.hpp"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The result of a ray or sphere cast. The pointers stay valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the collider's body, or null
    Vector3 point{0.0f};            // where the ray (or the swept sphere) touched the collider
    Vector3 normal{0.0f};           // of the surface at that point
    float distance = 0.0f;          // from the origin along the direction

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace platform

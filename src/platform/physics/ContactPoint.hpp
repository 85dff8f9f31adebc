#pragma once
#include "platform/core/Math.hpp"

namespace platform {

class Collider;

// One point of a contact between two colliders, seen from one of them.
struct ContactPoint {
    Vector3 point{0.0f};        // on the other collider's surface
    Vector3 normal{0.0f};       // from the other collider towards this one
    float separation = 0.0f;    // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

} // namespace platform

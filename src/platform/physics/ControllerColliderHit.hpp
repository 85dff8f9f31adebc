#pragma once
#include "platform/core/Math.hpp"

namespace platform {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collider that a character controller ran into during a move, as given to
// OnControllerColliderHit on the controller's object. Pointers are valid during the call.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;   // what was hit
    Rigidbody* rigidbody = nullptr; // its body, or null
    Vector3 point{0.0f};            // on the hit collider's surface
    Vector3 normal{0.0f};           // of that surface, towards the controller
    Vector3 moveDirection{0.0f};    // unit direction the controller was moving in
    float moveLength = 0.0f;        // how far that part of the move was meant to go

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace platform

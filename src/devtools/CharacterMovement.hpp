#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/CharacterController.hpp"

// Keyboard walker for a character controller: W and S along the object's forward axis,
// A and D along its left axis, Left Shift doubles the speed, Space jumps; it keeps its own
// fall speed, which grows up to `gravity` units per second.
class CharacterMovement : public platform::Behaviour {
public:
    float speed = 7.0f;
    float gravity = 10.0f;
    platform::CharacterController* controller = nullptr;
    platform::Vector3 moveDirection{0.0f, 0.0f, 0.0f};

    void Start() override;
    void Update() override;

    // Kept for the test scenes that bind it; it does nothing.
    void Main() {}
};

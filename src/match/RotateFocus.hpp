#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

// Turns its object about the vertical axis by PingPong(frame time × speed, 90) degrees each
// frame (set, not added: the frame time is small, so the turn stays small and jitters with it).
class RotateFocus : public platform::Behaviour {
public:
    platform::Vector3 target{0.0f};
    float speed = 0.0f; // template value

    void Start() override;
    void Update() override;
};

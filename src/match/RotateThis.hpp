#pragma once
#include "platform/core/Engine.hpp"
#include "match/EulerMemo.hpp"
#include "platform/core/Math.hpp"

// Spins its object about its own axes: rotateTo × speed degrees a second.
class RotateThis : public platform::Behaviour {
public:
    platform::Vector3 rotateTo{0.0f, 1.0f, 0.0f};
    float speed = 20.0f;

    void Update() override;

private:
    EulerMemo turn_; // a frame's turn: the same frame after frame at a steady frame time
};

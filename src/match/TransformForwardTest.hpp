#pragma once
#include "platform/core/Engine.hpp"

// Moves its object forward (its own forward) at speed units a second.
class TransformForwardTest : public platform::Behaviour {
public:
    float speed = 0.0f; // template value

    void Update() override;
};

#pragma once
#include "platform/core/Engine.hpp"

// Removes its object deadTime seconds after it is created.
class KillScript : public platform::Behaviour {
public:
    float deadTime = 0.0f; // template value

    void Awake() override;
};

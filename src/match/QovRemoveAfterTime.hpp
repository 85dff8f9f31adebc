#pragma once
#include "platform/core/Engine.hpp"

// Removes its object after removeAfter seconds of game time (never while the match is frozen).
class QovRemoveAfterTime : public platform::Behaviour {
public:
    float removeAfter = 1.0f;

    void Update() override;
};

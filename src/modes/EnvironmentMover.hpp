#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

// On the arena of the match scene: in a career match the arena moves, before its first
// frame, to the ring spot of the level being played (GameConstants::Level_RinPositions);
// in any other mode it stays where the scene put it.
class EnvironmentMover : public platform::Behaviour {
public:
    // Entry k - 1 is ring spot k.
    std::vector<platform::Vector3> RingPositions;

    void Start() override;
};

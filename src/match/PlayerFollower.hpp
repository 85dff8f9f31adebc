#pragma once
#include "platform/core/Engine.hpp"

// Keeps its local position on that of playerToFollow.
class PlayerFollower : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> playerToFollow; // template value

    void Update() override;
};

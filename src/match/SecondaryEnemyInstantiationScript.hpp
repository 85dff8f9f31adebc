#pragma once
#include "platform/core/Engine.hpp"

// The older single-partner spawner of the opponents: builds one partner model when it wakes
// (the partner counted from 1 in ControllerScript::secTeam2, a random one in the tutorial)
// and, in the match scene, hands it to the older partner fields.
class SecondaryEnemyInstantiationScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> enemy;

    void Awake() override;
};

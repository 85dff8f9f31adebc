#pragma once
#include "platform/core/Component.hpp"

// The first-launch defaults, written once per install (guarded by the stored
// "ValuesInitialised"), and the entrance reset of every start.
class InitialiseValues : public platform::Behaviour {
public:
    // On the first launch: the starting coins, wrestlers 1 and 2 unlocked, the per-wrestler
    // attributes, the main wrestler and the team slots. On every start: the Car entrance.
    void Awake() override;
};

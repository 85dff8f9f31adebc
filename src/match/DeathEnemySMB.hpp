#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the opponent's death state: it does nothing.
class DeathEnemySMB : public platform::StateMachineBehaviour {};

#pragma once
#include "platform/core/Component.hpp"

// Puts the wrestler's stamina, defence and strength back to the squad's average skill
// before its first frame, wherever it is placed.
class ResetPlayersMaterials : public platform::Behaviour {
public:
    void Start() override;
};

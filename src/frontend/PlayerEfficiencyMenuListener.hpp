#pragma once
#include "frontend/GymTraining.hpp"

// The efficiency screen (an object tagged "PlayerGymDialog"): the gym's rules with its own
// coin label; raises are kept in the one global set "Stamina", "Defence", "Strength". The
// tournament result screens refresh its coin label after paying.
class PlayerEfficiencyMenuListener : public GymTraining {
public:
    platform::Ref<platform::Label> totalCoins;

    void Start() override;
    void updateCoins() override;
    void BackButtonClicked();

    const platform::MethodTable& methods() const override;

protected:
    void storeRaise(Skill skill, float value) override;
};

#pragma once
#include "frontend/GymTraining.hpp"

namespace platform {
class Sprite;
}

// The gym screen (PrefabsContainer.PlayerGymMenu): the player's wrestler (the stored
// "SelectedPlayer") trains stamina, defence and strength for coins shown in the header.
// Raises are kept per wrestler under "Stamina_", "Defence_", "Strength_" + his number (each
// marked by the same key + "_trained"), and the screen opens from them where they are above
// the squad's average, so a paid raise is never trained over from a lower value. (The match
// start sets strength and stamina from the wrestler tables: raises do not reach the fight.)
class PlayerGymMenuScript : public GymTraining {
public:
    platform::Ref<platform::Label> playerName;
    platform::Ref<platform::Label> playerAge;
    platform::Ref<platform::Sprite> playerNationality;
    platform::Ref<platform::Label> totalCoins;

    void Start() override;
    void updateCoins() override;
    void BackButtonClicked();

    const platform::MethodTable& methods() const override;

protected:
    void storeRaise(Skill skill, float value) override;
};

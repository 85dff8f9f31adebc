#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"
#include "state/TeamManagement.hpp"

namespace platform {
class GameObject;
class ProgressBar;
} // namespace platform

class PlayerLineUpManager;

// The skills panel of the line-up screen (on the screen's root beside PlayerLineUpManager):
// the card of the substitute last tapped with his four skills, the swap with the starter
// picked on the line-up, an upgrade of his skills for 20 coins and an unlock button whose
// price table is all zero.
class PlayerSkillsManager : public platform::Behaviour {
public:
    static constexpr int kUpgradePrice = 20;

    // The member card: "Face", "Fill" (sprites), "Number", "Name", "Skill", "Extra" (labels).
    platform::Ref<platform::GameObject> subPlayers;
    platform::Ref<platform::GameObject> lockButton;
    platform::Ref<platform::GameObject> buyButton;
    platform::Ref<platform::GameObject> upgradeButton;
    platform::Ref<platform::GameObject> pointer;
    platform::Ref<platform::ProgressBar> defense;
    platform::Ref<platform::ProgressBar> Quickness;
    platform::Ref<platform::ProgressBar> Stamina;
    platform::Ref<platform::ProgressBar> strength;
    platform::Ref<platform::GameObject> logo;
    TeamManagementList someList;

    void SetupValues();
    void substitutePlayer();
    static TeamManagementList& SwapPlayers(TeamManagementList& list, int i, int j);
    void upgradePack();
    void unlockPlayerNow();
    void showAlertBox();
    void callMainLineUp();
    void upgradedPlayerValues();

    const platform::MethodTable& methods() const override;

private:
    PlayerLineUpManager* lineUp();
    platform::Routine swapSequence();
    platform::Routine upgradeSequence();
    void rebuildMenuModels();
};

#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The substitutes panel of the line-up screen (on the screen's root beside
// PlayerLineUpManager): the ten substitutes on two pages of five, each row under a lock
// overlay until it is bought for 200 coins. A tap on a row opens the skills panel.
//
// A row's lock reads its own key, "SubstitutePlayer_" + row (0 to 9): the wrestlers'
// unlock marks "Player_" + wrestler number are another family, so buying a substitute
// never opens a wrestler and the other way round.
class SubstitutePlayersList : public platform::Behaviour {
public:
    static constexpr int kUnlockPrice = 200;
    // The squad index of the substitute last tapped (2 to 11).
    static int subPlayerClicked;

    // Row i shows squad entry i + 2; children "Face", "Fill" (sprites), "Number", "Name",
    // "Skill" (labels).
    std::vector<platform::Ref<platform::GameObject>> subPlayers;
    platform::Ref<platform::GameObject> step1;
    platform::Ref<platform::GameObject> step2;
    platform::Ref<platform::GameObject> step3; // not used
    // Five lock overlays each, named by their row's unlock index ("0" to "4", "5" to "9").
    platform::Ref<platform::GameObject> step1Locks;
    platform::Ref<platform::GameObject> step2Locks;
    platform::Ref<platform::GameObject> step3Locks; // not used
    platform::Ref<platform::GameObject> BuyDialogue;
    platform::Ref<platform::GameObject> tempClickedLock;

    void Start() override;

    void OnGameRefresh();
    void InitialiseLocks();
    void ManageStepLocks(platform::GameObject* pageLocks, bool firstPage);
    void selectedSubPlayer(platform::GameObject* row);
    void stepUp();
    void stepDown();
    void LockClicked(platform::GameObject* lock);
    void BuyButtonClicked();
    void HideBuyDialogue();

    // The unlock key of substitute row k and whether it is open (it holds 1).
    static std::string lockKey(int row);
    static bool isRowUnlocked(int row);

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void switchPage();
};

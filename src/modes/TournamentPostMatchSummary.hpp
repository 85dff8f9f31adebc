#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The sudden-death ladder's match-end screen ("SubMenus/KOMatchEndMenuManager"), created by
// the match's end screens in the ladder's mode. It books the match, pays a won match's bonus
// (20 for the first, 10 more for each later one) and offers the next match, the menu and a
// paid replay. The result (the advance after a win, the lost run after a loss) is stored
// with the match count and the coins, so a killed app neither pays a match twice nor forgets
// a loss.
class TournamentPostMatchSummary : public platform::Behaviour {
public:
    bool isRestartButtonClicked = false;
    bool isPlayerWonMatch = false;
    // A label with a CountingLabelScript on its object, which counts up to the coins paid.
    platform::Ref<platform::Label> coinLabel;
    platform::Ref<platform::Label> bonusLabel;
    platform::Ref<platform::GameObject> nextMatchButton;
    platform::Ref<platform::GameObject> mainmenuButton;
    platform::Ref<platform::GameObject> restartButton;

    void Start() override;
    void OnDestroy() override;

    void nextMatchButtonClicked();
    void QuitMatchButtonClicked();
    void restartButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void insufficientDialogConfirmButtonClicked();
    void restartMatchForCoins();
    void tellFriendButtonClicked();
    void showRecording();

    const platform::MethodTable& methods() const override;

private:
    void showCoins(int coins);
};

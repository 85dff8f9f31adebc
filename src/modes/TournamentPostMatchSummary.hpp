#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The sudden-death ladder's match-end screen ("SubMenus/KOMatchEndMenuManager"), created by
// the match's end screens in the ladder's mode. It books the match, pays a won match's bonus
// (20 for the first, 10 more for each later one; the eighth win also the ladder's prize) and
// offers the next match, the menu and a paid replay. The result (the advance after a win,
// the lost run after a loss), the match counts and the coins reach the disk in one save, so
// a killed app neither pays a match twice, nor forgets a loss, nor advances without paying.
// A paid replay takes the result back in the same save as its charge.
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
    // The stored ladder before this match's result, for a replay to put back.
    int matchNumberBefore_ = 1;
    int runAliveBefore_ = 1;
};

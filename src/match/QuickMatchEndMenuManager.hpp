#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Text.hpp"

// The match-end reward dialog of quick, daily-challenge, briefcase, career and tutorial
// matches. As soon as it opens it ends the match in one save of the store: it counts the
// match ("MatchedPlayed"), and on a win the victory ("MatchedWon") and the 40 win coins, plus
// the daily challenge's cash, with the next level's unlock of a won career level; it settles
// the briefcase bracket's match and stores the combos with one use fewer; it records the
// result for the squad manager. Leaving for the menus (resume or end) uses the combos up in
// the match's lists too; restart plays the same match again with its combos, and a bracket
// match is settled anew when the replay ends.
class QuickMatchEndMenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> coinLabel; // carries a CountingLabelScript
    platform::Ref<platform::Text> _coinsLabe;
    platform::Ref<platform::Label> winBonusLabel;
    platform::Ref<platform::Label> bonusLabel;
    platform::Ref<platform::GameObject> bonusWidget;
    platform::Ref<platform::GameObject> restartButton;

    // Deactivates the HUD (the object tagged "HUD") when there is one.
    void Awake() override;
    // Counts, pays and fills the labels.
    void Start() override;
    void OnDestroy() override;

    void ResumeButtonClicked();
    void EndMatchButtonClicked();
    void RestartButtonClicked();
    void MoreGamesButtonCLicked();
    void Watch_Video();
    void showRecording();
    void checkMoneyIntheBankMode();
    void QuitMatch();
    void AlertDialogConfirmButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    bool settled_ = false;
    bool left_ = false;
};

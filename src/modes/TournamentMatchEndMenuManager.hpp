#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The bracket tournament's match-end screen ("SubMenus/MatchEndMenu_Tournament"): the stage,
// both teams with their flags and the score line; the next button stays (bobbing) only
// after a won stage that is not the last. Restart plays the match again, next returns to
// the versus screen, quit ends the tournament (after asking, unless the ladder's counters
// say it is over).
class TournamentMatchEndMenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> menuTitleLabel;
    platform::Ref<platform::Label> team1Label;
    platform::Ref<platform::Label> team2Label;
    platform::Ref<platform::Label> goalsLabel;
    platform::Ref<platform::Sprite> team1Sprite;
    platform::Ref<platform::Sprite> team2Sprite;
    platform::Ref<platform::GameObject> nextMatchButton;
    bool isPlayerWonMatch = false;

    void Start() override;
    void OnDestroy() override;

    void restartButtonClicked();
    void nextMatchButtonClicked();
    void QuitMatchButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void QuitTournament();
    void tellFriendButtonClicked();

    const platform::MethodTable& methods() const override;
};

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The four-stage bracket tournament's screen ("Menus/TorunamentLevelsMenu"): the opponents
// of the four stages (drawn once per run), each reached stage with its country and skill
// figure, an arrow at the current stage; next starts the stage's match through the versus
// screen, back asks whether to quit the tournament.
//
// Each row of tournamentTeamContainer: child 0 the flag, 1 the title, 2 and 3 groups whose
// child 1 is the country's and the skill figure's label, 4 a cover removed once reached.
class TorunamentLevelsMenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Label> matchTitleLabel;
    platform::Ref<platform::GameObject> tournamentTeamContainer;
    platform::Ref<platform::GameObject> arrowPointingCurrentMatch;

    void Start() override;
    void OnDestroy() override;

    void nextButtonClicked();
    void backButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void QuitTournament();

    const platform::MethodTable& methods() const override;
};

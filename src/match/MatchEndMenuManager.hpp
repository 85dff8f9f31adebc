#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"

// The points summary ("SubMenus/MatchSummary"), opened from the round-break dialog when the
// last round has timed out: one row of round points per timed-out round ("f1"), both means,
// names, flags and the result line. A won career level is marked on the level map and
// unlocks the next level as the knock-out summary does. Quit opens the mode's next screen;
// restart plays the match again.
class MatchEndMenuManager : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Label>> playerPointsLabel;
    std::vector<platform::Ref<platform::Label>> AIPointsLabel;
    platform::Ref<platform::Label> totalPlayerPointsLabel;
    platform::Ref<platform::Label> totalAIPointsLabel;
    platform::Ref<platform::Label> ownTeamLabel;
    platform::Ref<platform::Label> otherTeamLabel;
    platform::Ref<platform::Sprite> ownTeamSprite;
    platform::Ref<platform::Sprite> otherTeamSprite;
    std::vector<platform::Ref<platform::GameObject>> Hidelables; // the point rows
    platform::Ref<platform::Label> results;

    void Start() override;
    void restartButtonClicked();
    void QuitMatchButtonClicked();
    void tellFriendButtonClicked() {}

    const platform::MethodTable& methods() const override;
};

#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/ui/Material.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
} // namespace platform

// The versus screen of the quick match ("Menus/VersusMenu"), and the knock-out tournament's
// panel of the versus screen that the modes open: the player's team against the opponent
// team. In a quick match it draws the opponent team with a slot-machine run of 30 flags,
// 0.08 s apart, then pops the name and offers the next button; in the sudden-death and
// world-cup modes it shows the team the mode chose. Start puts the opponent's shorts on and
// loads the match; back returns to the mode's screen (from the sudden-death mode, the
// four-stage bracket tournament).
class VersusMenuListener : public platform::Behaviour {
public:
    platform::Ref<platform::Label> team1Name;
    platform::Ref<platform::Label> team2Name;
    platform::Ref<platform::Sprite> team1Flag;
    platform::Ref<platform::Sprite> team2Flag;
    int randonmAnimationCount = 0;
    platform::AudioClipRef swipeSound;
    platform::Ref<platform::GameObject> nextButton;
    std::shared_ptr<platform::Material> opponentsShortsMaterial;

    // On creation: the draw in a quick match, the mode's opponent in the tournaments, and
    // the player's own team.
    void Awake() override;

    // One step of the draw; schedules the next one by name until the 30th.
    void selectRandomnTeamForQuickMatch();
    void startMatchButtonClicked();
    void backButtonClicked();

    const platform::MethodTable& methods() const override;

    // Number of flags a draw shows and the time between them (scaled seconds).
    static constexpr int kDrawSteps = 30;
    static constexpr float kStepDelay = 0.08f;
};

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Label;
class Slider;
} // namespace platform

// The match-length screen: the rounds (1 to 3) and the seconds per round of the next match
// (GameConstants.totRounds, totTime: kept for the run, not stored), then the match or back
// to the versus screen.
class PlayModeSetting : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> Rounds;       // not used
    platform::Ref<platform::Slider> TimePerRound; // not used
    platform::Ref<platform::Label> roundLabel;
    platform::Ref<platform::Label> timeLabel;

    // Every frame: both labels show the current values.
    void Update() override;

    void RoundIncButtonClicked();
    void RoundDecButtonClicked();
    void TimeIncButtonClicked();
    void TimeDecButtonClicked();
    void PlayButtonClicked();
    void backButtonClicked();

    const platform::MethodTable& methods() const override;
};

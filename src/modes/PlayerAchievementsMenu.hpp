#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/AudioClip.hpp"

namespace platform {
class Label;
class ProgressBar;
} // namespace platform

// The win-rate screen: matches played and won, and a bar that climbs 0.005 a frame up to the
// share of matches won, ticking while it grows. Back returns to the main menu.
class PlayerAchievementsMenu : public platform::Behaviour {
public:
    static constexpr float kStep = 0.005f;

    platform::Ref<platform::Label> totalMatchesWonLabel;
    platform::Ref<platform::Label> totalMatchesPlayedLabel;
    platform::Ref<platform::Label> winRateLabel;
    platform::Ref<platform::Label> percentageSliderLabel;
    platform::Ref<platform::ProgressBar> progressSlider;
    platform::AudioClipRef progressIncreaseSound;
    float winPercentage = 0.0f;
    bool isSoundEnabled = false;

    void Start() override;
    void Update() override;

    void progressBarHelpButton();
    void backButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    void showPercent(int percent);
    bool soundRemoved_ = false;
};

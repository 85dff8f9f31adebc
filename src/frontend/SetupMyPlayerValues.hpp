#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Image;
class Label;
class ProgressBar;
class Text;
} // namespace platform

// The wrestler stats panel of the menu screens: the player's name, stamina, defence and
// strength (the gym values, from the squad's average skill) with bars and numbers, the win
// percentage, and the buttons to the line-up and to the wrestler carousel.
class SetupMyPlayerValues : public platform::Behaviour {
public:
    // The first panel created while none is alive (reads empty once that panel is gone).
    static platform::Ref<SetupMyPlayerValues> share;

    platform::Ref<platform::Label> playerName;   // optional
    platform::Ref<platform::Text> _playerName;   // optional
    platform::Ref<platform::ProgressBar> PlayerStamina;
    platform::Ref<platform::ProgressBar> PlayerDefence;
    platform::Ref<platform::ProgressBar> PlayerStrength;
    platform::Ref<platform::Image> _PlayerStamina;
    platform::Ref<platform::Label> PlayerStaminaVal;
    platform::Ref<platform::Label> PlayerDefenceVal;
    platform::Ref<platform::Label> PlayerStrengthVal;
    platform::Ref<platform::Text> _playerStaminalVal;
    platform::Ref<platform::Text> _playerDefenceVal;
    platform::Ref<platform::Label> percentageSliderLabel;
    platform::Ref<platform::ProgressBar> progressSlider;
    float winPercentage = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadGymValues();
    void UpdateName();
    void playerGymButton();
    void editPlayerButton();

    // The panel the choice screen refreshes, or none (logged): a panel that is gone is
    // replaced by a living one.
    static SetupMyPlayerValues* current(const char* caller);

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void showValues(bool general);
    void showWinPercentage();
};

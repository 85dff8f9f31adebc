#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/DateTime.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The daily challenge panel of the main menu: one extra match a day against a random team.
// It shows "new challenge available" once a day has passed since the last challenge was
// accepted ("PlayDate"), otherwise a countdown with the button greyed and inert; accepting
// stores the time and starts the match through the versus screen.
class DailyChallengeScript : public platform::Behaviour {
public:
    static constexpr const char* kDefaultDate = "01/01/2000 00:00:00";

    // The button: a tap collider (taps reach it only while it is on) and a button colour.
    platform::Ref<platform::GameObject> dailyChallengeButton;
    platform::Ref<platform::Label> remainingTime;
    std::string stringDate;
    std::string stringNextDate;
    platform::DateTime oldDate;
    platform::DateTime nextDate;
    platform::DateTime newDate;
    bool challengeAccepted = false;

    void Awake() override;
    void Start() override;
    // Each frame: the button and the status for the clock now (the label is written only when
    // its text changes).
    void LateUpdate() override;

    void playDailyChallengeButton();
    void resetDailyChallenge();
    void dayCheck();

    const platform::MethodTable& methods() const override;

private:
    void setButton(bool available);
    void showStatus(std::string_view text);

    std::string status_; // the countdown's text, remade each frame
};

#pragma once
#include "platform/core/Engine.hpp"

// On the HUD's team-name labels and its pause button. On an object named "Team1Name" or
// "Team2Name" it writes that team's country into the object's label; its pause button opens
// the pause menu over the match.
class HudScript : public platform::Behaviour {
public:
    void Start() override;
    // Logs "Pause button Clicked", opens the pause menu and hides the joystick.
    void pauseButtonClicked();

    const platform::MethodTable& methods() const override;
};

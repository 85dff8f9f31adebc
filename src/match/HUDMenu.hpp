#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Sprite.hpp"

// The in-match HUD, on the HUD root that the match driver shows, hides and destroys. For now
// it holds what the fight reaches of it: the combo ring that the combo button reads, the
// joystick that the pause and the end of the match hide, and the pin count.
class HUDMenu : public platform::Behaviour {
public:
    static platform::Ref<HUDMenu> Share; // the latest HUD; empty once the HUD is destroyed
    static void resetStatics();

    platform::Ref<platform::Sprite> playerComboCircle;
    platform::Ref<platform::GameObject> joystick;
    // Pin counts started (the count itself comes with the HUD).
    int countdownsStarted = 0;

    void Awake() override;
    void HideJoystick();
    void ShowJoystick();
    // The referee's count after a pin.
    void StartCountdown() { ++countdownsStarted; }
};

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Sprite;
} // namespace platform

// A side panel that slides in from the screen edge when its knob is pressed and pauses the
// game while it is open, then reveals a social-page button (inert) and a rate button (another
// firm's game page). Its own moves run on unscaled time; closing puts back the time scale
// that was in force when it opened. In a scene named "Football_Match" it also hides the
// on-screen joystick while open.
class MoreGamesSlidingMenuManager : public platform::Behaviour {
public:
    platform::Ref<platform::Sprite> knobArrowSprite;
    platform::Ref<platform::GameObject> slidingBackground;
    platform::Ref<platform::GameObject> transparentBackgroudImage;
    platform::Ref<platform::GameObject> facebookButton;
    platform::Ref<platform::GameObject> rateUsButton;
    bool isMenuOpen = false;
    platform::Ref<platform::GameObject> joystick;

    static constexpr float kClosedX = -334.9f;
    static constexpr float kOpenX = 28.18f;

    // On creation: closes at once into the closed pose (animated), buttons hidden.
    void Awake() override;

    void openSlidingMenu(bool animated);
    void closeSlidingMenu(bool animated);
    void knobArrowButtonClicked();
    void displayOtherButtons();
    void facebookButtonClicked() {}
    void rateusButtonClicked();
    // A plain handler of the template (not the engine's destruction callback).
    void onDestroy();

    const platform::MethodTable& methods() const override;

private:
    bool inFootballScene() const;
    void slide(float x, bool animated, bool reveal);
    void showJoystick(bool shown);
    // The time scale in force when the panel opened (kept while it is open).
    float scaleBeforeOpen_ = 1.0f;
};

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class Slider;
} // namespace platform

// The settings pop-up (PrefabsContainer.SettingsMenu), opened over the current screen by the
// main menu, the header bar and the in-match tutorial: it cycles the display language (the
// choice is stored on close), switches the music on and off, sets the music volume, offers
// to replay the tutorial behind a confirm dialog and holds the link buttons. The same
// component sits on each link button, which answer OnClick by the name of their object.
class SettingsMenuListener : public platform::Behaviour {
public:
    platform::Ref<platform::Label> languageLabel;    // not written
    platform::Ref<platform::GameObject> settingBody; // not used
    platform::Ref<platform::GameObject> soundButton; // a sprite and a button
    platform::Ref<platform::Slider> volumeSlider;
    platform::Ref<platform::GameObject> musicTitle;
    platform::Ref<platform::GameObject> soundBGMController;
    int inc = 0;

    // On creation: finds the music and pops the pop-up in.
    void Awake() override;
    // Before the first frame: the stored language, the sound face and the stored volume.
    void Start() override;
    // Every frame: a moved volume slider is applied to the music and stored.
    void Update() override;
    // Drops the tutorial question's handler with the pop-up.
    void OnDestroy() override;

    void langUp();
    void langDown();
    void closeButtonClicked();
    void gameSoundOnOff();
    void OnClick();
    void showTutorialButton();
    void moreGamesButtonClicked();
    // The tutorial question's OK: the tutorial match, once.
    void AlertDialogConfirmButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    void showLanguage();
    void applyVolume(float volume);
    float appliedVolume_ = -1.0f;
    bool tutorialRequested_ = false;
};

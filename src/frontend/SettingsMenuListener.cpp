/*
 * Runs the settings pop-up and, on separate copies of the component, its link buttons. Start loads
 * the stored language, sound state and volume into the widgets, and Update then watches the slider
 * for changes. Language changes are shown at once but stored only by closeButtonClicked, while
 * sound and volume are stored through ControllerScript as they change. The tutorial question goes
 * through the static event of AlertDialogManager, so its handler has to be added and removed in
 * step with this object.
 */
#include "frontend/SettingsMenuListener.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/Host.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
constexpr const char* kOn = "Btn_ON";
constexpr const char* kOff = "Btn_OFF";
// Taken from the table itself, so the wrap-around in langUp and langDown follows when a language
// is added.
constexpr int kLanguages = static_cast<int>(GameConstants::lang.size());

void openLink(const std::string& link, const char* what) {
    if (link.empty()) {
        platform::Log::warning(std::string("No ") + what + " link is configured: nothing to open");
        return;
    }
    platform::Host::openUrl(link);
}

// Flips a sound-style sprite between on and off; returns whether it showed on before.
bool flipSprite(platform::Sprite* sprite) {
    // A missing sprite, or one with any name other than the "on" face, counts as off.
    const bool wasOn = sprite && sprite->spriteName() == kOn;
    if (sprite) sprite->setSpriteName(wasOn ? kOff : kOn);
    return wasOn;
}
} // namespace

void SettingsMenuListener::Awake() {
    soundBGMController = platform::GameObject::findWithTag("BGMController");
    ScreenHandover::popIn(gameObject());
}

void SettingsMenuListener::Start() {
    // A link button's copy has no sound button or slider: nothing of this is its own.
    if (!soundButton && !volumeSlider) return;
    // Later code uses inc as an index into the language table, so it is brought into range here
    // before a button can move it.
    inc = GameConstants::loadMyLanguage();
    if (inc < 0 || inc >= kLanguages) {
        // A stored position past the table (an older or edited store) reads as the nearest end.
        platform::Log::warning("The stored language position " + std::to_string(inc) + " is outside the table");
        // In a table of five, a stored 9 becomes 4 and a stored -2 becomes 0.
        inc = inc < 0 ? 0 : kLanguages - 1;
    }
    if (platform::GameObject* button = soundButton.get()) {
        const char* face = ControllerScript::isSoundOn() ? kOn : kOff;
        if (auto* sprite = button->getComponent<platform::Sprite>()) sprite->setSpriteName(face);
        // The button keeps a normal sprite of its own; it gets the same face so that the two do
        // not disagree.
        if (auto* widget = button->getComponent<platform::Button>()) widget->setNormalSprite(face);
    }
    if (platform::Slider* slider = volumeSlider.get()) {
        slider->setValueSilently(ControllerScript::getVolume());
        // Read back from the slider and not from the store, so that Update sees no difference
        // until the player moves it, even if the slider adjusted the value.
        appliedVolume_ = slider->value();
        if (platform::GameObject* music = soundBGMController.get()) {
            if (auto* source = music->getComponent<platform::AudioSource>()) source->setVolume(slider->value());
        }
    }
    musicTitle = platform::GameObject::findWithTag("music");
}

void SettingsMenuListener::Update() {
    platform::Slider* slider = volumeSlider.get();
    // Exact comparison of floats is fine here, as appliedVolume_ is a copy of an earlier slider
    // value and not a computed one.
    if (!slider || slider->value() == appliedVolume_) return;
    applyVolume(slider->value());
}

// The whole slider is live: every new position is stored and heard at once.
void SettingsMenuListener::applyVolume(float volume) {
    appliedVolume_ = volume;
    ControllerScript::setVolume(volume);
    // Searched for again on each change, so the music object present now is used and not the one
    // found in Awake.
    if (platform::GameObject* music = platform::GameObject::findWithTag("BGMController")) {
        if (auto* source = music->getComponent<platform::AudioSource>()) source->setVolume(volume);
    }
}

void SettingsMenuListener::OnDestroy() {
    // The event is static and outlives the pop-up; a handler left behind would be called on a
    // destroyed object.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
}

void SettingsMenuListener::showLanguage() {
    platform::Localization::setLanguage(GameConstants::lang[static_cast<std::size_t>(inc)]);
}

void SettingsMenuListener::langUp() {
    // Wraps at the end: with five languages, 4 goes to 0, and langDown takes 0 back to 4.
    inc = inc >= kLanguages - 1 ? 0 : inc + 1;
    showLanguage();
}

void SettingsMenuListener::langDown() {
    inc = inc < 1 ? kLanguages - 1 : inc - 1;
    showLanguage();
}

void SettingsMenuListener::closeButtonClicked() {
    // The only place where the language position is stored; closing the pop-up any other way keeps
    // the old choice for next time.
    GameConstants::saveMyLanguage(inc);
    ScreenHandover::closeRoot(*this);
}

void SettingsMenuListener::gameSoundOnOff() {
    platform::GameObject* button = soundButton.get();
    if (!button) {
        platform::Log::warning("SettingsMenuListener on " + name() + " has no sound button");
        return;
    }
    // The sprite is flipped first and its former state then drives both the button face and the
    // stored setting, so all three change together.
    const bool wasOn = flipSprite(button->getComponent<platform::Sprite>());
    if (auto* widget = button->getComponent<platform::Button>()) widget->setNormalSprite(wasOn ? kOff : kOn);
    ControllerScript::toggleSoundOnOff(!wasOn);
}

void SettingsMenuListener::OnClick() {
    // The name of the object selects the action, so renaming a button silently disconnects it;
    // unknown names do nothing.
    const std::string& button = gameObject()->name();
    if (button == "FacebookButton") {
        openLink(GameConstants::shareFacebook(), "social page");
    } else if (button == "RateUsButton") {
        openLink(GameConstants::ratepopubUrl(), "rating");
    } else if (button == "MusicButton") {
        const bool wasOn = flipSprite(gameObject()->getComponent<platform::Sprite>());
        ControllerScript::toggleSoundOnOff(!wasOn);
    } else if (button == "FacebookShareButton") {
        const bool wasOn = flipSprite(gameObject()->getComponent<platform::Sprite>());
        ControllerScript::toggleFacebookSharingOnOff(wasOn ? 0 : 1);
    }
}

void SettingsMenuListener::showTutorialButton() {
    // One question at a time: a second press does not add a second answer.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
    // The dialog's text and options are static and have to be set before it is created.
    AlertDialogManager::descriptionText = "need more training?";
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = false;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the settings' tutorial question")) {
        platform::instantiate(prefabs->AlertDialogue);
    }
}

void SettingsMenuListener::AlertDialogConfirmButtonClicked() {
    // Removed first, so a later confirmation of some other dialog does not start the tutorial; the
    // flag below also stops a second start from this pop-up.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
    if (tutorialRequested_) return;
    tutorialRequested_ = true;
    ControllerScript::displayTutorial();
}

void SettingsMenuListener::moreGamesButtonClicked() {
    // The state is changed only while a UI is present; otherwise the press has no effect.
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnMoreGames;
}

const platform::MethodTable& SettingsMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<SettingsMenuListener>({
        {"langUp", &SettingsMenuListener::langUp},
        {"langDown", &SettingsMenuListener::langDown},
        {"closeButtonClicked", &SettingsMenuListener::closeButtonClicked},
        {"gameSoundOnOff", &SettingsMenuListener::gameSoundOnOff},
        {"OnClick", &SettingsMenuListener::OnClick},
        {"showTutorialButton", &SettingsMenuListener::showTutorialButton},
        {"moreGamesButtonClicked", &SettingsMenuListener::moreGamesButtonClicked},
        {"AlertDialogConfirmButtonClicked", &SettingsMenuListener::AlertDialogConfirmButtonClicked},
    });
    return table;
}

/*
 * Asks whether to reset the tournament once the cup is lost. Start replaces whatever text Awake
 * put on the label, and the two buttons, bound by name, differ only in what happens to the cup:
 * one resets its values, the other stores them. Both then select the career menu, load the main
 * menu scene and close the dialog, in that order.
 */
#include "modes/wcLossMenuListener.hpp"

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

std::string wcLossMenuListener::descriptionText;
bool wcLossMenuListener::enableCloseButton = false;
platform::Event<> wcLossMenuListener::AlertDialogConfirmButtonClicked;
platform::Event<> wcLossMenuListener::AlertDialogCancelButtonClicked;

void wcLossMenuListener::resetStatics() {
    descriptionText.clear();
    enableCloseButton = false;
    AlertDialogConfirmButtonClicked.clear();
    AlertDialogCancelButtonClicked.clear();
}

namespace {
// Registers the reset during static initialisation; the value itself is not read.
const bool registered = platform::Statics::add(&wcLossMenuListener::resetStatics);
} // namespace

void wcLossMenuListener::Awake() {
    if (platform::Label* label = descriptionLabel.get()) label->setText(descriptionText);
    if (platform::GameObject* body = alertBoxBody.get()) {
        platform::Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"ignoretimescale", true}});
    }
}

void wcLossMenuListener::Start() {
    const std::string text = "you loss the worldcup. reset tournament ?";
    if (platform::Label* label = descriptionLabel.get()) {
        label->setText(text);
        // The English sentence doubles as the localization key, so changing its wording also
        // changes the key that translations are looked up by. The reload comes after the key is
        // set, so that it can take the new key into account.
        label->setKey(text);
        platform::Localization::reload();
    }
}

void wcLossMenuListener::okButtonClicked() {
    // Runs before the scene load, so that the menu starts from the reset values.
    GameConstants::wcQuitAndResetStaticVariables();
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    ControllerScript::LoadMainMenuScene();
    destory();
}

void wcLossMenuListener::closeButtonClicked() {
    platform::Log::debug("cancel button click");
    // Stores the cup as it stands, so that closing the dialog keeps it.
    GameConstants::wcSavetournamentStaticVariablesValue();
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    ControllerScript::LoadMainMenuScene();
    destory();
}

void wcLossMenuListener::destory() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& wcLossMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<wcLossMenuListener>({
        {"okButtonClicked", &wcLossMenuListener::okButtonClicked},
        {"closeButtonClicked", &wcLossMenuListener::closeButtonClicked},
        {"destory", &wcLossMenuListener::destory},
    });
    return table;
}

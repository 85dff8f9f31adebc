/*
 * Shows the result of a finished cup and leads the player out of it. Whether the player won rests
 * on one comparison, the winning team's name against the player's own country, and the text, the
 * amount and the OK button all follow from it. Awake shows the shared description and starts the
 * pop-in, then Start writes the result over it. Both buttons store the cup before they close the
 * dialog.
 */
#include "modes/wcFinalDialogue.hpp"

#include "frontend/MenuManager.hpp"
#include "match/CountingLabelScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

std::string wcFinalDialogue::descriptionText;
bool wcFinalDialogue::enableCloseButton = false;
platform::Event<> wcFinalDialogue::AlertDialogConfirmButtonClicked;
platform::Event<> wcFinalDialogue::AlertDialogCancelButtonClicked;

void wcFinalDialogue::resetStatics() {
    descriptionText.clear();
    enableCloseButton = false;
    AlertDialogConfirmButtonClicked.clear();
    AlertDialogCancelButtonClicked.clear();
}

namespace {
const bool registered = platform::Statics::add(&wcFinalDialogue::resetStatics);

// Compares names, so winningTeam must hold the final's winner and mySelectedTeam the player's team
// before anything here asks.
bool wonTheCup() {
    return ControllerScript::winningTeam == ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam);
}
} // namespace

// The world cup's dialogs pop in with the tween library's own ease, on unscaled time.
void wcFinalDialogue::Awake() {
    if (platform::Label* label = descriptionLabel.get()) label->setText(descriptionText);
    if (platform::GameObject* body = alertBoxBody.get()) {
        platform::Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"ignoretimescale", true}});
    }
}

// Reads the winner at each call and pays nothing itself: called before the final's winner is set,
// it would answer for the earlier winner.
int wcFinalDialogue::prize() { return wonTheCup() ? GameConstants::coinsToWinCup : GameConstants::coinsToLooseCup; }

void wcFinalDialogue::Start() {
    const bool won = wonTheCup();
    const std::string text = won ? "congratulations!!! you win the worldcup" : "you are knocked out !!!";
    const int paid = prize();
    if (platform::Label* label = coinLabel.get()) {
        label->setText(std::to_string(paid));
        // A counting label gets the same end value, so that its count ends on the prize shown and
        // not on a value of its own.
        if (auto* count = label->gameObject()->getComponent<CountingLabelScript>()) count->endingValue = paid;
    }
    if (platform::Label* label = descriptionLabel.get()) {
        label->setText(text);
        label->setKey(text);
        platform::Localization::reload();
    }
}

void wcFinalDialogue::closeButtonClicked() {
    GameConstants::wcSavetournamentStaticVariablesValue();
    // The state is set before the scene loads, so that the career menu is already chosen when the
    // menu scene starts.
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    ControllerScript::LoadMainMenuScene();
    destory();
}

// Over the victory scene OK only closes the dialog; after a lost final the dialog stands in
// the match scene with nothing beneath it, so OK leads on to the career hub.
void wcFinalDialogue::okButtonClicked() {
    GameConstants::wcSavetournamentStaticVariablesValue();
    if (!wonTheCup()) {
        MenuManager::state = MenuManager::MenuState::CAREER_MENU;
        ControllerScript::LoadMainMenuScene();
    }
    destory();
}

void wcFinalDialogue::destory() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& wcFinalDialogue::methods() const {
    static const auto table = platform::MethodTable::of<wcFinalDialogue>({
        {"closeButtonClicked", &wcFinalDialogue::closeButtonClicked},
        {"okButtonClicked", &wcFinalDialogue::okButtonClicked},
        {"destory", &wcFinalDialogue::destory},
    });
    return table;
}

/*
 * Tells the player how the sudden-death ladder ended and shows the prize, without paying anything
 * itself. Awake fills in the static text and starts the opening animation, then Start reloads the
 * ladder from the store and replaces that text with the outcome. Both buttons save the ladder,
 * select its menu state and close the dialog; they differ in whether the menu scene is loaded.
 */
#include "modes/koFinalDialogueListener.hpp"

#include "frontend/MenuManager.hpp"
#include "match/CountingLabelScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

std::string koFinalDialogueListener::descriptionText;
koFinalDialogueListener::OnClickEvent koFinalDialogueListener::AlertDialogConfirmButtonClicked;
koFinalDialogueListener::OnClickEvent koFinalDialogueListener::AlertDialogCancelButtonClicked;

// Clearing the events drops their subscribers along with the text, so no handler from before the
// reset is left in them.
void koFinalDialogueListener::resetStatics() {
    descriptionText.clear();
    AlertDialogConfirmButtonClicked.clear();
    AlertDialogCancelButtonClicked.clear();
}

namespace {
const bool registered = platform::Statics::add(&koFinalDialogueListener::resetStatics);
} // namespace

void koFinalDialogueListener::Awake() {
    if (platform::Label* label = descriptionLabel.get()) label->setText(descriptionText);
    if (platform::GameObject* body = alertBoxBody.get()) {
        // The box grows from nothing to its own size in 0.6 seconds. Ignoring the time scale lets
        // it open even while game time is stopped at 0.
        platform::Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"ignoretimescale", true}});
    }
}

// The prize of a ladder that stands won (eight wins, the run alive) is shown here; it was
// paid with the eighth win, in that match's one save, so a kill before this dialog cannot
// lose it and the dialog cannot pay it twice.
void koFinalDialogueListener::Start() {
    // The ladder is loaded first so that the test below judges the saved result. With eight
    // matches a won ladder reads as number 9 with the flag at 1; any other pair shows a prize of 0
    // and the knocked-out text.
    GameConstants::LoadSuddenDeathTournament();
    const bool ladderWon = GameConstants::isSuddenMatchWinner == 1 &&
                           GameConstants::suddenDeathMatchNumber == GameConstants::suddenDeathTotalMatches + 1;
    const int prize = ladderWon ? GameConstants::coinsToWinSuddenDeathTournament : 0;
    const std::string text = ladderWon ? "congratulations!!! you win the knockout tournament" : "you are knocked out !!!";
    if (platform::Label* label = coinLabel.get()) {
        label->setText(std::to_string(prize));
        if (auto* counter = label->gameObject()->getComponent<CountingLabelScript>()) counter->endingValue = prize;
    }
    if (platform::Label* label = descriptionLabel.get()) {
        label->setKey(text);
    } else {
        platform::Log::warning("koFinalDialogueListener on " + name() + " has no description label");
    }
    // Runs after setKey, so the reload already finds the key chosen for this outcome.
    platform::Localization::reload();
}

// Loads no scene: the menu state is only set, for whichever menu reads it next.
void koFinalDialogueListener::okButtonClicked() {
    platform::Log::info("ok button taped on alertbox");
    GameConstants::saveSuddenDeathTournament();
    MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
    ScreenHandover::closeRoot(*this);
}

void koFinalDialogueListener::closeButtonClicked() {
    platform::Log::info("cancel button click");
    GameConstants::saveSuddenDeathTournament();
    MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
    ControllerScript::LoadMainMenuScene();
    ScreenHandover::closeRoot(*this);
}

void koFinalDialogueListener::destory() { ScreenHandover::closeRoot(*this); }

const platform::MethodTable& koFinalDialogueListener::methods() const {
    static const auto table = platform::MethodTable::of<koFinalDialogueListener>({
        {"okButtonClicked", &koFinalDialogueListener::okButtonClicked},
        {"closeButtonClicked", &koFinalDialogueListener::closeButtonClicked},
        {"destory", &koFinalDialogueListener::destory},
    });
    return table;
}

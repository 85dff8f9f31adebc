/*
 * Draws the ladder from the stored match number and survival flag, and decides from the same
 * values what the next button does. Start loads the progress, unlocks slots, fills in names and
 * derives ControllerScript::team2, the opponent still to beat. Later nextButtonClicked reads team2
 * and the flag again: it opens the versus screen while the run goes on, and otherwise asks for a
 * reset. Confirming that dialog comes back through the shared AlertDialogManager event, which
 * clears the run and reloads the menu scene.
 */
#include "modes/SuddenDeathTournamentScript.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
// Gives null both for an index outside the list and for an empty reference, so callers need one
// test and lists shorter than kSlots are allowed.
template <class T> T* entry(const std::vector<platform::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

// Hands the text over as a localization key, unlike setText, which is used for plain figures.
void showKeyed(platform::Label* label, const std::string& text) {
    if (label) label->setKey(text);
}
} // namespace

void SuddenDeathTournamentScript::Start() {
    if (platform::GameObject* trophy = cup.get()) trophy->setActive(false);
    // Must come before the match number is read below, since everything drawn here depends on it.
    GameConstants::LoadSuddenDeathTournament();
    const int n = GameConstants::suddenDeathMatchNumber;
    const int total = GameConstants::suddenDeathTotalMatches;
    if (n <= total) {
        // Match n unlocks slots 0 to n - 1: for match 3 these are slots 0, 1 and 2, the last being
        // the current one.
        for (int i = 0; i < n; ++i) {
            if (platform::GameObject* lock = entry(locked, i)) lock->setActive(false);
        }
        platform::Sprite* flag = entry(flags, n - 1);
        // A missing flag or a flag without children leaves this null, and the pulse is skipped.
        platform::Transform* highlight = flag && flag->transform()->childCount() > 0 ? flag->transform()->child(0) : nullptr;
        if (highlight) {
            platform::Tween::scaleTo(highlight->gameObject(), {{"x", 1.05}, {"y", 1.05}, {"z", 1.0}, {"time", 0.6},
                                                              {"easetype", "linear"}, {"looptype", "pingPong"},
                                                              {"ignoretimescale", true}});
            if (auto* sprite = highlight->gameObject()->getComponent<platform::Sprite>()) {
                sprite->setColor(platform::Color::yellow());
            }
        } else if (n >= 1) {
            platform::Log::warning("SuddenDeathTournamentScript on " + name() + " has no highlight for slot " +
                                   std::to_string(n - 1));
        }
    } else {
        // Past the last match there is no current slot to pulse; every slot is simply unlocked.
        for (int i = 0; i < kSlots; ++i) {
            if (platform::GameObject* lock = entry(locked, i)) lock->setActive(false);
        }
    }
    // Slots run against the team numbers: team 8 fills slot 0 and team 1 fills slot 7.
    for (int team = kSlots; team >= 1; --team) {
        const int slot = kSlots - team;
        if (platform::Sprite* flag = entry(flags, slot)) flag->setSpriteName(ControllerScript::getTeamNameInt(team));
        showKeyed(entry(playerNames, slot), ControllerScript::getWrestlerNameInt(team));
    }
    // With a total of 8, match 3 gives team 6, the team shown in slot 2. After the eighth win the
    // match number is 9 and the result is 0, which stands for nobody left to beat.
    ControllerScript::team2 = total - n + 1;
    GameConstants::isSuddenMatchWinner = GameConstants::storedInRange("isSuddenMatchWinner", 1, 0, 1);
    const bool alive = GameConstants::isSuddenMatchWinner == 1;
    if (ControllerScript::team2 == 0 && alive) {
        showKeyed(message.get(), "congratulations!!! you win the tournament.");
        if (platform::GameObject* trophy = cup.get()) trophy->setActive(true);
    } else if (ControllerScript::team2 > 0 && alive) {
        showKeyed(message.get(), "knockout all teams.");
    } else {
        showKeyed(message.get(), "you are knocked out !!!");
    }
    // Placed after the last setKey call, so the new keys are in place when the texts are reloaded.
    platform::Localization::reload();
    // The current match is not yet won, hence one less than its number.
    if (platform::Label* label = totalKOTeamsLabel.get()) label->setText(std::to_string(n - 1));
}

void SuddenDeathTournamentScript::OnDestroy() {
    // The event outlives this screen, so a subscription must not stay behind when the object goes.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked);
}

void SuddenDeathTournamentScript::askReset(const char* text, bool fromRegistry) {
    // Removing before adding keeps one subscription however often the dialog is asked for;
    // otherwise one confirmation could run the reset several times.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked);
    // The dialog's settings are shared statics, so they are filled in before the dialog is
    // created.
    AlertDialogManager::descriptionText = text;
    AlertDialogManager::shouldShowCoinWidget = false;
    AlertDialogManager::enableCloseButton = true;
    if (!fromRegistry) {
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/AlertDialog"));
    } else if (PrefabsContainer* prefabs = PrefabsContainer::registry("the ladder's reset dialog")) {
        platform::instantiate(prefabs->AlertDialogue);
    }
}

void SuddenDeathTournamentScript::nextButtonClicked() {
    const bool alive = GameConstants::isSuddenMatchWinner == 1;
    if (alive && ControllerScript::team2 > 0) {
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the ladder's versus screen")) {
            platform::instantiate(prefabs->VersusMenuPrefab);
        }
        ScreenHandover::closeRoot(*this);
    } else if (!alive) {
        // Neither reset branch closes the ladder: it stays up under the dialog, ready to receive
        // the confirmation.
        askReset("tournament lost. Reset current data?", false);
    } else {
        askReset("current tournament will be reset?", true);
    }
}

void SuddenDeathTournamentScript::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    platform::instantiate(platform::Resources::loadTemplate("Menus/CareerMenu"));
    ScreenHandover::closeRoot(*this);
}

void SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    // Clears the run before the scene load, so the menu scene starts from the reset values.
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
    restartSuddenDeathTournament();
}

void SuddenDeathTournamentScript::restartSuddenDeathTournament() {
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    ControllerScript::LoadMainMenuScene();
    // Other screens use the same confirm event, and their dialogs must not trigger this reset.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked);
}

const platform::MethodTable& SuddenDeathTournamentScript::methods() const {
    static const auto table = platform::MethodTable::of<SuddenDeathTournamentScript>({
        {"nextButtonClicked", &SuddenDeathTournamentScript::nextButtonClicked},
        {"backButtonClicked", &SuddenDeathTournamentScript::backButtonClicked},
        {"AlertDialogConfirmButtonClicked", &SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked},
        {"restartSuddenDeathTournament", &SuddenDeathTournamentScript::restartSuddenDeathTournament},
    });
    return table;
}

/*
 * Presents the result of a tournament match and the ways on from it. Start compares the winner
 * with the player's team and keeps the next-match button only if the player won and a stage
 * remains. The buttons restart the match, move on to the versus screen or quit, the last either
 * directly or after a confirmation through the shared AlertDialogManager event. Each of these
 * handlers puts the time scale back to 1 first.
 */
#include "modes/TournamentMatchEndMenuManager.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"
#include "state/GameStatsScript.hpp"

namespace {
// The country name serves both as the label's text and as the flag's sprite name, so the flag
// sprites must be named exactly like the countries.
void showTeam(const platform::Ref<platform::Label>& label, const platform::Ref<platform::Sprite>& flag, int team) {
    const std::string country = ControllerScript::getTeamNameInt(team);
    if (platform::Label* l = label.get()) l->setText(country);
    if (platform::Sprite* s = flag.get()) s->setSpriteName(country);
}
} // namespace

void TournamentMatchEndMenuManager::Start() {
    // winningTeam holds a country name rather than a team number, so the player's number is
    // translated before the comparison.
    isPlayerWonMatch = ControllerScript::winningTeam == ControllerScript::getTeamNameInt(ControllerScript::team1);
    const int stage = GameModeManager::tournamentMatchNumber;
    const int total = GameModeManager::tournamentTotalMatches;
    if (platform::Label* title = menuTitleLabel.get()) title->setText(GameModeManager::tournamentMatchTitle(stage));
    platform::Log::info(std::to_string(stage) + " " + std::to_string(total));
    // Stages count from 0: with 4 stages, stage 3 is the last, and 4 equals 3 + 1, so there is no
    // next match even after a win.
    if (total != stage + 1 && isPlayerWonMatch) {
        platform::GameObject* next = nextMatchButton.get();
        platform::Transform* face = next ? next->transform()->child(0) : nullptr;
        // The button's first child is what moves; a button without it stays usable and just lacks
        // the animation.
        if (face) {
            platform::Tween::moveFrom(face->gameObject(), {{"y", 81}, {"islocal", true}, {"time", 1}, {"looptype", "loop"}});
        }
    } else if (nextMatchButton) {
        // After a defeat or the final stage the button is removed altogether, so
        // nextMatchButtonClicked cannot be reached through it.
        platform::destroy(nextMatchButton);
    }
    showTeam(team1Label, team1Sprite, ControllerScript::team1);
    showTeam(team2Label, team2Sprite, ControllerScript::team2);
    if (platform::Label* goals = goalsLabel.get()) {
        // The player's own goals come first, matching team1 and team2 above.
        goals->setText(std::to_string(GameStatsScript::ownTeamGoals) + " - " + std::to_string(GameStatsScript::otherTeamGoals));
    }
}

void TournamentMatchEndMenuManager::OnDestroy() {
    platform::Log::info("Removed From Listener");
    // The confirm event is shared by several screens, so a subscription left behind would let
    // another dialog's confirmation call into this one.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked);
}

void TournamentMatchEndMenuManager::restartButtonClicked() {
    // The time scale is global, so whatever the match left there would otherwise carry over into
    // the reloaded scene.
    platform::Time::setTimeScale(1.0f);
    ControllerScript::LoadGamePlayScene();
}

void TournamentMatchEndMenuManager::nextMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    // The router is set before the load, so the menu scene can go to the versus screen instead of
    // the main menu.
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    platform::SceneManager::loadScene("MainMenuScene");
}

void TournamentMatchEndMenuManager::QuitMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    if (GameConstants::suddenDeathTotalMatches == GameConstants::suddenDeathMatchNumber + 1) {
        QuitTournament();
        return;
    }
    // Removed first so that several presses leave a single subscription and one confirmation quits
    // once.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked);
    // Filled in before the dialog is created below, as the dialog takes its settings from these
    // statics.
    AlertDialogManager::descriptionText = "quit tournament?";
    AlertDialogManager::enableCloseButton = true;
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/AlertDialog"));
}

void TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    QuitTournament();
}

void TournamentMatchEndMenuManager::QuitTournament() {
    // Repeated here because this method is also in the method table and can be called without
    // QuitMatchButtonClicked having run.
    platform::Time::setTimeScale(1.0f);
    // Quitting leads to the main menu, unlike the next-match path, although both load the same
    // scene.
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    GameConstants::SuddenDeathQuitAndResetStaticVariables();
    platform::SceneManager::loadScene("MainMenuScene");
}

void TournamentMatchEndMenuManager::tellFriendButtonClicked() {}

const platform::MethodTable& TournamentMatchEndMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<TournamentMatchEndMenuManager>({
        {"restartButtonClicked", &TournamentMatchEndMenuManager::restartButtonClicked},
        {"nextMatchButtonClicked", &TournamentMatchEndMenuManager::nextMatchButtonClicked},
        {"QuitMatchButtonClicked", &TournamentMatchEndMenuManager::QuitMatchButtonClicked},
        {"AlertDialogConfirmButtonClicked", &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked},
        {"QuitTournament", &TournamentMatchEndMenuManager::QuitTournament},
        {"tellFriendButtonClicked", &TournamentMatchEndMenuManager::tellFriendButtonClicked},
    });
    return table;
}

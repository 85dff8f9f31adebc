/*
 * Shows the bracket's stages from the state kept in GameModeManager and starts or abandons the
 * run. Start draws the opponents if a new run has none, then fills the rows, hiding the details of
 * stages not yet reached. The next button turns the current stage's country into a team number in
 * ControllerScript::team2 for the versus screen. The back button only opens a confirmation;
 * QuitTournament does the leaving once the shared dialog event reports a yes.
 */
#include "modes/TorunamentLevelsMenuManager.hpp"

#include <algorithm>
#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameModeManager.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
// Passes a null parent through, so nested calls can walk down a row without a test at each level;
// the setters below accept the null at the end.
platform::Transform* childOf(platform::Transform* t, int index) { return t ? t->child(index) : nullptr; }

// Null when the transform is missing or its object has no component of the wanted type.
template <class T> T* part(platform::Transform* t) { return t ? t->gameObject()->getComponent<T>() : nullptr; }

void setLabel(platform::Transform* t, const std::string& text) {
    if (auto* label = part<platform::Label>(t)) label->setText(text);
}

// The team number (1 to 30) of a country name, 0 for a name outside the table.
int teamNumberOf(const std::string& country) {
    // Held in a local so that begin and end belong to the same container. The position found is
    // zero-based and team numbers start at 1, so the country at index 4 gives 5.
    const auto teams = ControllerScript::getArrayOfTeams();
    const auto it = std::find(teams.begin(), teams.end(), country);
    return it == teams.end() ? 0 : static_cast<int>(it - teams.begin()) + 1;
}
} // namespace

void TorunamentLevelsMenuManager::Start() {
    const int stage = GameModeManager::tournamentMatchNumber;
    // Both conditions matter: opponents already drawn are kept when the screen is opened again,
    // and a run past its first stage is never redrawn here.
    if (stage == 0 && GameModeManager::tornamentPlayingTeams.empty()) GameModeManager::tournamentRandomTeamSelection();
    if (platform::Label* title = matchTitleLabel.get()) {
        title->setText(GameModeManager::tournamentMatchTitle(stage));
        platform::Tween::scaleFrom(title->gameObject(), {{"x", 2}, {"y", 2}, {"islocal", true}, {"time", 0.7},
                                                         {"easetype", "easeOutBounce"}});
    }
    platform::Transform* rows = tournamentTeamContainer ? tournamentTeamContainer->transform() : nullptr;
    // The title is already set by now; without the container there are no rows to fill and no flag
    // for the arrow, so the method ends.
    if (!rows) {
        platform::Log::warning("TorunamentLevelsMenuManager on " + name() + " has no stage rows");
        return;
    }
    const auto& teams = GameModeManager::tornamentPlayingTeams;
    platform::Transform* currentFlag = nullptr;
    for (int i = 0; i < GameModeManager::tournamentTotalMatches; ++i) {
        platform::Transform* row = rows->child(i);
        if (!row) {
            platform::Log::warning("TorunamentLevelsMenuManager on " + name() + " has no row for stage " + std::to_string(i));
            // One missing row does not stop the others from being filled.
            continue;
        }
        // A stage beyond the drawn list gets an empty country instead of an access outside the
        // vector.
        const std::string country = i < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(i)] : "";
        // The flag and the title are set for every row found, reached or not; only the name and
        // skill figures below depend on the stage.
        if (auto* flag = part<platform::Sprite>(childOf(row, 0))) flag->setSpriteName(country);
        setLabel(childOf(row, 1), GameModeManager::tournamentMatchTitle(i));
        platform::Transform* nameLabel = childOf(childOf(row, 2), 1);
        platform::Transform* skillLabel = childOf(childOf(row, 3), 1);
        // At stage 1, rows 0 and 1 go on to show their details, while rows 2 and 3 get dashes and
        // keep their cover.
        if (i > stage) {
            setLabel(nameLabel, "---");
            setLabel(skillLabel, "---");
            continue;
        }
        if (platform::Transform* cover = childOf(row, 4)) platform::destroy(cover->gameObject());
        setLabel(nameLabel, country);
        setLabel(skillLabel, GameModeManager::tournamentTeamsSkillLevelPercentage(i));
        // Remembered for the arrow, which is placed after the loop; it stays null if the current
        // row or its flag is missing.
        if (i == stage) currentFlag = childOf(row, 0);
    }
    if (platform::GameObject* arrow = arrowPointingCurrentMatch.get(); arrow && currentFlag) {
        platform::Vector3 at = currentFlag->position();
        // Moves the arrow to the left of the flag: a flag at x = 1.0 puts it at 0.72.
        at.x -= 0.28f;
        arrow->transform()->setPosition(at);
        platform::Tween::scaleFrom(arrow, {{"x", 0.5}, {"y", 0.5}, {"z", 0.5}, {"islocal", true}, {"time", 0.6},
                                           {"looptype", "loop"}});
    }
}

void TorunamentLevelsMenuManager::OnDestroy() {
    platform::Log::info("Removed From Listener");
    // Covers the case where the screen goes away while still subscribed, for instance after the
    // quit dialog was opened and dismissed.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked);
}

// The stage's opponent is the team of the stage's drawn country, so the versus screen and
// the match meet a real team rather than the stage number.
void TorunamentLevelsMenuManager::nextButtonClicked() {
    const auto& teams = GameModeManager::tornamentPlayingTeams;
    const int stage = GameModeManager::tournamentMatchNumber;
    if (stage >= 0 && stage < static_cast<int>(teams.size())) {
        // Set before the versus screen is created, so that screen finds the opponent in place.
        ControllerScript::team2 = teamNumberOf(teams[static_cast<std::size_t>(stage)]);
    } else {
        platform::Log::warning("The bracket tournament has no opponent for stage " + std::to_string(stage));
    }
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the bracket's versus screen")) {
        platform::instantiate(prefabs->VersusMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

void TorunamentLevelsMenuManager::backButtonClicked() {
    // Pressing back repeatedly must not stack up handlers, since each would run QuitTournament on
    // one confirmation.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked);
    // These statics are shared by all dialogs, so each caller sets them again before opening one;
    // the coin widget is switched off here explicitly.
    AlertDialogManager::descriptionText = "are you sure you want to quit tournament ?";
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = false;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the bracket's quit dialog")) {
        platform::instantiate(prefabs->AlertDialogue);
    }
}

void TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    QuitTournament();
}

void TorunamentLevelsMenuManager::QuitTournament() {
    // The reset comes before the next screen is created, so that screen meets the cleared
    // tournament.
    GameModeManager::tournamentQuitAndResetStaticVariables();
    // The team selection is not built in every version of the menus: the career hub, where
    // the tournaments start, stands in so the player is never left without a screen.
    if (platform::Resources::has<platform::Template>("Menus/TeamSelectMenu")) {
        platform::instantiate(platform::Resources::loadTemplate("Menus/TeamSelectMenu"));
    } else {
        platform::Log::warning("The screen \"Menus/TeamSelectMenu\" is not built: the career hub opens instead");
        MenuManager::state = MenuManager::MenuState::CAREER_MENU;
        platform::instantiate(platform::Resources::loadTemplate("Menus/CareerMenu"));
    }
    // Last in both branches, as it takes down the screen this component belongs to.
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& TorunamentLevelsMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<TorunamentLevelsMenuManager>({
        {"nextButtonClicked", &TorunamentLevelsMenuManager::nextButtonClicked},
        {"backButtonClicked", &TorunamentLevelsMenuManager::backButtonClicked},
        {"AlertDialogConfirmButtonClicked", &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked},
        {"QuitTournament", &TorunamentLevelsMenuManager::QuitTournament},
    });
    return table;
}

/*
 * Runs the group stage from one shared table of eight teams in GameConstants. Start builds or
 * loads that table, splits it into two groups of four, sorts them by points and draws group A.
 * Drawing also fills a1 to b2, from which the next button decides whether the player goes on, so
 * both groups must be drawn before that choice. With fewer than three matches counted the button
 * picks an opponent; from three on it leads to the knock-outs or the loss menu. Dialog answers
 * come back through a static event, whose handlers OnDestroy removes.
 */
#include "modes/wcGroupStage.hpp"

#include <algorithm>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

std::string wcGroupStage::a1, wcGroupStage::a2, wcGroupStage::b1, wcGroupStage::b2;
std::string wcGroupStage::a1PlayerName, wcGroupStage::a2PlayerName, wcGroupStage::b1PlayerName,
    wcGroupStage::b2PlayerName;

void wcGroupStage::resetStatics() {
    for (std::string* s : {&a1, &a2, &b1, &b2, &a1PlayerName, &a2PlayerName, &b1PlayerName, &b2PlayerName}) {
        s->clear();
    }
}

namespace {
const bool registered = platform::Statics::add(&wcGroupStage::resetStatics);

void setActive(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.get()) o->setActive(on);
}

// Creates the screen registered under the path (a missing one is logged by the platform).
void openScreen(const char* path) { platform::instantiate(platform::Resources::loadTemplate(path)); }

void show(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (platform::Label* l = label.get()) l->setText(text);
}
} // namespace

int wcGroupStage::sortPlayerStatsSpeed(const tournamentTeam& a, const tournamentTeam& b) {
    if (a.pointss < b.pointss) return 1;
    if (a.pointss > b.pointss) return -1;
    return 0;
}

std::string wcGroupStage::ownCountry() const { return ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam); }

void wcGroupStage::Awake() { setActive(groupBButtonPressedState, false); }

void wcGroupStage::Start() {
    resetCount = 0;
    show(resetCounter, "Reset All");
    GameConstants::loadMySelectedTeam();
    GameConstants::wcLoadWinningTeam();
    ControllerScript::team1 = GameConstants::mySelectedTeam;
    ControllerScript::myPlayerName = GameConstants::getPlayerName();
    PlayerNamesArray = ControllerScript::getArrayOfPlayerNames();
    teamNamesArray = ControllerScript::getArrayOfPlayingTeams();
    buildCandidates();
    loadOrBuildTable();

    tournament1 = {};
    tournament2 = {};
    // The split goes by position: records 0 to 3 are group A and 4 to 7 group B. A new table has
    // the player's country as record 0, which puts it in group A.
    tournament1.intialized(GameConstants::wcPlayingTeams, 0, 3);
    tournament2.intialized(GameConstants::wcPlayingTeams, 4, 7);
    // Only the groups' own lists are sorted. wcPlayingTeams keeps its order, because the split by
    // position above would otherwise mix the groups at the next opening.
    if (GameConstants::wcMatchNumber >= 1) {
        // Stable: teams level on points keep their table order.
        auto byPoints = [](const std::shared_ptr<tournamentTeam>& x, const std::shared_ptr<tournamentTeam>& y) {
            // Only a negative result puts x first: 6 points against 3 gives -1 and true, 3 against
            // 3 gives 0 and false, as a sort needs for equal elements.
            return sortPlayerStatsSpeed(*x, *y) < 0;
        };
        std::stable_sort(tournament1.wcTeams.begin(), tournament1.wcTeams.end(), byPoints);
        std::stable_sort(tournament2.wcTeams.begin(), tournament2.wcTeams.end(), byPoints);
    }
    setActive(gA, true);
    setActive(gB, false);
    groupA();
    for (const auto& team : GameConstants::wcPlayingTeams) {
        if (team->matchNumber == GameConstants::wcMatchNumber) {
            team->playing = true;
            break;
        }
    }
    if (platform::ProgressBar* bar = matchProgressBar.get()) bar->setValue(0.0f);
}

// Fills the eight candidate slots, with the player's country in slot 0. If that country is one of
// teams 1 to 7, team 8 takes its usual slot so that it is not listed twice: with team 3 chosen,
// slot 0 holds country 3 and slot 3 holds team 8. Country and player name are replaced at the same
// index, so they stay a pair.
void wcGroupStage::buildCandidates() {
    const std::string own = ownCountry();
    setActive(gA, true);
    setActive(gB, false);
    setActive(gC, false);
    setActive(gD, false);
    teamNamesArray[0] = own;
    wcTeamArray[0] = own;
    wcTeamPlayerName[0] = GameConstants::getPlayerName();
    for (int k = 1; k <= 7; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (ControllerScript::getTeamNameInt(k) == own) {
            platform::Log::debug("matched: " + ControllerScript::getTeamNameInt(k));
            teamNamesArray[i] = ControllerScript::getTeamNameInt(8);
            PlayerNamesArray[i] = ControllerScript::getPlayerNameInt(8);
        }
        wcTeamArray[i] = teamNamesArray[i];
        wcTeamPlayerName[i] = PlayerNamesArray[i];
    }
}

void wcGroupStage::loadOrBuildTable() {
    const int savedFlag = platform::PlayerPrefs::getInt("wcSave", 0);
    GameConstants::wcLoadtournamentStaticVariablesValue();
    // A cup that is not eight whole teams (a saved cup whose files could not be read, a
    // short file) cannot be played on: a new cup starts in its place.
    auto& table = GameConstants::wcPlayingTeams;
    // The null check counts as much as the size, since the sort and the marking loop in Start
    // dereference the records unchecked.
    const bool whole = table.size() == 8 &&
                       std::all_of(table.begin(), table.end(), [](const auto& team) { return team != nullptr; });
    if (!table.empty() && !whole) {
        platform::Log::warning("The world cup's table holds " + std::to_string(table.size()) +
                               " teams, not 8: a new world cup starts");
    } else if (table.empty() && savedFlag == 1) {
        platform::Log::warning("The saved world cup could not be resumed: a new world cup starts");
    }
    // The knock-out lists and both counters go with the table. A left-over pairing would otherwise
    // show up in the new cup, since the knock-out screen keeps lists that are already full.
    if (!whole) {
        table.clear();
        GameConstants::wcSFTeams.clear();
        GameConstants::wcFinalTeams.clear();
        GameConstants::wcKOTeams.clear();
        GameConstants::wcMatchNumber = 0;
        GameConstants::wcknockoutMatch = 0;
    }
    show(matchTitleLabel, "Match # " + std::to_string(GameConstants::wcMatchNumber));
    if (GameConstants::wcMatchNumber == 0 && table.empty()) {
        // This order decides the groups: slots 0, 7, 6 and 5 become records 0 to 3, group A, and
        // slots 4, 3, 2 and 1 become group B.
        for (int k : {0, 7, 6, 5, 4, 3, 2, 1}) {
            const auto i = static_cast<std::size_t>(k);
            table.push_back(
                std::make_shared<tournamentTeam>(wcTeamArray[i], wcTeamPlayerName[i], 0, k, false, 0, 0, 0, false));
        }
    }
}

// Writes one group into its four rows and hands back the first two teams. A row without an object
// or team is skipped with a warning, and if that is row 0 or 1 its output strings keep what they
// held before.
void wcGroupStage::drawGroup(const wcTournament& group, const std::array<platform::Ref<platform::GameObject>, 4>& rows,
                             std::string& first, std::string& second, std::string& firstName, std::string& secondName) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        platform::GameObject* row = rows[r].get();
        if (!row || r >= group.wcTeams.size() || !group.wcTeams[r]) {
            platform::Log::warning("A world-cup group row " + std::to_string(r) + " has no row object or no team");
            continue;
        }
        const tournamentTeam& team = *group.wcTeams[r];
        if (auto* flag = row->getComponentInChildren<platform::Sprite>(true)) flag->setSpriteName(team.name);
        std::vector<platform::Label*> labels = row->getComponentsInChildren<platform::Label>(true);
        const std::string values[] = {std::to_string(team.win), std::to_string(team.lose), std::to_string(team.draw),
                                      team.PlayerName, std::to_string(team.pointss)};
        for (std::size_t k = 0; k < labels.size() && k < 5; ++k) {
            // The player's name goes in as the label's key, not its text, hence the reload after
            // the last row.
            if (k == 3) {
                labels[k]->setKey(values[k]);
            } else {
                labels[k]->setText(values[k]);
            }
        }
        if (r == 0) {
            first = team.name;
            firstName = team.PlayerName;
        } else if (r == 1) {
            second = team.name;
            secondName = team.PlayerName;
        }
    }
    platform::Localization::reload();
}

void wcGroupStage::groupA() {
    GameConstants::loadMySelectedTeam();
    setActive(groupAButtonPressedState, true);
    setActive(groupBButtonPressedState, false);
    setActive(gA, true);
    setActive(gB, false);
    drawGroup(tournament1, wcGroupA, a1, a2, a1PlayerName, a2PlayerName);
    // A player in second place becomes a1, so that a1 == own means a place in the top two. Only
    // the countries change places: with rows X and own, a1 is own and a2 is X, while the player
    // names keep the row order until wcKnockOutStage::Start swaps them.
    if (a2 == ownCountry()) std::swap(a1, a2);
}

void wcGroupStage::groupB() {
    setActive(groupBButtonPressedState, true);
    setActive(groupAButtonPressedState, false);
    setActive(gB, true);
    setActive(gA, false);
    drawGroup(tournament2, wcGroupB, b1, b2, b1PlayerName, b2PlayerName);
}

// Adds 0.005 at each call until the bar passes played / 3, so the pace of the climb follows the
// frame rate. After one match the target is 0.333: from 0 the bar stops at about 0.335, after 67
// steps.
void wcGroupStage::LateUpdate() {
    platform::ProgressBar* bar = matchProgressBar.get();
    const int played = GameConstants::wcMatchNumber;
    if (played <= 0) {
        if (bar) bar->setValue(0.001f);
        show(progressPercentage, "0/3");
        return;
    }
    if (bar && bar->value() <= static_cast<float>(played) / 3.0f) bar->setValue(bar->value() + 0.005f);
    show(progressPercentage, std::to_string(played) + "/3");
}

// The handler and the texts are set before the dialog is created, so they are in place when it
// starts.
void wcGroupStage::openDialog(const std::string& text, void (wcGroupStage::*handler)()) {
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, handler);
    AlertDialogManager::descriptionText = text;
    AlertDialogManager::shouldShowCoinWidget = false;
    AlertDialogManager::enableCloseButton = true;
    openScreen("SubMenus/AlertDialog");
}

void wcGroupStage::nextButtonClicked() {
    GameConstants::wcSavetournamentStaticVariablesValue();
    // Start draws only group A, so b1 and b2 have to be filled here before the knock-out screen
    // reads them.
    groupA();
    groupB();
    const std::string own = ownCountry();
    if (GameConstants::wcMatchNumber >= 3) {
        // The first arrival in the top two goes through a dialog: its handler opens the
        // knock-outs, and since wcknockoutMatch is still 0 the code below just returns. Once a
        // knock-out match is counted, the later branch goes there directly.
        if (a1 == own && GameConstants::wcknockoutMatch == 0) {
            groupA();
            groupB();
            openDialog("good job. advanced to knockout stage !!!", &wcGroupStage::AlertDialogConfirmButtonClicked);
        }
        if (a1 != own && a2 != own) {
            openScreen("SubMenus/wcLossMenu");
            return;
        }
        if (GameConstants::wcknockoutMatch >= 1) {
            openScreen("Menus/wcKnockOuts");
            ScreenHandover::closeRoot(*this);
        }
        return;
    }
    chooseOpponent();
}

// Every row of group A but the player's may be the next opponent, in the group's current
// order; a row is used up only when its match is booked (the result screen sets its mark).
void wcGroupStage::chooseOpponent() {
    const std::string own = ownCountry();
    for (const auto& team : tournament1.wcTeams) {
        if (!team || team->name == own || team->alreadyPlayedWithHost) continue;
        GameConstants::OpponentPlayerName = team->PlayerName;
        GameConstants::OpponentTeamName = team->name;
        // Turns the country name into its team number; with no match team2 keeps its earlier
        // value.
        for (int t = 0; t <= 8; ++t) {
            if (ControllerScript::getTeamNameInt(t) == team->name) {
                ControllerScript::team2 = t;
                platform::Log::debug("-" + ControllerScript::getTeamNameInt(ControllerScript::team2));
            }
        }
        GameConstants::tournamentOppenentTeam = team->name;
        openScreen("SubMenus/VersusMenu3d");
        ScreenHandover::closeRoot(*this);
        return;
    }
    platform::Log::warning("Every group-A team has met the player: no group match is left to play");
}

void wcGroupStage::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    openScreen("Menus/wcKnockOuts");
    ScreenHandover::closeRoot(*this);
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcGroupStage::AlertDialogConfirmButtonClicked);
}

void wcGroupStage::backButtonClicked() {
    // At 2 both knock-out matches have been played, so leaving offers to reset the cup. At other
    // counts the cup is left as it stands.
    if (GameConstants::wcknockoutMatch == 2) {
        openDialog("current tournament will be reset?", &wcGroupStage::resetWorldCupAllSettings);
        return;
    }
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    openScreen("Menus/CareerMenu");
    ScreenHandover::closeRoot(*this);
}

void wcGroupStage::resetWorldCupAllSettings() {
    platform::Log::info("onclick Event recieved in button listener");
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    openScreen("Menus/CareerMenu");
    GameConstants::wcQuitAndResetStaticVariables();
    resetCount = 0;
    ScreenHandover::closeRoot(*this);
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcGroupStage::resetWorldCupAllSettings);
}

// Needs two taps: the first raises the count to 1 and changes the label, the second raises it to 2
// and resets the cup. Start sets the count back to 0, so a single tap does not carry over to the
// next opening.
void wcGroupStage::resetWorldCup() {
    if (resetCount++ == 0) show(resetCounter, "Tap Again");
    if (resetCount >= 2) {
        openScreen("Menus/MainMenu");
        GameConstants::wcQuitAndResetStaticVariables();
        resetCount = 0;
        show(resetCounter, "Reset All");
        ScreenHandover::closeRoot(*this);
    }
}

// The event is static and outlives the screen, so a handler left on it would call into a destroyed
// object. Both are removed because either dialog may have been open.
void wcGroupStage::OnDestroy() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcGroupStage::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcGroupStage::resetWorldCupAllSettings);
}

const platform::MethodTable& wcGroupStage::methods() const {
    static const auto table = platform::MethodTable::of<wcGroupStage>(
        {
            {"nextButtonClicked", &wcGroupStage::nextButtonClicked},
            {"backButtonClicked", &wcGroupStage::backButtonClicked},
            {"resetWorldCup", &wcGroupStage::resetWorldCup},
            {"groupA", &wcGroupStage::groupA},
            {"groupB", &wcGroupStage::groupB},
            {"AlertDialogConfirmButtonClicked", &wcGroupStage::AlertDialogConfirmButtonClicked},
            {"resetWorldCupAllSettings", &wcGroupStage::resetWorldCupAllSettings},
        },
        &MainMenuListener::methods());
    return table;
}

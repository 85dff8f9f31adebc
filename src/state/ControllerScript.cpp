/*
 * Changes scenes, holds the current match's teams and wraps a group of saved preferences. A scene
 * change runs in two steps: loadCanStart decides whether the load may go ahead and returns the
 * prefab registry, then loadBehindOverlay puts up the overlay and starts the load. State is
 * adjusted between the two, so a refused request leaves the entrance mode and time scale alone.
 * The preference functions go to PlayerPrefs on each call and keep no copy in the static fields.
 * The team functions work from fixed tables whose order carries meaning.
 */
#include "state/ControllerScript.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::PlayerPrefs;
using platform::SceneManager;

int ControllerScript::team1;
int ControllerScript::team2;
int ControllerScript::secTeam2;
std::string ControllerScript::winningTeam;
bool ControllerScript::matchDraw;
bool ControllerScript::isTorunament;
std::string ControllerScript::myPlayerName;
std::string ControllerScript::tournamentPlaayingTeam;
bool ControllerScript::isRatesUS;
bool ControllerScript::isGameEnd;
bool ControllerScript::sprintEnabled;
int ControllerScript::rateCount;

// The definitions above carry no initial values; they come from here. A static added to the class
// needs a line here too, or it keeps its old value when the game restarts.
void ControllerScript::resetStatics() {
    team1 = 0;
    team2 = 0;
    secTeam2 = 0;
    // Saved as "WinningTeam" before any world-cup match has a winner, so it starts as text.
    winningTeam.clear();
    matchDraw = false;
    isTorunament = false;
    myPlayerName.clear();
    tournamentPlaayingTeam.clear();
    isRatesUS = false;
    isGameEnd = false;
    sprintEnabled = false;
    rateCount = 1;
}

namespace {
// The variable exists so that its initialiser runs at start-up: it sets the first values, then
// registers the same function for later resets. It stands below the field definitions because
// statics of one source file are initialised from top to bottom.
const bool registered = [] {
    ControllerScript::resetStatics();
    return platform::Statics::add(&ControllerScript::resetStatics);
}();
} // namespace

// ---- Scene changes -----------------------------------------------------------------------

namespace {
// The registry when the load can go ahead; nothing, with a log line, when it cannot: a load
// is already under way (a double tap), there is no registry, or the scene is not built.
PrefabsContainer* loadCanStart(const std::string& scene) {
    // Tested first, so a double tap ends in a warning and not in one of the errors below. A null
    // result means that nothing has been changed yet, and the callers simply return.
    if (SceneManager::loadPending()) {
        platform::Log::warning("Load of \"" + scene + "\" ignored: a scene is already loading");
        return nullptr;
    }
    if (!SceneManager::hasScene(scene)) {
        platform::Log::error("Load of \"" + scene + "\" skipped: the scene is not built");
        return nullptr;
    }
    return PrefabsContainer::registry("the load of \"" + scene + "\"");
}

void loadBehindOverlay(PrefabsContainer& prefabs, const std::string& scene) {
    platform::instantiate(prefabs.LoadingMenu);
    SceneManager::loadSceneAsync(scene);
}
} // namespace

void ControllerScript::LoadGamePlayScene() {
    PrefabsContainer* prefabs = loadCanStart("Wrestling_Match");
    if (!prefabs) {
        return;
    }
    // At level 0 or 1 the tutorial gets the Boss entrance. At level 3 a tutorial skips this
    // branch, so a Boss value left from earlier turns into Car, while Dance, Bike and the rest
    // stay as chosen.
    if (GameConstants::MapLevelNo <= 1 && GameConstants::mode == GameConstants::GameMode::TUTORIAL) {
        GameConstants::entranceMode = GameConstants::EntranceModes::Boss;
    } else if (GameConstants::entranceMode == GameConstants::EntranceModes::Boss) {
        GameConstants::entranceMode = GameConstants::EntranceModes::Car;
    }
    // Set only after the load has been accepted; a refused request must not alter the speed of the
    // scene that is still running.
    platform::Time::setTimeScale(1.0f);
    loadBehindOverlay(*prefabs, "Wrestling_Match");
}

void ControllerScript::LoadMainMenuScene() {
    if (PrefabsContainer* prefabs = loadCanStart("MainMenuScene")) {
        platform::Time::setTimeScale(1.0f);
        loadBehindOverlay(*prefabs, "MainMenuScene");
    }
}

void ControllerScript::LoadVictoryMenuScene() {
    if (PrefabsContainer* prefabs = loadCanStart("Victory Scene")) {
        platform::Time::setTimeScale(1.0f);
        loadBehindOverlay(*prefabs, "Victory Scene");
    }
}

// The line-up screen's way back to the map inside a match: the time scale stays as it is.
void ControllerScript::loadMapScene() {
    if (PrefabsContainer* prefabs = loadCanStart("MapScene")) {
        loadBehindOverlay(*prefabs, "MapScene");
    }
}

// The mode has to be stored before LoadGamePlayScene is called, because that function reads it to
// choose the entrance.
void ControllerScript::displayTutorial() {
    team2 = 1;
    GameConstants::mode = GameConstants::GameMode::TUTORIAL;
    GameConstants::tutorialStarted = true;
    // With two wrestlers a side, slot 0 gets opponent 12 and wrestler 1, and slot 1 gets opponent
    // 11 and wrestler 2.
    for (int slot = 0; slot < GameConstants::TotalPlayers; ++slot) {
        GameConstants::SetSelectedEnemy(slot, 12 - slot);
        GameConstants::SetSelectedPlayer(slot, slot + 1);
    }
    LoadGamePlayScene();
}

void ControllerScript::SaveRandomEntranceMode() {
    // The draw gives 0 to 3, the upper bound being left out. Both 2 and 3 land in the default
    // case, so Bike has two chances in four and Dance and Car one each.
    switch (platform::Random::range(0, 4)) {
    case 0: GameConstants::entranceMode = GameConstants::EntranceModes::Dance; break;
    case 1: GameConstants::entranceMode = GameConstants::EntranceModes::Car; break;
    default: GameConstants::entranceMode = GameConstants::EntranceModes::Bike; break;
    }
}

BackgroundMusicController* ControllerScript::getBGMController() {
    // Looked up afresh on each call. The result can be null, so callers have to test it before
    // use.
    platform::GameObject* music = platform::GameObject::findWithTag("BGMController");
    return music ? music->getComponent<BackgroundMusicController>() : nullptr;
}

void ControllerScript::submitScoreToLeaderBoard(long, const std::string&) {}
void ControllerScript::displayLeaderBoard(const std::string&) {}

// ---- Saved values ------------------------------------------------------------------------

std::string ControllerScript::getPlayerName() { return PlayerPrefs::getString("playerName", "Name"); }

// A missing key reads as 1, so sound is on until it is switched off. A stored value other than 1
// counts as off.
bool ControllerScript::isSoundOn() { return PlayerPrefs::getInt("soundEnabled", 1) == 1; }

void ControllerScript::toggleSoundOnOff(bool on) {
    // Stored before the player is looked for, so the choice is kept and saved even when there is
    // no music player to switch.
    PlayerPrefs::setInt("soundEnabled", on ? 1 : 0);
    if (BackgroundMusicController* music = BackgroundMusicController::mInstance.get()) {
        if (on) {
            music->play();
        } else {
            music->stop();
        }
    } else {
        platform::Log::warning("There is no background music player to switch");
    }
    PlayerPrefs::save();
}

float ControllerScript::getVolume() { return GameConstants::storedInRange("Volume", 0.45f, 0.0f, 1.0f); }
void ControllerScript::setVolume(float vol) { PlayerPrefs::setFloat("Volume", vol); }

bool ControllerScript::isFacebookSharingEnabled() { return PlayerPrefs::getInt("FacebookSharing", 1) == 1; }
void ControllerScript::toggleFacebookSharingOnOff(int flag) {
    // The number is stored as given, but only 1 reads back as enabled; a 2, for instance, reads as
    // off.
    PlayerPrefs::setInt("FacebookSharing", flag);
    PlayerPrefs::save();
}

bool ControllerScript::hasUserRatedApp() { return PlayerPrefs::getInt("isRatesUS", 0) == 1; }
void ControllerScript::userHasRatedApp() {
    PlayerPrefs::setInt("isRatesUS", 1);
    PlayerPrefs::save();
}

int ControllerScript::totalNumberOfMatchesPlayed() { return PlayerPrefs::getInt("MatchedPlayed", 0); }
void ControllerScript::recordAMatchComplete() {
    PlayerPrefs::setInt("MatchedPlayed", totalNumberOfMatchesPlayed() + 1);
    PlayerPrefs::save();
}

void ControllerScript::displayRateUsDialog() {
    const int played = totalNumberOfMatchesPlayed();
    // The first test keeps out a count of 0, which would otherwise pass as even. Counts of 2, 4, 6
    // and so on get through.
    if (played > 0 && played % 2 == 0) {
        (void)hasUserRatedApp(); // there is no rate-us dialog to show
    }
}

// ---- Teams -------------------------------------------------------------------------------

std::array<std::string, ControllerScript::TeamCount> ControllerScript::getArrayOfTeams() {
    // The position is the team number less one, so inserting or reordering entries changes which
    // country a team number means. getWrestlerNameInt compares these names with
    // getArrayOfPlayingTeams by exact text, so a spelling such as "Kazakistan" must be the same in
    // both tables.
    return {"USA",         "Mexico",      "Japan",    "Russia",     "Kazakistan",   "Cuba",
            "Argentina",   "Germany",     "Ukraine",  "Philippines", "China",       "England",
            "South Africa", "Azerbaijan", "Poland",   "Thailand",   "Italy",        "Panama",
            "Venezuela",   "Ireland",     "Dominican", "South Korea", "Uruguay",    "North Korea",
            "Pakistan",    "India",       "France",   "Indonesia",  "Spain",        "Nicaragua"};
}

std::string ControllerScript::getTeamNameInt(int team) {
    // Checked before the cast below, which would turn a negative index into a huge unsigned one.
    // Team 1 gives "USA", team 30 "Nicaragua", and 0 or 31 an empty name.
    if (team < 1 || team > TeamCount) {
        return "";
    }
    return getArrayOfTeams()[static_cast<std::size_t>(team - 1)];
}

std::array<std::string, 9> ControllerScript::getArrayOfPlayingTeams() {
    return {"France", "USA", "Mexico", "Japan", "Russia", "Kazakistan", "Cuba", "Argentina", "Germany"};
}

std::array<std::string, 9> ControllerScript::getArrayOfPlayerNames() {
    return {"Francious", "Ali", "Jack", "Shang", "George", "Ahmed", "Angelo", "Bruce", "Craig"};
}

std::string ControllerScript::getPlayerNameInt(int) { return "OPPONENTS"; }

// Goes from number to country to wrestler. Team 3 is "Japan", found at entry 3 of the opponents,
// which gives "Shang"; team 12 is "England", which is not among the nine, so the result is
// "OPPONENTS". An unknown number has an empty country and takes the same fallback.
std::string ControllerScript::getWrestlerNameInt(int team) {
    const std::string country = getTeamNameInt(team);
    const auto countries = getArrayOfPlayingTeams();
    const auto names = getArrayOfPlayerNames();
    for (std::size_t i = 0; i < countries.size(); ++i) {
        if (!country.empty() && countries[i] == country) return names[i];
    }
    return getPlayerNameInt(team);
}

std::string ControllerScript::getSocialSharingMessage() { return "wow"; }

#include "state/ControllerScript.hpp"

#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/StateHooks.hpp"

using platform::PlayerPrefs;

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
const bool registered = [] {
    ControllerScript::resetStatics();
    return platform::Statics::add(&ControllerScript::resetStatics);
}();
} // namespace

// ---- Saved values ------------------------------------------------------------------------

std::string ControllerScript::getPlayerName() { return PlayerPrefs::getString("playerName", "Name"); }

bool ControllerScript::isSoundOn() { return PlayerPrefs::getInt("soundEnabled", 1) == 1; }

void ControllerScript::toggleSoundOnOff(bool on) {
    if (on) {
        PlayerPrefs::setInt("soundEnabled", 1);
        StateHooks::playMusic();
    } else {
        PlayerPrefs::setInt("soundEnabled", 0);
        StateHooks::stopMusic();
    }
    PlayerPrefs::save();
}

float ControllerScript::getVolume() { return PlayerPrefs::getFloat("Volume", 0.45f); }
void ControllerScript::setVolume(float vol) { PlayerPrefs::setFloat("Volume", vol); }

bool ControllerScript::isFacebookSharingEnabled() { return PlayerPrefs::getInt("FacebookSharing", 1) == 1; }
void ControllerScript::toggleFacebookSharingOnOff(int flag) {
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
    if (played > 0 && played % 2 == 0) {
        (void)hasUserRatedApp(); // there is no rate-us dialog to show
    }
}

// ---- Teams -------------------------------------------------------------------------------

std::array<std::string, ControllerScript::TeamCount> ControllerScript::getArrayOfTeams() {
    return {"USA",         "Mexico",      "Japan",    "Russia",     "Kazakistan",   "Cuba",
            "Argentina",   "Germany",     "Ukraine",  "Philippines", "China",       "England",
            "South Africa", "Azerbaijan", "Poland",   "Thailand",   "Italy",        "Panama",
            "Venezuela",   "Ireland",     "Dominican", "South Korea", "Uruguay",    "North Korea",
            "Pakistan",    "India",       "France",   "Indonesia",  "Spain",        "Nicaragua"};
}

std::string ControllerScript::getTeamNameInt(int team) {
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

std::string ControllerScript::getSocialSharingMessage() { return "wow"; }

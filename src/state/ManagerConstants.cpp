/*
 * Holds the manager side's match state in static members and wraps the preference store for coins,
 * unlocks and average skill. The match state lives only in memory and returns to its starting
 * values through one reset, run at start-up and registered with platform::Statics. Opening the
 * line-up reads the last winner, picks the advice text and creates the menu.
 */
#include "state/ManagerConstants.hpp"

#include "state/GameConstants.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/PrefabsContainer.hpp"

using platform::PlayerPrefs;

TeamManagementList ManagerConstants::teamPlayerList;
// Twelve names, matched by position with the number texts below.
const std::array<std::string, 12> ManagerConstants::getArrayOfPlayers = {
    "Titan", "Blaze", "Viper", "Hammer", "Cobra", "Rex", "Storm", "Bull", "Ghost", "Razor", "Tank", "Falcon"};
const std::array<std::string, 12> ManagerConstants::getNumberOfPlayers = {"0", "1", "2", "3", "4",  "5",
                                                                          "6", "7", "8", "9", "10", "11"};
const std::array<int, 22> ManagerConstants::PlayerPrice = {};
bool ManagerConstants::isTeamTired;
ManagerConstants::Winner ManagerConstants::winner;
int ManagerConstants::totalConsecutiveLoses;
std::string ManagerConstants::managerAdvice;

float ManagerConstants::enemyLife;
float ManagerConstants::playerLife;
float ManagerConstants::enemyStamina;
float ManagerConstants::playerStamina;
float ManagerConstants::totalPlayerPoints;
float ManagerConstants::totalAIPoints;
int ManagerConstants::MapLevelNo;
int ManagerConstants::MapLevelStar;
int ManagerConstants::currentRound;
std::vector<float> ManagerConstants::plRoundPoints;
std::vector<float> ManagerConstants::aiRoundPoints;
ManagerConstants::WinStatus ManagerConstants::winStatus;
int ManagerConstants::neededCoins;
std::string ManagerConstants::tournamentOppenentTeam;
// These four lists are separate from those of the same names in GameConstants; the GameStorage
// loads fill the GameConstants ones, not these.
tournamentTeamList ManagerConstants::wcPlayingTeams;
tournamentTeamList ManagerConstants::wcKOTeams;
tournamentTeamList ManagerConstants::wcSFTeams;
tournamentTeamList ManagerConstants::wcFinalTeams;

// A new static that changes during play needs a line here, or it keeps its old value after a
// reset. Rounds start at 1, not 0.
void ManagerConstants::resetStatics() {
    teamPlayerList.clear();
    isTeamTired = false;
    winner = Winner::PLAYER;
    totalConsecutiveLoses = 0;
    managerAdvice.clear();
    enemyLife = 0.0f;
    playerLife = 0.0f;
    enemyStamina = 0.0f;
    playerStamina = 0.0f;
    totalPlayerPoints = 0.0f;
    totalAIPoints = 0.0f;
    MapLevelNo = 0;
    MapLevelStar = 0;
    currentRound = 1;
    plRoundPoints.clear();
    aiRoundPoints.clear();
    winStatus = WinStatus::KO;
    neededCoins = 0;
    tournamentOppenentTeam.clear();
    wcPlayingTeams.clear();
    wcKOTeams.clear();
    wcSFTeams.clear();
    wcFinalTeams.clear();
}

namespace {
// Must stay below the definitions above: statics in one source file are initialised in order, and
// the reset clears strings and lists that have to be constructed first. The direct call sets the
// values that are not zero, such as currentRound = 1.
const bool registered = [] {
    ManagerConstants::resetStatics();
    return platform::Statics::add(&ManagerConstants::resetStatics);
}();
} // namespace

// The 200 applies only while no balance is stored; the first launch stores 100 if the key is
// missing.
int ManagerConstants::getCoins() { return GameConstants::coinsInRange(PlayerPrefs::getInt("COINS_KEY", 200)); }

// Takes the new total, not a difference: to add 40 to a balance of 100, pass 140.
void ManagerConstants::updateCoins(int coins) {
    PlayerPrefs::setInt("COINS_KEY", GameConstants::coinsInRange(coins));
    PlayerPrefs::save();
}

// Only a stored 1 counts as unlocked; a missing key reads as 0.
bool ManagerConstants::isItemUnlocked(const std::string& key) { return PlayerPrefs::getInt(key, 0) == 1; }

void ManagerConstants::unlockItem(const std::string& key) {
    PlayerPrefs::setInt(key, 1);
    PlayerPrefs::save();
}

// Sets the keys Players0 to Players14, saving after each one.
void ManagerConstants::unlockPlayers() {
    for (int n = 0; n < 15; ++n) {
        PlayerPrefs::setInt("Players" + std::to_string(n), 1);
        PlayerPrefs::save();
    }
}

float ManagerConstants::getAverageSkill() { return GameConstants::storedInRange("AverageSkills", 0.5f, 0.0f, 1.0f); }
// Stores the value as given and does not save; the range 0 to 1 is applied when it is read.
void ManagerConstants::setAverageSkill(float skill) { PlayerPrefs::setFloat("AverageSkills", skill); }

void ManagerConstants::lineUpMenuCalled() {
    isTeamTired = true;
    if (winner != Winner::PLAYER) {
        // A draw counts as a defeat here.
        ++totalConsecutiveLoses;
        switch (totalConsecutiveLoses) {
        case 1: managerAdvice = "Its a first defeat, lets check out the line up"; break;
        case 2:
        case 4:
        case 5: managerAdvice = "Its a worry time,Substitute wrestler by best skilled players"; break;
        case 3:
        case 6: managerAdvice = "Its been 3 defeats in a row, We have to change our strategy now"; break;
        default: managerAdvice = "Train players to enhance their skills"; break;
        }
        // Without a container no menu opens, but the defeat count and the advice have already
        // changed.
        if (PrefabsContainer* prefabs = PrefabsContainer::registry("the line-up screen")) {
            platform::instantiate(prefabs->PlayerLineUpMenu);
        }
        return;
    }
    managerAdvice = "Your wrestlers look tired, lets substitute them";
    // Creates the header only if none is tagged in the scene, so that a second one is not stacked
    // on it.
    if (!platform::GameObject::findWithTag("Header")) {
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/HeaderNew"));
    }
    platform::instantiate(platform::Resources::loadTemplate("Menus/PlayerLineUpMenu"));
}

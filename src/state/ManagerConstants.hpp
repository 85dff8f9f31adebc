#pragma once
#include "state/TeamManagement.hpp"
#include "state/tournamentTeam.hpp"

#include <array>
#include <string>
#include <vector>

// Shared state of the squad manager (the line-up and skills screens): the squad, the last
// result as the manager sees it, the advice line, the names and shirt numbers of a new
// squad, and its coin, unlock and skill accessors. Static members only.
class ManagerConstants {
public:
    ManagerConstants() = delete;

    enum class Winner : int { PLAYER = 0, AI, DRAW };
    enum class WinStatus : int { KO = 0, POINTS, FORFIET, TIMEOUT, NONE };

    static TeamManagementList teamPlayerList;
    static const std::array<std::string, 12> getArrayOfPlayers; // names of a new squad's members
    static const std::array<std::string, 12> getNumberOfPlayers; // their shirt numbers "0" to "11"
    static const std::array<int, 22> PlayerPrice;                // all 0: a substitute unlocks free
    static bool isTeamTired;
    static Winner winner;
    static int totalConsecutiveLoses;
    static std::string managerAdvice;

    // Kept for the screens that store into them; nothing reads them.
    static float enemyLife;
    static float playerLife;
    static float enemyStamina;
    static float playerStamina;
    static float totalPlayerPoints;
    static float totalAIPoints;
    static int MapLevelNo;
    static int MapLevelStar;
    static int currentRound;
    static std::vector<float> plRoundPoints;
    static std::vector<float> aiRoundPoints;
    static WinStatus winStatus;
    static int neededCoins;
    static std::string tournamentOppenentTeam;
    static tournamentTeamList wcPlayingTeams;
    static tournamentTeamList wcKOTeams;
    static tournamentTeamList wcSFTeams;
    static tournamentTeamList wcFinalTeams;

    // ---- Saved values ------------------------------------------------------------------------
    // The same "COINS_KEY" as GameConstants::getCoins, read with its own default.
    static int getCoins();
    // Stores the new balance and saves, without redrawing the header bar.
    static void updateCoins(int coins);
    static bool isItemUnlocked(const std::string& key);
    static void unlockItem(const std::string& key);
    // "Players0" to "Players14" = 1, saving after each.
    static void unlockPlayers();
    static float getAverageSkill();
    static void setAverageSkill(float skill);

    // Opens the line-up screen with advice fitting the last result.
    static void lineUpMenuCalled();

    static void resetStatics();
};

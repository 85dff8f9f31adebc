#pragma once
#include <string>

// The achievement store: named flags, the player level (1 plus the unlocks) and the number
// of unlocks, all in the preference store and saved at once. Static members only.
class AchievementManager {
public:
    AchievementManager() = delete;

    enum class AchievementNames : int {
        UNLOCKKNOCKOUT = 0,
        UNLOCKTOURNAMENT,
        DRAWAMATCH,
        MAKE7GOALS,
        MAKE10GOALS,
        WIN10MATCHES,
        WIN5CONTINOUSMATHCES,
        WINKNOCKOUT,
        WINTOURNAMENT,
        EARN1000COINS,
    };

    // The value's name, its preference key ("" for a value outside the list).
    static std::string keyOf(AchievementNames name);

    static bool IsAchievementUnlock(AchievementNames name);
    // Raises the level and the count and sets the flag; a second call for the same value
    // raises them again.
    static void UnlockAchievement(AchievementNames name);
    static int getPlayerLevel();
    static void SavePlayerLevel(int playerLevel);
    static int getTotalNumberOfAchievementsUnlocked();
    static void SaveNumberOfAchivementsUnlocked(int acheivements);
};

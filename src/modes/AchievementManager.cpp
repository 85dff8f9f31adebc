/*
 * Maps achievement names to preference keys and keeps a flag for each, along with a level and an
 * unlock count. No state is held in memory: UnlockAchievement reads both numbers through their
 * range-checked getters, writes them back one higher and then sets the flag.
 */
#include "modes/AchievementManager.hpp"

#include <array>

#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

using platform::PlayerPrefs;

namespace {
// Sizes the key table and bounds both stored numbers. A new name needs this raised and a key
// added, or its table slot would hold a null pointer.
constexpr int kAchievements = 10;
} // namespace

std::string AchievementManager::keyOf(AchievementNames name) {
    // The order must match the enum, whose value is the index: DRAWAMATCH is 2 and takes the third
    // key.
    static const std::array<const char*, kAchievements> keys = {
        "UNLOCKKNOCKOUT", "UNLOCKTOURNAMENT", "DRAWAMATCH",  "MAKE7GOALS",    "MAKE10GOALS",
        "WIN10MATCHES",   "WIN5CONTINOUSMATHCES", "WINKNOCKOUT", "WINTOURNAMENT", "EARN1000COINS",
    };
    const int i = static_cast<int>(name);
    if (i < 0 || i >= static_cast<int>(keys.size())) {
        platform::Log::warning("AchievementManager: no achievement " + std::to_string(i));
        return "";
    }
    return keys[static_cast<std::size_t>(i)];
}

bool AchievementManager::IsAchievementUnlock(AchievementNames name) {
    const std::string key = keyOf(name);
    return !key.empty() && PlayerPrefs::getInt(key, 0) == 1;
}

void AchievementManager::UnlockAchievement(AchievementNames name) {
    const std::string key = keyOf(name);
    if (key.empty()) return;
    // In a fresh store the first unlock moves the level from 1 to 2 and the count from 0 to 1.
    SavePlayerLevel(getPlayerLevel() + 1);
    SaveNumberOfAchivementsUnlocked(getTotalNumberOfAchievementsUnlocked() + 1);
    PlayerPrefs::setInt(key, 1);
    PlayerPrefs::save();
    platform::Log::info("UNLOCK ACHIEVEMENT  " + key);
}

// The level is 1 plus the unlocks and the count at most every achievement, so a stored value
// beyond them reads as the first-use value.
int AchievementManager::getPlayerLevel() { return GameConstants::storedInRange("playerLevel", 1, 1, kAchievements + 1); }

void AchievementManager::SavePlayerLevel(int playerLevel) {
    PlayerPrefs::setInt("playerLevel", playerLevel);
    PlayerPrefs::save();
}

int AchievementManager::getTotalNumberOfAchievementsUnlocked() {
    return GameConstants::storedInRange("NumberOfUnlockedAchievements", 0, 0, kAchievements);
}

void AchievementManager::SaveNumberOfAchivementsUnlocked(int acheivements) {
    PlayerPrefs::setInt("NumberOfUnlockedAchievements", acheivements);
    PlayerPrefs::save();
}

/*
 * Keeps two level counters in memory, backed by numbers in the player prefs, and reports a level
 * when it beats its counter. InitalCalls loads the stored numbers and has to run before
 * UpdateAnalytics, which compares with the counters in memory only; without it both comparisons
 * start from 0.
 */
#include "frontend/AnalyticConstants.hpp"

#include "platform/core/Statics.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

using platform::PlayerPrefs;

int AnalyticConstants::MaximumLevelPlayed = 0;
int AnalyticConstants::initialMaximumLevelPlayed = 0;

void AnalyticConstants::resetStatics() {
    MaximumLevelPlayed = 0;
    initialMaximumLevelPlayed = 0;
}

namespace {
const bool registered = platform::Statics::add(&AnalyticConstants::resetStatics);
constexpr int kHighLevelsAbove = 10;
} // namespace

void AnalyticConstants::InitalCalls() {
    MaximumLevelPlayed = getMaximumLevelPlayed();
    initialMaximumLevelPlayed = getinitialMaximumLevelPlayed();
}

int AnalyticConstants::getMaximumLevelPlayed() { return PlayerPrefs::getInt("MaximumLevelPlayed", 0); }
// The key ends in a space here and in the matching save. The two strings must stay alike, or the
// stored value is no longer found.
int AnalyticConstants::getinitialMaximumLevelPlayed() { return PlayerPrefs::getInt("initialMaximumLevelPlayed ", 0); }
void AnalyticConstants::saveMaximumLevelPlayed(int num) { PlayerPrefs::setInt("MaximumLevelPlayed", num); }
void AnalyticConstants::saveinitialMaximumLevelPlayed(int num) { PlayerPrefs::setInt("initialMaximumLevelPlayed ", num); }

void AnalyticConstants::UpdateAnalytics() {
    const int level = GameConstants::MapLevelNo;
    // The first test is strict, so level 10 still goes to the second counter.
    if (level > kHighLevelsAbove && level > MaximumLevelPlayed) {
        saveMaximumLevelPlayed(MaximumLevelPlayed + 1);
        MaximumLevelPlayed = level;
        platform::Analytics::logEvent("LevelNumber", {{"levelHigh", level}});
    } else if (level > initialMaximumLevelPlayed) {
        saveinitialMaximumLevelPlayed(initialMaximumLevelPlayed + 1);
        initialMaximumLevelPlayed = level;
        platform::Analytics::logEvent("LevelNumber", {{"level", level}});
    }
}

#include "platform/levelmap/MapProgressStore.hpp"

#include <cstdlib>

#include "platform/core/Statics.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace platform {
namespace {
const bool registered = Statics::add(&MapProgressStore::resetStatics);

// The number as the format "{0:000}" writes it: at least three digits, a minus sign before
// them for a negative number.
std::string threeDigits(int n) {
    std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}
} // namespace

int MapProgressStore::episode = 0;
int MapProgressStore::playerNumber = 0;

void MapProgressStore::resetStatics() {
    episode = 0;
    playerNumber = 0;
}

std::string MapProgressStore::starsKey(int level) {
    // The episode is appended to the pattern first, then the level goes into the braces.
    const std::string pattern = "Level.{0:000}.StarsCount" + std::to_string(episode);
    const std::string hole = "{0:000}";
    std::string key = pattern;
    key.replace(key.find(hole), hole.size(), threeDigits(level));
    return key;
}

int MapProgressStore::loadLevelStars(int level) const { return PlayerPrefs::getInt(starsKey(level), 0); }

void MapProgressStore::saveLevelStars(int level, int stars) const { PlayerPrefs::setInt(starsKey(level), stars); }

void MapProgressStore::clearLevelStars(int level) const { PlayerPrefs::deleteKey(starsKey(level)); }

} // namespace platform

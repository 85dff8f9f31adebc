#pragma once
#include <string>

namespace platform {

// The level map's progress: the stars of each level, kept in the preference store under
// the key "Level.{0:000}.StarsCount" followed by the episode number, with the level number
// formatted into the braces as three digits ("Level.001.StarsCount0" for level 1 of
// episode 0).
class MapProgressStore {
public:
    // Part of every key. Nothing in the game sets it, so every key ends in 0.
    static int episode;
    // The wrestler whose progress it is; set by the wrestler choice, used in no key.
    static int playerNumber;

    static std::string starsKey(int level);

    // The level's stars, 0 when none are stored.
    int loadLevelStars(int level) const;
    // Writes the level's stars; durable at the next save of the store.
    void saveLevelStars(int level, int stars) const;
    void clearLevelStars(int level) const;

    static void resetStatics();
};

} // namespace platform

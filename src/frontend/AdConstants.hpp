#pragma once
#include <string>

// The advertising layer's request state: the screens write the ad moment they reach, and
// the advertising layer acts on it. Static members only.
class AdConstants {
public:
    AdConstants() = delete;

    enum class States : int {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
    };

    static States currentState; // OnGameOver at start; written by the game, never read back
    static bool isfirstTime;    // true at start
    static bool sawRewardedAd;  // set by the advertising layer when a reward was earned
    static std::string packageName;

    static void resetStatics();
};

#pragma once
#include <string>

// The advertising layer's request state: screens write where an ad (or a rewarded video) is
// wanted, the advertising layer acts on it.
class AdConstants {
public:
    AdConstants() = delete;

    enum class States {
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

    static States currentState;
    // True until the first main menu of the run has recorded its placement.
    static bool isfirstTime;
    // Rewards the advertising layer has flagged as watched to the end.
    static bool sawRewardedAd;
    // The package id of the game's store page ("" unless configured).
    static std::string packageName;

    static void resetStatics();
};

#pragma once
#include <string>

#include "platform/core/Event.hpp"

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

    // The last ad moment a screen reported, read and written as a States value. Every write
    // is a request (the same moment twice is asked twice): the advertising layer hears each
    // one through `requested`.
    class Request {
    public:
        Request& operator=(States state);
        operator States() const { return state_; }
        friend bool operator==(const Request& request, States state) { return request.state_ == state; }
        // Back to a value without asking for anything (a relaunch).
        void reset(States state) { state_ = state; }

    private:
        States state_ = States::OnGameOver;
    };

    static Request currentState;
    static platform::Event<States> requested;
    // True until the first main menu of the run has recorded its placement.
    static bool isfirstTime;
    // Rewards the advertising layer has flagged as watched to the end.
    static bool sawRewardedAd;
    // The package id of the game's store page ("" unless configured).
    static std::string packageName;

    static void resetStatics();
};

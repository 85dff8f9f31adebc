#pragma once
#include <string>

#include "state/GenericSingletonClass.hpp"

// The general event sender, one instance kept across scene loads. Most senders are handlers
// for buttons; "Levels" reports each level's start and end at most once per installation.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    enum class levelState { LEVEL_STARTED = 0, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };
    enum class rewardedstate {
        FREE_COINS = 0,
        EXTRA_LIFE,
        POWER_INCREASE,
        HEALTH_INCREASE,
        UNLOCK_LEVEL,
        NO_VIDEO,
        UNLOCK_PLAYER,
    };

    bool TimeSpentAnalytics = true;

    static const char* nameOf(levelState state);

    void LevelStatus(levelState levelstate, int levelNumber);
    void MoreGamesQuit();
    void MoreGamesCancel();
    void MoreGamesMore();
    void PrivacyPolicyConsentYes();
    void PrivacyPolicyConsentNo();
    void PrivacyPolicyDocumentReading();
    void HouseAdsNameEvent(const std::string& name);
    void HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input);
    void otherads(int adcompany);
    void adsServed(const std::string& adcompany);
    void currentVersion();
    void GameStartStatus();
    void InternetConnection(bool check);
    void characterUnlock(int characterId);
    void characterDeath(int levelId, int characterId);
    void userTimeSpent();
    void rewarded_watch(rewardedstate gamestate, int playerID, int levelno);
    void rateus();
    void moregames();
    void AdsLoadStatus(const std::string& loc);
    void InHouseLoadStatus(const std::string& loc);
    void languageSelect(const std::string& lang);
    void MatchesWon();
    void MatchesLoss();

    // The time report's bucket for T whole seconds of play.
    static const char* timeBucket(int seconds);

    static void resetStatics();

private:
    // Seconds of this run already added to "TimeSpend", so a second report adds only the rest.
    static int secondsReported;
};

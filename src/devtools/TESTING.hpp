#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/MethodTable.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

// Handlers for the buttons of a test menu: the next and previous scene by build index, and
// one handler per ad moment or ad format that writes its request code into
// AdConstants::currentState, and the start and end of level `anal` sent as level events.
class TESTING : public platform::Behaviour {
public:
    platform::Ref<platform::Text> logs; // set in the scene; nothing writes to it
    int anal = 1;                       // the level number of the level events

    void nextScene();
    void backScene();

    void ironSourceStaticAd();
    void IronSourceRewardedAd();
    void MoreGames();
    void FacebookInterstitial();
    void FacebookRewardedAd();
    void CrossPromotionAd();
    void EngineAdsVideo();
    void EngineAdsRewardedAd();
    void ChartboostRewardedAd();
    void ChartboostStatic();
    void OnGameOverState();
    void OnPauseState();
    void OnRewardedState();
    void AdmobStatic();
    void AdmobVideo();
    void AdmobRewarded();
    void OnMainMenuState();
    void HalfSummaryState();
    void sendLevelAnalyticsOnStart();
    // Also moves on to the next level number.
    void sendLevelAnalyticsOnEnd();

    // Formats the advertising layer has no request code for.
    void FacebookVideo() {}
    void OtherBannerShow() {}
    void OtherBannerHide() {}
    void AdmobBannerShow() {}
    void AdmobBannerHide() {}
    void ChartboostVideoAd() {}

    const platform::MethodTable& methods() const override;

private:
    void addLevel() { anal += 1; }
    void Updater() {} // a hook of the test menu that does nothing
};

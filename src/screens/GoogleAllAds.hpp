#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/Ad.hpp"
#include "screens/AdConstants.hpp"

// The ad wrapper: one component on an object of the boot scene, kept across scene loads. It
// asks the ad provider for a rewarded video and an interstitial when it starts; screens call
// InterstitialAdPlz at fixed moments. It answers the moments the screens report in
// AdConstants.currentState: a rewarded video asked for is shown when one is loaded, else the
// plug-in sends "NoRewardedVideo" (the no-video notice); more games open the maker's page.
// A rewarded video watched to its reward flags AdConstants.sawRewardedAd and has the plug-in
// send "GaveReward"; a video that cannot be shown has it send "NoRewardedVideo".
class GoogleAllAds : public platform::Behaviour {
public:
    // The object the plug-in's messages are addressed to (it carries PluginCallBacksManager).
    static constexpr const char* kPluginObject = "PluginCallBacksManager";

    // The wrapper, once it has woken up active; empty before.
    static platform::Ref<GoogleAllAds> Instance;

    platform::AdRef interstitial;
    platform::AdRef rewardedAd;
    platform::AdRef bannerView;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestRewardedVideo();
    void RequestInterstitial();
    void RequestBanner();
    void HideBanner();
    void ShowBannerAdPlz();
    void InterstitialAdPlz();
    void ShowRewardedAdPlz();

    // The calls of the screens: on the wrapper when one exists, else skipped with a log line.
    static void interstitialAd(const std::string& caller);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(std::string message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(std::string message);
    void HandleUserEarnedReward(std::string type, int amount);
    void HandleRewardedAdClosed();
    // A moment a screen reported (AdConstants.requested).
    void HandleAdRequest(AdConstants::States state);

    static void resetStatics();

private:
    platform::AdRef retiredRewardedAd;
};

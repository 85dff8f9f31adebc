#include "screens/GoogleAllAds.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Ads.hpp"
#include "platform/services/Config.hpp"
#include "screens/AdConstants.hpp"
#include "screens/StoreLinks.hpp"

using platform::AdKind;
using platform::Ads;
using platform::Log;

platform::Ref<GoogleAllAds> GoogleAllAds::Instance;

void GoogleAllAds::resetStatics() { Instance = platform::Ref<GoogleAllAds>(); }

namespace {
const bool registered = platform::Statics::add(&GoogleAllAds::resetStatics);
} // namespace

void GoogleAllAds::Awake() {
    platform::dontDestroyOnLoad(gameObject());
    // The game's own store package, for the rating dialog's store page.
    AdConstants::packageName = platform::Config::getString("packageName");
    if (gameObject()->activeInHierarchy()) {
        Instance = platform::Ref<GoogleAllAds>(this);
        AdConstants::requested.add(this, &GoogleAllAds::HandleAdRequest);
    }
}

void GoogleAllAds::Start() {
    // The simulated provider needs no start-up step; its answers come in later frames.
    RequestRewardedVideo();
    RequestInterstitial();
}

void GoogleAllAds::OnDestroy() {
    AdConstants::requested.removeAll(this);
    for (platform::AdRef* ad : {&interstitial, &rewardedAd, &bannerView}) {
        if (*ad) (*ad)->destroy();
    }
}

void GoogleAllAds::RequestRewardedVideo() {
    if (rewardedAd) rewardedAd->destroy();
    // Kept until the next request: this may run inside one of the old ad's own events.
    retiredRewardedAd = rewardedAd;
    rewardedAd = Ads::create(AdKind::Rewarded, platform::Config::getString("rewardedAdUnit"));
    rewardedAd->loaded.add(this, &GoogleAllAds::HandleRewardedAdLoaded);
    rewardedAd->failedToLoad.add(this, &GoogleAllAds::HandleRewardedAdFailedToLoad);
    rewardedAd->opened.add(this, &GoogleAllAds::HandleRewardedAdOpening);
    rewardedAd->failedToShow.add(this, &GoogleAllAds::HandleRewardedAdFailedToShow);
    rewardedAd->earnedReward.add(this, &GoogleAllAds::HandleUserEarnedReward);
    rewardedAd->closed.add(this, &GoogleAllAds::HandleRewardedAdClosed);
    rewardedAd->load();
}

void GoogleAllAds::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial = Ads::create(AdKind::Interstitial, platform::Config::getString("interstitialAdUnit"));
    interstitial->load();
}

void GoogleAllAds::RequestBanner() {
    if (bannerView) bannerView->destroy();
    bannerView = Ads::create(AdKind::Banner, platform::Config::getString("bannerAdUnit"));
    bannerView->load();
}

void GoogleAllAds::HideBanner() {
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
}

void GoogleAllAds::ShowBannerAdPlz() {}

void GoogleAllAds::InterstitialAdPlz() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    } else {
        RequestInterstitial();
    }
}

void GoogleAllAds::ShowRewardedAdPlz() {
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
    } else {
        RequestRewardedVideo();
    }
}

void GoogleAllAds::interstitialAd(const std::string& caller) {
    if (GoogleAllAds* ads = Instance.get()) {
        ads->InterstitialAdPlz();
    } else {
        Log::warning(caller + ": no ad wrapper, no interstitial");
    }
}

void GoogleAllAds::HandleRewardedAdLoaded() { Log::info("HandleRewardedAdLoaded event received"); }

void GoogleAllAds::HandleRewardedAdFailedToLoad(std::string /*message*/) {}

void GoogleAllAds::HandleRewardedAdOpening() { Log::info("HandleRewardedAdOpening event received"); }

void GoogleAllAds::HandleRewardedAdFailedToShow(std::string message) {
    Log::info("HandleRewardedAdFailedToShow event received with message: " + message);
    // The player asked for a video that cannot be shown: tell them so.
    Ads::sendPluginMessage(kPluginObject, "NoRewardedVideo");
}

void GoogleAllAds::HandleUserEarnedReward(std::string /*type*/, int /*amount*/) {
    Log::info("Ad Completed Successfully");
    // The reward is paid by the plug-in's "GaveReward" once per flag.
    AdConstants::sawRewardedAd = true;
    Ads::sendPluginMessage(kPluginObject, "GaveReward");
}

void GoogleAllAds::HandleRewardedAdClosed() {
    Log::info("HandleRewardedAdClosed event received");
    // A shown video is used up: have the next one ready.
    RequestRewardedVideo();
}

void GoogleAllAds::HandleAdRequest(AdConstants::States state) {
    switch (state) {
    case AdConstants::States::OnRewarded:
        if (rewardedAd && rewardedAd->isLoaded()) {
            rewardedAd->show();
        } else {
            // Nothing to show (no ad service, or none loaded yet): the player is told, and the
            // next video is asked for.
            Log::info("A rewarded video was asked for: none is loaded");
            Ads::sendPluginMessage(kPluginObject, "NoRewardedVideo");
            RequestRewardedVideo();
        }
        break;
    case AdConstants::States::OnMoreGames:
        // The more-games placement: the maker's other games.
        StoreLinks::open(platform::Config::getString("developerPage"), "More games");
        break;
    case AdConstants::States::OnGameOver:
    case AdConstants::States::OnPlaying:
    case AdConstants::States::OnBecomeActive:
    case AdConstants::States::OnPause:
    case AdConstants::States::OnMainMenu:
    case AdConstants::States::OnHalfSummaryMenu:
    case AdConstants::States::Default:
        // Interstitial moments: the screens ask for those themselves (InterstitialAdPlz).
        break;
    }
}

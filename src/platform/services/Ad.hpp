#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.hpp"

namespace platform {

enum class AdKind { Interstitial, Rewarded, Banner };

// One ad of the simulated advertising provider (made with Ads::create). Its answers come
// on the main thread, from a later frame than the request, through its events; handlers
// are (component, method) pairs and skip owners that are gone.
//
//     interstitial = platform::Ads::create(platform::AdKind::Interstitial, unitId);
//     interstitial->loaded.add(this, &GoogleAllAds::HandleInterstitialLoaded);
//     interstitial->load();
class Ad {
public:
    Ad(AdKind kind, std::string adUnit) : kind_(kind), adUnit_(std::move(adUnit)) {}
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& adUnit() const { return adUnit_; }

    // Asks for an ad: later `loaded`, or `failedToLoad` with the provider's message.
    void load();
    bool isLoaded() const { return loaded_; }
    // Shows a loaded ad: later `opened`, then for a rewarded video `earnedReward` (when the
    // viewer watches to the end) and `closed`; the ad is then used up. Not loaded: later
    // `failedToShow`. A banner is shown at once and stays until hidden.
    void show();
    // A banner leaves the screen (it stays loaded).
    void hide();
    bool isShowing() const { return showing_; }
    // No more answers reach this ad.
    void destroy();

    Event<> loaded;
    Event<std::string> failedToLoad;
    Event<> opened;
    Event<std::string> failedToShow;
    Event<std::string, int> earnedReward; // reward type, amount
    Event<> closed;

private:
    friend class Ads;
    AdKind kind_;
    std::string adUnit_;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    // Queued answers hold this weakly: an ad the game has let go of gets none.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

using AdRef = std::shared_ptr<Ad>;

} // namespace platform

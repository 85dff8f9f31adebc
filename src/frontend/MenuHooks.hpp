#pragma once
#include <functional>

// The calls the menu screens make into the advertising wrapper, which is not part of the
// game yet: one replaceable function each (tests install fakes). Each call is made direct
// once its target exists.
class MenuHooks {
public:
    MenuHooks() = delete;

    // GoogleAllAds.Instance.InterstitialAdPlz: show a loaded interstitial, else ask for one.
    static std::function<void()> interstitialAd;

    // Back to the versions that reach nothing.
    static void resetStatics();
};

#pragma once
#include "platform/core/Component.hpp"

// Receives the native ad plug-in's messages by method name (on the object named
// GoogleAllAds::kPluginObject, kept across scene loads): "GaveReward" pays a watched rewarded
// video's 20 coins once per flag in AdConstants.sawRewardedAd, "NoRewardedVideo" opens the
// no-ads notice.
class PluginCallBacksManager : public platform::Behaviour {
public:
    static constexpr int kRewardCoins = 20;

    void OnEnable() override;
    void GaveReward();
    void NoRewardedVideo();

    const platform::MethodTable& methods() const override;
};

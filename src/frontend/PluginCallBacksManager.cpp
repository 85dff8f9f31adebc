/*
 * Turns two messages, reached through the method table, into a coin payment or a notice.
 */
#include "frontend/PluginCallBacksManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Resources.hpp"
#include "screens/AdConstants.hpp"
#include "state/GameConstants.hpp"

// The object must outlive scene changes, or a message arriving after one would find no receiver.
void PluginCallBacksManager::OnEnable() { platform::dontDestroyOnLoad(gameObject()); }

void PluginCallBacksManager::GaveReward() {
    platform::Log::info("Reward for User");
    // The flag is cleared before paying, so a repeated message for the same video finds it down
    // and adds no coins.
    if (!AdConstants::sawRewardedAd) return;
    AdConstants::sawRewardedAd = false;
    // updateCoins also redraws the header bar when there is one.
    GameConstants::updateCoins(GameConstants::balanceAfter(kRewardCoins));
}

void PluginCallBacksManager::NoRewardedVideo() {
    platform::Log::info("No Rewarded Video");
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/NoAdsAvailable"));
}

const platform::MethodTable& PluginCallBacksManager::methods() const {
    static const auto table = platform::MethodTable::of<PluginCallBacksManager>({
        {"GaveReward", &PluginCallBacksManager::GaveReward},
        {"NoRewardedVideo", &PluginCallBacksManager::NoRewardedVideo},
    });
    return table;
}

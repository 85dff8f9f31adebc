/*
 * Works out which map level a rewarded video would open and marks the request when the object is
 * pressed. Start runs CheckUnlockedLevel, which leaves its result in the static
 * currentLevelNumber; OnVideoComplete later completes that level without working it out again, so
 * it relies on the earlier walk.
 */
#include "modes/WatchVideo.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/levelmap/LevelMapView.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"

platform::Ref<WatchVideo> WatchVideo::instance;
int WatchVideo::currentLevelNumber = 0;
platform::MapProgressStore WatchVideo::_mapProgressManager;

void WatchVideo::resetStatics() {
    instance.reset();
    currentLevelNumber = 0;
}

namespace {
const bool registered = platform::Statics::add(&WatchVideo::resetStatics);
} // namespace

void WatchVideo::Awake() {
    if (!instance) instance = this;
}

void WatchVideo::Start() { CheckUnlockedLevel(); }

bool WatchVideo::IsLevelLocked(int number) { return number >= 2 && _mapProgressManager.loadLevelStars(number - 1) == 0; }

// Levels 0 and 1 are never locked, so the result is at least 1. With stars on levels 1 to 4 and
// none on 5, level 5 is open, 6 is locked and the result is 5. A gap stops the walk: stars on 1
// and 3 only give 2.
void WatchVideo::CheckUnlockedLevel() {
    // Levels past the last stored one have no stars, so the walk always ends.
    for (int n = 0; !IsLevelLocked(n); ++n) currentLevelNumber = n;
}

void WatchVideo::OnPress(bool pressed) {
    if (!pressed) return;
    platform::Log::info("Watch video button clicked");
    GameConstants::rewardCurrentState = GameConstants::AdRewardStates::MapLevel;
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnRewarded;
}

void WatchVideo::OnVideoComplete() {
    platform::Log::info("Video completed: Unlock Level");
    platform::LevelMapView::completeLevel(currentLevelNumber, 3);
    gameObject()->setActive(false);
}

const platform::MethodTable& WatchVideo::methods() const {
    static const auto table = platform::MethodTable::of<WatchVideo>({
        {"OnPress", &WatchVideo::OnPress},
        {"CheckUnlockedLevel", &WatchVideo::CheckUnlockedLevel},
        {"OnVideoComplete", &WatchVideo::OnVideoComplete},
    });
    return table;
}

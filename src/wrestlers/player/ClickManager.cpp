/*
 * Keeps one shared click detector and pairs calls to DoubleClick by real time.
 */
#include "wrestlers/player/ClickManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"

platform::Ref<ClickManager> ClickManager::CMInstance;

void ClickManager::resetStatics() { CMInstance.reset(); }

namespace {
const bool registered = platform::Statics::add(&ClickManager::resetStatics);
}

void ClickManager::Awake() {
    // The first instance stays. A later one destroys its own object and returns before it could
    // replace CMInstance.
    if (CMInstance) {
        platform::Log::info("DESTROY");
        platform::destroy(gameObject());
        return;
    }
    CMInstance = this;
}

bool ClickManager::DoubleClick() {
    const double now = platform::Time::realtimeSinceStartup();
    if (!ClickedOnce) {
        timerStart_ = now;
        ClickedOnce = true;
    }
    const double elapsed = now - timerStart_;
    // A call at 10.0 opens a pair with elapsed 0; one at 10.3 closes it, while one at 10.03 comes
    // too early and leaves the pair open.
    if (elapsed > minDuration && elapsed < maxDuration) {
        ClickedOnce = false;
        if (IsDebug) platform::Log::info("Double Click");
        return true;
    }
    if (elapsed > maxDuration) {
        ClickedOnce = false;
        if (IsDebug) platform::Log::info("Time out");
        return false;
    }
    return false;
}

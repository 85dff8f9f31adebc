/*
 * Installs an empty function during static initialization and registers the same reset, so a call
 * through the hook does nothing until it is replaced.
 */
#include "frontend/MenuHooks.hpp"

#include "platform/core/Statics.hpp"

std::function<void()> MenuHooks::interstitialAd;

void MenuHooks::resetStatics() {
    interstitialAd = [] {};
}

namespace {
const bool registered = [] {
    MenuHooks::resetStatics();
    return platform::Statics::add(&MenuHooks::resetStatics);
}();
} // namespace

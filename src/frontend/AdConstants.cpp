/*
 * Sets the ad state's starting values and registers resetStatics, which has to repeat the same
 * values so that a reset equals a fresh start.
 */
#include "frontend/AdConstants.hpp"

#include "platform/core/Statics.hpp"

AdConstants::States AdConstants::currentState = AdConstants::States::OnGameOver;
bool AdConstants::isfirstTime = true;
bool AdConstants::sawRewardedAd = false;
std::string AdConstants::packageName;

void AdConstants::resetStatics() {
    currentState = States::OnGameOver;
    isfirstTime = true;
    sawRewardedAd = false;
    packageName.clear();
}

namespace {
const bool registered = platform::Statics::add(&AdConstants::resetStatics);
} // namespace

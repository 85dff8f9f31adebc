/*
 * Holds the shared ad request state; assigning to currentState also notifies subscribers.
 */
#include "screens/AdConstants.hpp"

#include "platform/core/Statics.hpp"

AdConstants::Request AdConstants::currentState;
platform::Event<AdConstants::States> AdConstants::requested;
bool AdConstants::isfirstTime = true;
bool AdConstants::sawRewardedAd = false;
std::string AdConstants::packageName;

// Stores before raising, so a handler that reads currentState already finds the new moment.
AdConstants::Request& AdConstants::Request::operator=(States state) {
    state_ = state;
    requested.raise(state);
    return *this;
}

void AdConstants::resetStatics() {
    // An assignment here would raise a request to subscribers not yet cleared.
    currentState.reset(States::OnGameOver);
    requested.clear();
    isfirstTime = true;
    sawRewardedAd = false;
    packageName.clear();
}

namespace {
const bool registered = platform::Statics::add(&AdConstants::resetStatics);
} // namespace

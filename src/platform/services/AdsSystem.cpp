/*
 * Ties the ad queue to the engine's frame: afterUpdate empties it.
 */
#include "platform/services/AdsSystem.hpp"

#include "platform/services/Ads.hpp"

namespace platform {

void AdsSystem::afterUpdate() { Ads::pump(); }

} // namespace platform

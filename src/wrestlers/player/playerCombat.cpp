#include "wrestlers/player/playerCombat.hpp"

#include "platform/core/Statics.hpp"

playerCombat::myPlayerState playerCombat::currentState = playerCombat::myPlayerState::idle;

void playerCombat::resetStatics() { currentState = myPlayerState::idle; }

namespace {
const bool registered = platform::Statics::add(&playerCombat::resetStatics);
}

#include "frontend/PlayerLineUpManager.hpp"

#include "platform/core/Statics.hpp"

bool PlayerLineUpManager::showTeamManager = false;

void PlayerLineUpManager::resetStatics() { showTeamManager = false; }

namespace {
const bool registered = platform::Statics::add(&PlayerLineUpManager::resetStatics);
} // namespace

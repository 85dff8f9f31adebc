/*
 * Reloads all gym values through GameConstants when the component starts.
 */
#include "frontend/ResetPlayersMaterials.hpp"

#include "state/GameConstants.hpp"

void ResetPlayersMaterials::Start() { GameConstants::LoadAllGymValues(); }

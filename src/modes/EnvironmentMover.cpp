#include "modes/EnvironmentMover.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"

void EnvironmentMover::Start() {
    if (GameConstants::mode != GameConstants::GameMode::MAP_MATCH) return;
    // Level 0 (a career match before any level was chosen) reads row 0, a level past the
    // table its last row.
    const int row = GameConstants::mapLevelRow(static_cast<int>(GameConstants::Level_RinPositions.size()));
    const int spot = GameConstants::Level_RinPositions[static_cast<std::size_t>(row)];
    if (spot < 1 || static_cast<std::size_t>(spot) > RingPositions.size()) {
        platform::Log::warning("The arena has no ring spot " + std::to_string(spot) + ": it stays in place");
        return;
    }
    transform()->setPosition(RingPositions[static_cast<std::size_t>(spot - 1)]);
}

#include "modes/CanvasManager.hpp"

#include "state/GameConstants.hpp"

const std::array<std::array<int, 2>, CanvasManager::LevelCount> CanvasManager::Enemies = {{
    {13, 2}, {4, 8}, {11, 9}, {10, 11}, {8, 1}, {10, 2}, {7, 5}, {6, 9}, {5, 3}, {13, 12}, {3, 11}, {2, 7},
}};

const std::array<int, 2>& CanvasManager::currentEnemies() {
    return Enemies[static_cast<std::size_t>(GameConstants::mapLevelRow(LevelCount))];
}

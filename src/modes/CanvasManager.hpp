#pragma once
#include <array>

// The career map's level starter. The opponent pair of each career level lives here:
// row = map level - 1, the two 1-based wrestler numbers of that level's opponents (a level
// with one wrestler a side uses column 0).
class CanvasManager {
public:
    static constexpr int LevelCount = 12;
    static const std::array<std::array<int, 2>, LevelCount> Enemies;

    // The pair of the current career level (GameConstants::MapLevelNo), read as every
    // career-level table is (GameConstants::mapLevelRow).
    static const std::array<int, 2>& currentEnemies();
};

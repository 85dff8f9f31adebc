#pragma once

namespace platform {

// One level on the level map, as the map shows it.
struct MapLevel {
    int number = 0;     // from 1
    int stars = 0;      // 0 (not completed) to 3
    bool locked = true; // level 1 is always open; level n opens once level n - 1 has stars
};

} // namespace platform

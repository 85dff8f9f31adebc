#pragma once

namespace platform {

// What the level map reports with its level-selected and level-reached events.
struct LevelEventArgs {
    int number = 0; // the level, from 1
};

} // namespace platform

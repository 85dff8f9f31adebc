#pragma once

// The squad line-up screen's run-wide state: whether the squad manager introduces the
// line-up on the next visit (set by the main menu's line-up button, once per run).
class PlayerLineUpManager {
public:
    PlayerLineUpManager() = delete;

    static bool showTeamManager;

    static void resetStatics();
};

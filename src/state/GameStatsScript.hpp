#pragma once

// Match statistics of an older summary screen. Nothing counts them, so they read 0.
class GameStatsScript {
public:
    GameStatsScript() = delete;

    static int ownTeamGoals;
    static int otherTeamGoals;
    static int ownTeamAttacks;
    static int otherTeamAttacks;
    static int ownTeamCorner;
    static int otherTeamCorner;
    static int ownTeamPasses;
    static int otherTeamPasses;

    static void resetStatsData();
};

#pragma once

// The highest career-map levels reported as "LevelNumber": levels above 10 count as high
// levels ("levelHigh"), the others as "level"; each is sent when it beats its counter.
class AnalyticConstants {
public:
    AnalyticConstants() = delete;

    static int MaximumLevelPlayed;
    static int initialMaximumLevelPlayed;

    static void InitalCalls();
    static int getMaximumLevelPlayed();
    static int getinitialMaximumLevelPlayed();
    static void saveMaximumLevelPlayed(int num);
    static void saveinitialMaximumLevelPlayed(int num);
    // A career level (GameConstants.MapLevelNo) has been reached.
    static void UpdateAnalytics();

    static void resetStatics();
};

#pragma once

// Where a finished match goes next, by game mode: the reward dialog
// (PrefabsContainer.QuickMatchEndMenuManager), the tutorial's text dialog
// (PrefabsContainer.youLoseMenu), or the modes' own match-end screens created by resource
// path ("SubMenus/KOMatchEndMenuManager", "SubMenus/WCMatchEndMenuManager"). The knock-out
// summary, the points summary and the pause menu's quit each open one of them.
//
// Every mode has a road out: a tournament goes to the knock-out ladder's screen, the
// tutorial to its text dialog (which leads to the reward dialog), and the league, which no
// screen selects, to the reward dialog, so a finished match is never left without a screen.
class MatchEndRoute {
public:
    MatchEndRoute() = delete;

    enum class From { KnockOutSummary, PointsSummary, PauseQuit };

    // Creates the next screen; a fight started as the tutorial (GameConstants.tutorialStarted)
    // goes to the tutorial's text dialog from the knock-out summary whatever the mode.
    static void open(From from);
};

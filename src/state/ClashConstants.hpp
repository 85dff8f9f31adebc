#pragma once
#include "state/tournamentTeam.hpp"

// The briefcase bracket's state: the stage, the last result, their load, save and reset
// through the preference store, and the two result operations the match's end screen calls.
// Static members only.
class ClashConstants {
public:
    ClashConstants() = delete;

    static int matchNumber;       // bracket matches finished: 0, 1 or 2 while matches remain, 3 when over
    static bool lastMatchWinbyMe; // whether the player won the last bracket match (true before the first)
    static int clashTournamentSave;
    static tournamentTeamList clashPlayingTeams;
    static tournamentTeamList clashQuarterFinalTeams;
    static tournamentTeamList clashKOTeams;
    static tournamentTeamList clashSFTeams;
    static tournamentTeamList clashFinalTeams;

    static void clashLoadtournamentStaticVariablesValue();
    static bool IsClashLoadWinningMyTeam();
    static void clashSaveWinningTeam();
    static void clashSavetournamentStaticVariablesValue();
    static void clashResetTournament();
    static void winClashMatch();
    static void looseClashMatch();
    static int totalMatchesPlayed();

    // A bracket match counts from its bell: "ClashMatchPending" = 1 (saved) until its result
    // is recorded, so a match left any other way (the app killed or closed mid-match) is
    // settled as a loss when the bracket opens next.
    static void clashMatchStarted();
    // True (logged) when an unfinished match was found and recorded as lost.
    static bool settleUnfinishedClashMatch();
    // Takes back the result recorded last in this run (a restart plays that match again,
    // and the replay's result is the one recorded): the stage and the last result as they
    // were, the match pending again. False when nothing was recorded in this run.
    static bool takeBackLastResult();

    static void resetStatics();
};

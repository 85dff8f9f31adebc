#pragma once
#include <string>
#include <vector>

// The coarse mode of the run, which the tournament screens and the match's older summary
// read, with the state of the four-stage bracket tournament. Static members only; its
// numbering is its own, not that of GameConstants::GameMode.
class GameModeManager {
public:
    GameModeManager() = delete;

    enum class GameMode : int {
        QUICK_MATCH = 0,
        TOURNAMENT = 1,
        WORLDCUP = 2,
        LEAGUE = 3,
        SUDDEN_DEATH = 4,
        QUARTERFINAL = 5,
        WCKNOCKOUTS = 6,
    };

    static GameMode mode;
    static int tournamentMatchNumber;  // the current stage, 0 to 3
    static int tournamentTotalMatches; // the number of stages
    static std::vector<std::string> tornamentPlayingTeams; // the opponent country of each stage

    // "Qualifying", "First Round", "Semi Final", "Final" for stages 0 to 3.
    static std::string tournamentMatchTitle(int matchNumber);
    // 60, 70, 80 or 90 for stages 0 to 3 plus a fresh random 0 to 8, then "%".
    static std::string tournamentTeamsSkillLevelPercentage(int matchNumber);
    // Four distinct opponents from the first nine countries, never the player's own.
    static void tournamentRandomTeamSelection();
    static void tournamentQuitAndResetStaticVariables();

    static void resetStatics();
};

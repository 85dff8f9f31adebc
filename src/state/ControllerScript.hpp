#pragma once
#include <array>
#include <string>

class BackgroundMusicController;

// Static utility of the game: the scene changes, the tutorial match set-up, the current
// match's teams, the country and quick-match opponent tables, and the sound, volume,
// rating, sharing, match-count and name preferences. Static members only; never
// instantiated.
class ControllerScript {
public:
    ControllerScript() = delete;

    static int team1;    // the player's team number, 1 to 30
    static int team2;    // the opponent's team number
    static int secTeam2; // the opponent's partner, counted from 1
    static std::string winningTeam; // winner of the last world-cup match; "" until one is known
    static bool matchDraw;
    static bool isTorunament;

    // Kept for the screens that store into them; nothing reads them.
    static std::string myPlayerName;
    static std::string tournamentPlaayingTeam;
    static bool isRatesUS;
    static bool isGameEnd;
    static bool sprintEnabled;
    static int rateCount;

    // ---- Scene changes ---------------------------------------------------------------------
    // Each puts up the loading overlay (PrefabsContainer::instance->LoadingMenu) and loads its
    // scene in the background; all but loadMapScene set the time scale to 1 first. The
    // caller goes on at once. A request while a scene is loading is ignored, and so is one
    // without the template registry or for a scene that is not built; each with a log line.
    // The match: in the tutorial before any career level past the first the entrance
    // becomes Boss, otherwise a pending Boss entrance becomes Car.
    static void LoadGamePlayScene();
    static void LoadMainMenuScene();
    static void LoadVictoryMenuScene();
    static void loadMapScene();
    // Sets up the tutorial fight (opponents 12, 11, ... and wrestlers 1, 2, ... in the team
    // slots) and loads the match.
    static void displayTutorial();
    // Dance, Car or Bike (Bike twice as likely).
    static void SaveRandomEntranceMode();
    // The music player on the object tagged "BGMController", or nothing.
    static BackgroundMusicController* getBGMController();
    // There is no leaderboard service: they do nothing.
    static void submitScoreToLeaderBoard(long score, const std::string& leaderboardKey);
    static void displayLeaderBoard(const std::string& leaderboardKey);

    // ---- Saved values ----------------------------------------------------------------------
    static std::string getPlayerName();
    static bool isSoundOn();
    // On: stores 1 and starts the music; off: stores 0 and stops it; then saves.
    static void toggleSoundOnOff(bool on);
    static float getVolume();
    static void setVolume(float vol);
    static bool isFacebookSharingEnabled();
    static void toggleFacebookSharingOnOff(int flag);
    static bool hasUserRatedApp();
    static void userHasRatedApp();
    static int totalNumberOfMatchesPlayed();
    static void recordAMatchComplete();
    // Looks at the played matches and the rated flag and shows nothing.
    static void displayRateUsDialog();

    // ---- Teams -----------------------------------------------------------------------------
    static constexpr int TeamCount = 30;
    // Country names, team t at entry t - 1; each is also the name of its flag picture.
    static std::array<std::string, TeamCount> getArrayOfTeams();
    // The country of team 1 to 30; "" for any other number.
    static std::string getTeamNameInt(int team);
    // The nine quick-match opponents: countries and, entry for entry, wrestler names.
    static std::array<std::string, 9> getArrayOfPlayingTeams();
    static std::array<std::string, 9> getArrayOfPlayerNames();
    static std::string getPlayerNameInt(int n);
    // The name of team's wrestler where the game has one (the quick-match opponent of the
    // team's country), otherwise getPlayerNameInt's "OPPONENTS".
    static std::string getWrestlerNameInt(int team);
    static std::string getSocialSharingMessage();

    static void resetStatics();
};

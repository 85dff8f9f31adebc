// The sudden-death ladder's and the world cup's progress in the preference store, and the
// resets that end a run of either tournament.
#include "state/GameConstants.hpp"

#include "platform/services/PlayerPrefs.hpp"
#include "state/ControllerScript.hpp"

using platform::PlayerPrefs;

void GameConstants::saveSuddenDeathTournament() {
    PlayerPrefs::setInt("SuddenDeathMatchNumber", suddenDeathMatchNumber);
}

void GameConstants::LoadSuddenDeathTournament() {
    suddenDeathMatchNumber = PlayerPrefs::getInt("SuddenDeathMatchNumber", 1);
}

// The resets are saved at once: a run that was ended must not come back after the app is
// killed (the entry flag and the saved cup would otherwise survive on disk).
void GameConstants::SuddenDeathQuitAndResetStaticVariables() {
    PlayerPrefs::setInt("SuddenDeathMatchNumber", 1);
    PlayerPrefs::setInt("KO_Unlock", 0);
    isSuddenMatchWinner = 1;
    PlayerPrefs::setInt("isSuddenMatchWinner", 1);
    PlayerPrefs::save();
}

void GameConstants::wcQuitAndResetStaticVariables() {
    wcPlayingTeams.clear();
    wcSFTeams.clear();
    wcKOTeams.clear();
    wcFinalTeams.clear();
    wcMatchNumber = 0;
    wctournamentSave = 0;
    wcknockoutMatch = 0;
    PlayerPrefs::setInt("wcSave", 0);
    PlayerPrefs::setInt("wcMatchNumber", 0);
    PlayerPrefs::setInt("wcKOMatchNumber", 0);
    PlayerPrefs::setString("WinningTeam", "");
    PlayerPrefs::setInt("WorldCupUnlock", 0);
    PlayerPrefs::save();
}

void GameConstants::wcSaveWinningTeam() { PlayerPrefs::setString("WinningTeam", ControllerScript::winningTeam); }

void GameConstants::wcLoadWinningTeam() { ControllerScript::winningTeam = PlayerPrefs::getString("WinningTeam", ""); }

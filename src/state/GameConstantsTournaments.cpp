// The sudden-death ladder's progress in the preference store, the world cup's in the
// preference store and its record files, and the resets that end a run of either tournament.
#include "state/GameConstants.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameStorage.hpp"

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

// A cup in progress is "wcSave" = 1 together with its three files. The files are written
// first and the mark after them, so the mark never names files of another save: when a
// file cannot be written after an earlier one was, the files no longer belong to one save
// and the mark is cleared.
void GameConstants::wcSavetournamentStaticVariablesValue() {
    if (wcPlayingTeams.size() < 2) {
        return;
    }
    platform::Log::info("WC_STATUS_wcMatchNumber_" + std::to_string(wcMatchNumber) + "_wcKOMatchNumber_" +
                        std::to_string(wcknockoutMatch));
    int written = 0;
    if (GameStorage::wcSave(wcPlayingTeams)) {
        ++written;
        if (GameStorage::wcS4Save(wcSFTeams)) {
            ++written;
            if (GameStorage::wcFinalSave(wcFinalTeams)) {
                ++written;
            }
        }
    }
    if (written < 3) {
        platform::Log::error("The world cup could not be saved");
        if (written > 0) {
            PlayerPrefs::setInt("wcSave", 0);
            PlayerPrefs::save();
        }
        return;
    }
    PlayerPrefs::setInt("wcSave", 1);
    PlayerPrefs::setInt("wcMatchNumber", wcMatchNumber);
    PlayerPrefs::setInt("wcKOMatchNumber", wcknockoutMatch);
    wcSaveWinningTeam();
    PlayerPrefs::save();
}

// A saved cup is resumed whole or not at all: when one of its files is missing or cannot be
// read, the lists stay as they were and the cup counts as not saved (its mark is cleared, so
// this is logged once).
void GameConstants::wcLoadtournamentStaticVariablesValue() {
    wctournamentSave = PlayerPrefs::getInt("wcSave", 0);
    if (wctournamentSave != 1) {
        return;
    }
    const tournamentTeamList table = wcPlayingTeams;
    const tournamentTeamList semiFinals = wcSFTeams;
    const tournamentTeamList finals = wcFinalTeams;
    using Status = platform::RecordFile::Status;
    if (GameStorage::wcLoad() != Status::Ok || GameStorage::wcSFLoad() != Status::Ok ||
        GameStorage::wcFinalLoad() != Status::Ok) {
        wcPlayingTeams = table;
        wcSFTeams = semiFinals;
        wcFinalTeams = finals;
        wctournamentSave = 0;
        PlayerPrefs::setInt("wcSave", 0);
        PlayerPrefs::save();
        platform::Log::warning("The saved world cup is missing a file or cannot be read; it counts as not saved");
        return;
    }
    wcMatchNumber = PlayerPrefs::getInt("wcMatchNumber", 0);
    wcknockoutMatch = PlayerPrefs::getInt("wcKOMatchNumber", 0);
    wcLoadWinningTeam();
}

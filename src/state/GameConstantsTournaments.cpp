// The sudden-death ladder's progress in the preference store, the world cup's in the
// preference store and its record files, and the resets that end a run of either tournament.
#include "state/GameConstants.hpp"

#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameStorage.hpp"

using platform::PlayerPrefs;

void GameConstants::saveSuddenDeathTournament() {
    PlayerPrefs::setInt("SuddenDeathMatchNumber", suddenDeathMatchNumber);
}

void GameConstants::LoadSuddenDeathTournament() {
    suddenDeathMatchNumber = storedInRange("SuddenDeathMatchNumber", 1, 1, suddenDeathTotalMatches + 1);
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

// A cup in progress is "wcSave" = 1 together with its three files and its numbers, and
// they change as one unit (see GameStorage::wcStageCup): the new files are staged, one save
// of the store makes the mark, the numbers and the staged files the cup, and the staged
// files then replace the old ones. A kill at any instant leaves the previous cup or the new
// one, never files of one save with the numbers of another. A save that fails before the
// store's save leaves the previous cup as it was.
void GameConstants::wcSavetournamentStaticVariablesValue() {
    if (wcPlayingTeams.size() < 2) {
        return;
    }
    platform::Log::info("WC_STATUS_wcMatchNumber_" + std::to_string(wcMatchNumber) + "_wcKOMatchNumber_" +
                        std::to_string(wcknockoutMatch));
    if (!GameStorage::wcSettleCupFiles() || !GameStorage::wcStageCup(wcPlayingTeams, wcSFTeams, wcFinalTeams)) {
        platform::Log::error("The world cup could not be saved");
        return;
    }
    // The keys the unit's save writes, to be put back if that save fails: a later save of
    // anyone would otherwise make them count without the staged files they name.
    struct Kept {
        const char* key;
        bool had;
        int number;
        std::string text;
    };
    std::vector<Kept> kept = {{"wcSave", false, 0, {}},      {"wcMatchNumber", false, 0, {}},
                              {"wcKOMatchNumber", false, 0, {}}, {"WinningTeam", false, 0, {}},
                              {GameStorage::pendingKey, false, 0, {}}};
    for (Kept& k : kept) {
        k.had = PlayerPrefs::hasKey(k.key);
        k.number = PlayerPrefs::getInt(k.key, 0);
        k.text = PlayerPrefs::getString(k.key, "");
    }
    auto putBack = [kept] {
        for (const Kept& k : kept) {
            if (!k.had) {
                PlayerPrefs::deleteKey(k.key);
            } else if (std::string(k.key) == "WinningTeam") {
                PlayerPrefs::setString(k.key, k.text);
            } else {
                PlayerPrefs::setInt(k.key, k.number);
            }
        }
    };
    PlayerPrefs::setInt("wcSave", 1);
    PlayerPrefs::setInt("wcMatchNumber", wcMatchNumber);
    PlayerPrefs::setInt("wcKOMatchNumber", wcknockoutMatch);
    wcSaveWinningTeam();
    PlayerPrefs::setInt(GameStorage::pendingKey, 1);
    // The staged files replace the old ones only once the store's save has made them the cup
    // (inside a match end's one save, after that save).
    PlayerPrefs::saveThen([putBack](bool saved) {
        if (!saved) {
            putBack();
            GameStorage::wcSettleCupFiles(); // drops the staged files
            platform::Log::error("The world cup could not be saved");
            return;
        }
        if (!GameStorage::wcSettleCupFiles()) {
            // A file cannot be replaced: the files are no one cup, so the cup counts as not
            // saved (and the new save's numbers are not kept).
            putBack();
            PlayerPrefs::setInt("wcSave", 0);
            PlayerPrefs::save();
            GameStorage::wcSettleCupFiles(); // drops the staged files left
            platform::Log::error("The world cup could not be saved");
        }
    });
}

// A saved cup is resumed whole or not at all: when one of its files is missing or cannot be
// read, the lists stay as they were and the cup counts as not saved (its mark is cleared, so
// this is logged once).
void GameConstants::wcLoadtournamentStaticVariablesValue() {
    // A save killed after the store's save finishes here; one killed before it is dropped.
    const bool settled = GameStorage::wcSettleCupFiles();
    wctournamentSave = PlayerPrefs::getInt("wcSave", 0);
    if (wctournamentSave != 1) {
        return;
    }
    const tournamentTeamList table = wcPlayingTeams;
    const tournamentTeamList semiFinals = wcSFTeams;
    const tournamentTeamList finals = wcFinalTeams;
    using Status = platform::RecordFile::Status;
    if (!settled || GameStorage::wcLoad() != Status::Ok || GameStorage::wcSFLoad() != Status::Ok ||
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
    wcMatchNumber = storedInRange("wcMatchNumber", 0, 0, 3);
    wcknockoutMatch = storedInRange("wcKOMatchNumber", 0, 0, 2);
    wcLoadWinningTeam();
}

/*
 * Reads and writes the world cup's team lists through RecordLists and swaps a cup's three files as
 * one unit. Staging writes copies beside the files; settling then looks at the pending mark in the
 * preference store and either renames the copies into place or deletes them. Loads write straight
 * into the GameConstants lists.
 */
#include "state/GameStorage.hpp"

#include <system_error>

#include "platform/core/Log.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "state/RecordLists.hpp"

using platform::PlayerPrefs;
using platform::RecordFile;

namespace {

// Staging clean-up and settling both walk this list; the super-8 file is not in it and is saved
// directly.
const char* const kCupFiles[] = {GameStorage::groupFile, GameStorage::semiFinalFile, GameStorage::finalFile};

std::string staged(const char* file) { return std::string(file) + GameStorage::stagedSuffix; }

void removeStagedCopies() {
    for (const char* file : kCupFiles) {
        std::error_code ec;
        // The error_code overload does not throw, and a copy that does not exist is no error.
        std::filesystem::remove(RecordLists::file(staged(file)), ec);
    }
}

} // namespace

bool GameStorage::wcStageCup(const tournamentTeamList& group, const tournamentTeamList& semiFinals,
                             const tournamentTeamList& finals) {
    // Stops at the first failure, so one or two copies may already exist; all are removed below.
    if (RecordLists::save(staged(groupFile), group) && RecordLists::save(staged(semiFinalFile), semiFinals) &&
        RecordLists::save(staged(finalFile), finals)) {
        return true;
    }
    removeStagedCopies();
    return false;
}

bool GameStorage::wcSettleCupFiles() {
    if (PlayerPrefs::getInt(pendingKey, 0) != 1) {
        removeStagedCopies(); // a save that never counted
        return true;
    }
    for (const char* file : kCupFiles) {
        const auto from = RecordLists::file(staged(file));
        std::error_code ec;
        if (!std::filesystem::exists(from, ec)) {
            continue; // renamed before the last run ended
        }
        std::string error;
        if (!platform::Files::rename(from, RecordLists::file(file), error)) {
            platform::Log::error("The saved world cup's file " + RecordLists::file(file).string() +
                                 " cannot be replaced: " + error);
            // The pending mark stays set, so the next settle tries the remaining copies again.
            return false;
        }
    }
    // Cleared only after every rename: if the run ends before this is saved, the next settle finds
    // no copies, skips all three and clears the mark then.
    PlayerPrefs::deleteKey(pendingKey);
    PlayerPrefs::save();
    return true;
}

bool GameStorage::wcSave(const tournamentTeamList& list) { return RecordLists::save(groupFile, list); }
bool GameStorage::wcS4Save(const tournamentTeamList& list) { return RecordLists::save(semiFinalFile, list); }
bool GameStorage::wcFinalSave(const tournamentTeamList& list) { return RecordLists::save(finalFile, list); }
bool GameStorage::wcS8Save(const tournamentTeamList& list) { return RecordLists::save(super8File, list); }

RecordFile::Status GameStorage::wcLoad() { return RecordLists::load(groupFile, GameConstants::wcPlayingTeams); }
RecordFile::Status GameStorage::wcSFLoad() { return RecordLists::load(semiFinalFile, GameConstants::wcSFTeams); }
RecordFile::Status GameStorage::wcFinalLoad() { return RecordLists::load(finalFile, GameConstants::wcFinalTeams); }
RecordFile::Status GameStorage::wcS8Load() { return RecordLists::load(super8File, GameConstants::wcKOTeams); }

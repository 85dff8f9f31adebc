/*
 * Ties each bracket stage to its record file through RecordLists: saves write the list the caller
 * passes, loads fill a fixed ClashConstants list.
 */
#include "modes/ClashGameStorage.hpp"

#include "state/ClashConstants.hpp"
#include "state/RecordLists.hpp"

using platform::RecordFile;

bool ClashGameStorage::clashSave(const tournamentTeamList& list) { return RecordLists::save(teamFile, list); }
bool ClashGameStorage::clashS16Save(const tournamentTeamList& list) { return RecordLists::save(super16File, list); }
bool ClashGameStorage::clashS8Save(const tournamentTeamList& list) { return RecordLists::save(super8File, list); }
bool ClashGameStorage::clashS4Save(const tournamentTeamList& list) { return RecordLists::save(semiFinalFile, list); }
bool ClashGameStorage::clashFinalSave(const tournamentTeamList& list) { return RecordLists::save(finalFile, list); }

RecordFile::Status ClashGameStorage::clashLoad() { return RecordLists::load(teamFile, ClashConstants::clashPlayingTeams); }
// The names do not line up: the super-16 file fills clashQuarterFinalTeams and the super-8 file
// clashKOTeams. A save accepts any list, so the caller must pass the one that the matching load
// fills.
RecordFile::Status ClashGameStorage::clashS16Load() {
    return RecordLists::load(super16File, ClashConstants::clashQuarterFinalTeams);
}
RecordFile::Status ClashGameStorage::clashS8Load() { return RecordLists::load(super8File, ClashConstants::clashKOTeams); }
RecordFile::Status ClashGameStorage::clashSFLoad() { return RecordLists::load(semiFinalFile, ClashConstants::clashSFTeams); }
RecordFile::Status ClashGameStorage::clashFinalLoad() {
    return RecordLists::load(finalFile, ClashConstants::clashFinalTeams);
}

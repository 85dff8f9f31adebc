#include "state/GameStorage.hpp"

#include "state/GameConstants.hpp"
#include "state/RecordLists.hpp"

using platform::RecordFile;

bool GameStorage::wcSave(const tournamentTeamList& list) { return RecordLists::save(groupFile, list); }
bool GameStorage::wcS4Save(const tournamentTeamList& list) { return RecordLists::save(semiFinalFile, list); }
bool GameStorage::wcFinalSave(const tournamentTeamList& list) { return RecordLists::save(finalFile, list); }
bool GameStorage::wcS8Save(const tournamentTeamList& list) { return RecordLists::save(super8File, list); }

RecordFile::Status GameStorage::wcLoad() { return RecordLists::load(groupFile, GameConstants::wcPlayingTeams); }
RecordFile::Status GameStorage::wcSFLoad() { return RecordLists::load(semiFinalFile, GameConstants::wcSFTeams); }
RecordFile::Status GameStorage::wcFinalLoad() { return RecordLists::load(finalFile, GameConstants::wcFinalTeams); }
RecordFile::Status GameStorage::wcS8Load() { return RecordLists::load(super8File, GameConstants::wcKOTeams); }

/*
 * Both calls hand the work to RecordLists under one file name, so a save and a later load meet.
 */
#include "state/PlayerListStorage.hpp"

#include "state/ManagerConstants.hpp"
#include "state/RecordLists.hpp"

bool PlayerListStorage::plistSave(const TeamManagementList& playerList) {
    return RecordLists::save(fileName, playerList);
}

platform::RecordFile::Status PlayerListStorage::plistLoad() {
    return RecordLists::load(fileName, ManagerConstants::teamPlayerList);
}

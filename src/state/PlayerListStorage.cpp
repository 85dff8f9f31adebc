#include "state/PlayerListStorage.hpp"

#include "state/ManagerConstants.hpp"
#include "state/RecordLists.hpp"

void PlayerListStorage::plistSave(const TeamManagementList& playerList) { RecordLists::save(fileName, playerList); }

void PlayerListStorage::plistLoad() { RecordLists::load(fileName, ManagerConstants::teamPlayerList); }

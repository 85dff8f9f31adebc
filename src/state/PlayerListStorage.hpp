#pragma once
#include "platform/core/Component.hpp"
#include "platform/services/RecordFile.hpp"
#include "state/TeamManagement.hpp"

// The squad file "/PlayerListInfo1.dat" in the data folder: the squad of the line-up and
// skills screens, saved whole after every change and read back when the line-up builds its
// list. The component itself does nothing; the work is in the static calls.
class PlayerListStorage : public platform::Behaviour {
public:
    static constexpr const char* fileName = "/PlayerListInfo1.dat";

    // Replaces the file with the list; false (logged) when it could not be written, the old
    // file then being unchanged.
    static bool plistSave(const TeamManagementList& playerList);
    // The file's list becomes ManagerConstants::teamPlayerList (a new list object); a
    // missing or unreadable file leaves the squad as it was.
    static platform::RecordFile::Status plistLoad();
};

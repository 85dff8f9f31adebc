#pragma once
#include "platform/core/Component.hpp"
#include "platform/services/RecordFile.hpp"
#include "state/tournamentTeam.hpp"

// The briefcase bracket's five record files in the data folder, one list of team records
// each, in the same form as the world-cup files. Each save replaces its file with the list;
// each load makes the file's list the ClashConstants list of its row and leaves the list as
// it was when the file is missing or unreadable. Nothing in the bracket calls them.
class ClashGameStorage : public platform::Behaviour {
public:
    static constexpr const char* teamFile = "/clashTeamInfo.dat";
    static constexpr const char* super16File = "/clashSuper16TeamInfo.dat";
    static constexpr const char* super8File = "/clashSuper8TeamInfo.dat";
    static constexpr const char* semiFinalFile = "/clashSFTeamInfo.dat";
    static constexpr const char* finalFile = "/clashfinalTeamInfo.dat";

    // False (logged) when the file could not be written; the old file is then unchanged.
    static bool clashSave(const tournamentTeamList& list);
    static bool clashS16Save(const tournamentTeamList& list);
    static bool clashS8Save(const tournamentTeamList& list);
    static bool clashS4Save(const tournamentTeamList& list);
    static bool clashFinalSave(const tournamentTeamList& list);

    // Into ClashConstants::clashPlayingTeams, clashQuarterFinalTeams, clashKOTeams,
    // clashSFTeams and clashFinalTeams.
    static platform::RecordFile::Status clashLoad();
    static platform::RecordFile::Status clashS16Load();
    static platform::RecordFile::Status clashS8Load();
    static platform::RecordFile::Status clashSFLoad();
    static platform::RecordFile::Status clashFinalLoad();
};

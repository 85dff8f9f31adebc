#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/RecordFile.hpp"
#include "state/tournamentTeam.hpp"

// The world-cup files in the data folder: the group table, the semi-finalists, the
// finalists and a knock-out list that no screen saves. Each save replaces its file with the
// list; each load makes the file's list the GameConstants list (a new list object) and
// leaves the list as it was when the file is missing or unreadable. The component's fields
// are set in the scene and nothing reads them.
class GameStorage : public platform::Behaviour {
public:
    static constexpr const char* groupFile = "/wcTeamInfo.dat";
    static constexpr const char* semiFinalFile = "/wcSFTeamInfo.dat";
    static constexpr const char* finalFile = "/wcfinalTeamInfo.dat";
    static constexpr const char* super8File = "/wcSuper8TeamInfo.dat";

    platform::Ref<GameStorage> storage;
    float health = 0.0f;
    float experience = 0.0f;

    // False (logged) when the file could not be written; the old file is then unchanged.
    static bool wcSave(const tournamentTeamList& list);
    static bool wcS4Save(const tournamentTeamList& list);
    static bool wcFinalSave(const tournamentTeamList& list);
    static bool wcS8Save(const tournamentTeamList& list);

    // A cup's three files change as one unit with the store. wcStageCup writes the new lists
    // to staged copies ("<file>.next") next to the files, which stay as they were; the store
    // then saves the cup's mark and numbers together with "wcFilesPending" = 1 (that save is
    // the moment the new cup counts), and wcSettleCupFiles renames the staged copies over the
    // files and clears "wcFilesPending". A kill before that save leaves staged copies that
    // the next settle removes (the previous cup stands); a kill after it leaves copies that
    // the next settle renames (the new cup stands).
    static constexpr const char* stagedSuffix = ".next";
    static constexpr const char* pendingKey = "wcFilesPending";
    // False (logged) when a copy could not be written; the staged copies are then removed.
    static bool wcStageCup(const tournamentTeamList& group, const tournamentTeamList& semiFinals,
                           const tournamentTeamList& finals);
    // Brings the files in line with the saved store; false (logged) when a staged copy of a
    // saved cup could not replace its file (the files are then no one cup).
    static bool wcSettleCupFiles();

    // Into GameConstants::wcPlayingTeams, wcSFTeams, wcFinalTeams and wcKOTeams.
    static platform::RecordFile::Status wcLoad();
    static platform::RecordFile::Status wcSFLoad();
    static platform::RecordFile::Status wcFinalLoad();
    static platform::RecordFile::Status wcS8Load();
};

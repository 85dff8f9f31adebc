/*
 * Tests how the squad and the world cup are kept in record files, and how the cup's files stay in
 * step with the numbers and the mark in PlayerPrefs. The helpers build lists whose records differ
 * by position; the tests save them, often relaunch to empty the memory, load them again and
 * compare by value. A cup counts as saved when the wcSave mark is 1 and its files can be read, so
 * many cases damage, remove or block a file and then look at the mark. The longest test cuts a
 * save off at successive renames and accepts the old cup or the new one, but no mixture.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StateFixture.hpp"
#include "platform/RenameKill.hpp"
#include "platform/services/RecordFile.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameStorage.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PlayerListStorage.hpp"
#include "state/RecordLists.hpp"
#include "state/TeamManager.hpp"
#include "state/wcTournament.hpp"

using platform::PlayerPrefs;
using platform::RecordFile;
using state_testing::StateFixture;

namespace {

using GC = GameConstants;

// Builds records that differ from one another, so a load that mixes up entries is caught: i = 2
// gives 42, 50.5, 58.25 and 70. The first two arguments come from the ManagerConstants tables, so
// size must not exceed their length.
TeamManagementList squadOf(int size) {
    TeamManagementList squad;
    for (int i = 0; i < size; ++i) {
        squad.push_back(std::make_shared<TeamManagement>(ManagerConstants::getNumberOfPlayers[i],
                                                         ManagerConstants::getArrayOfPlayers[i], 40.0f + i, 50.5f,
                                                         60.25f - i, 70.0f));
    }
    return squad;
}

// A team's figures follow from its position in the list: India in third place has n = 2 and gets
// "WIndia", 2, 3, true, 2, 4, 1, false. The same country in another place is therefore a different
// record, while two lists with the same beginning agree there. That is why the short Japan and
// Cuba list can be rebuilt for comparison.
tournamentTeamList teams(std::initializer_list<const char*> countries) {
    tournamentTeamList list;
    int n = 0;
    for (const char* c : countries) {
        list.push_back(std::make_shared<tournamentTeam>(c, std::string("W") + c, n, n + 1, n % 2 == 0, n, 2 * n, 1,
                                                        n % 3 == 0));
        ++n;
    }
    return list;
}

// Comparing two lists of shared pointers compares addresses, and a loaded list holds new objects.
// Copying the records out compares their contents instead. The list must hold no null pointer, as
// each one is dereferenced.
template <class T> std::vector<T> values(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<T> out;
    for (const auto& p : list) out.push_back(*p);
    return out;
}

class RecordFiles : public StateFixture {
protected:
    // The file name constants begin with a slash, and appending an absolute path would replace the
    // folder instead of extending it. Adding 1 skips that slash, so a name without one must not be
    // passed: "wcTeamInfo.dat" would become "cTeamInfo.dat".
    std::filesystem::path file(const char* name) const { return folder.path() / (name + 1); }
    void damage(const char* name) const { TempFolder::write(file(name), "not a record file at all"); }

    // A cup in progress: four teams in the table, two semi-finalists, no finalists yet.
    void saveACup() {
        // Later tests expect exactly these values: match 2, knockout match 1, Japan as winner, and
        // the two lists. Changing one here means changing the checks that repeat it.
        GC::wcPlayingTeams = teams({"Japan", "Cuba", "India", "Spain"});
        GC::wcSFTeams = teams({"Japan", "Cuba"});
        GC::wcFinalTeams.clear();
        GC::wcMatchNumber = 2;
        GC::wcknockoutMatch = 1;
        ControllerScript::winningTeam = "Japan";
        GC::wcSavetournamentStaticVariablesValue();
    }
};

// ---- The squad file ------------------------------------------------------------------------

TEST_F(RecordFiles, TheSquadRoundTripsThroughItsFileAsTeamManagementRecords) {
    const TeamManagementList squad = squadOf(12);
    PlayerListStorage::plistSave(squad);
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "PlayerListInfo1.dat"));

    // The file holds the record class with its members in declaration order and their types.
    std::vector<platform::Record> records;
    // Read with RecordFile directly and not through plistLoad, so that a change made to the saving
    // and the loading side together still shows as a change of the file's layout.
    ASSERT_EQ(RecordFile::read(folder.path() / "PlayerListInfo1.dat", records), RecordFile::Status::Ok);
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(*records[0].type, *TeamManagement::recordClass());
    const std::vector<std::string> names = {"PlayerName", "ShirtNumber", "Defense", "Quickness", "Stamina", "Strength"};
    ASSERT_EQ(records[0].type->members.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(records[0].type->members[i].name, names[i]);
        // The first two members, PlayerName and ShirtNumber, are strings; the other four are
        // floats.
        EXPECT_EQ(records[0].type->members[i].type, i < 2 ? platform::RecordClass::Type::String
                                                          : platform::RecordClass::Type::Float);
    }

    killAndRelaunch();
    // Makes sure that the relaunch has emptied the squad, so the records compared below can have
    // come from nowhere but the file.
    ASSERT_TRUE(ManagerConstants::teamPlayerList.empty());
    PlayerListStorage::plistLoad();
    EXPECT_EQ(values(ManagerConstants::teamPlayerList), values(squad));
}

TEST_F(RecordFiles, ALoadReplacesTheSquadListObjectAndAnEmptySquadIsAFileOfNoRecords) {
    PlayerListStorage::plistSave(squadOf(3));
    // The memory holds five players and the file three, so the sizes tell which of the two a list
    // came from.
    ManagerConstants::teamPlayerList = squadOf(5);
    const TeamManagementList held = ManagerConstants::teamPlayerList; // a screen's copy of the old list
    PlayerListStorage::plistLoad();
    EXPECT_EQ(ManagerConstants::teamPlayerList.size(), 3u);
    EXPECT_EQ(held.size(), 5u);
    // Different addresses show that the load made new records and did not write into the old ones,
    // which a holder of the earlier list still uses.
    EXPECT_NE(held[0], ManagerConstants::teamPlayerList[0]);

    // Saving an empty squad has to replace the file of three players. Were the save skipped, the
    // next load would bring those three back.
    PlayerListStorage::plistSave({});
    ASSERT_TRUE(std::filesystem::exists(file(PlayerListStorage::fileName)));
    PlayerListStorage::plistLoad();
    EXPECT_TRUE(ManagerConstants::teamPlayerList.empty());
}

// A missing file is normal and stays silent, while a file that exists but cannot be used is
// logged. In both cases the squad in memory must survive, so the loader may replace the list only
// after a complete read.
TEST_F(RecordFiles, AMissingOrUnreadableSquadFileLeavesTheSquadAsItWas) {
    const TeamManagementList squad = squadOf(4);
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool logged;
    } cases[] = {
        {"missing", [] {}, false},
        {"not the format", [&] { damage(PlayerListStorage::fileName); }, true},
        {"cut short",
         [&] {
             // Half of a real file starts out correctly and then ends too early, which tests
             // another path than text that was never in the format.
             PlayerListStorage::plistSave(squadOf(12));
             const std::string bytes = TempFolder::read(file(PlayerListStorage::fileName));
             TempFolder::write(file(PlayerListStorage::fileName), bytes.substr(0, bytes.size() / 2));
         },
         true},
        {"records of another class",
         [&] { RecordLists::save(PlayerListStorage::fileName, teams({"Cuba", "Peru"})); },
         true},
    };
    for (const Case& c : cases) {
        // Clears away what the previous case left. Removing a file that does not exist is no
        // error, so the first case passes through here as well.
        std::filesystem::remove(file(PlayerListStorage::fileName));
        c.prepare();
        ManagerConstants::teamPlayerList = squad;
        platform::LogCapture log;
        const auto expected = c.logged ? RecordFile::Status::Unreadable : RecordFile::Status::Missing;
        EXPECT_EQ(PlayerListStorage::plistLoad(), expected) << c.what;
        // This compares the pointers themselves: the list must still hold the same record objects,
        // not equal copies of them.
        EXPECT_EQ(ManagerConstants::teamPlayerList, squad) << c.what;
        EXPECT_EQ(log.containsPart("counts as absent"), c.logged) << c.what;
    }
}

// ---- The world-cup files ---------------------------------------------------------------------

TEST_F(RecordFiles, EachWorldCupFileRoundTripsIntoItsList) {
    // Each row ties a file name to its save function, its load function and the list the load must
    // fill. A pair that used different files, or a load that filled another stage's list, would
    // fail in its own row.
    struct Case {
        const char* file;
        bool (*save)(const tournamentTeamList&);
        RecordFile::Status (*load)();
        tournamentTeamList* list;
    } cases[] = {
        {"wcTeamInfo.dat", &GameStorage::wcSave, &GameStorage::wcLoad, &GC::wcPlayingTeams},
        {"wcSFTeamInfo.dat", &GameStorage::wcS4Save, &GameStorage::wcSFLoad, &GC::wcSFTeams},
        {"wcfinalTeamInfo.dat", &GameStorage::wcFinalSave, &GameStorage::wcFinalLoad, &GC::wcFinalTeams},
        {"wcSuper8TeamInfo.dat", &GameStorage::wcS8Save, &GameStorage::wcS8Load, &GC::wcKOTeams},
    };
    const tournamentTeamList saved = teams({"USA", "Mexico", "Japan", "Russia", "Cuba", "China", "India", "Peru"});
    for (const Case& c : cases) {
        ASSERT_TRUE(c.save(saved)) << c.file;
        EXPECT_TRUE(std::filesystem::exists(folder.path() / c.file)) << c.file;
        // Emptied between save and load, so that equal contents afterwards can only be the work of
        // the load.
        c.list->clear();
        EXPECT_EQ(c.load(), RecordFile::Status::Ok) << c.file;
        EXPECT_EQ(values(*c.list), values(saved)) << c.file;
    }
}

TEST_F(RecordFiles, ATeamKeepsItsFlagsAndCountsThroughASaveAndALoad) {
    // The two teams hold opposite values in both flags and different win, lose and draw counts, so
    // members swapped on the way through the file would show. Peru's empty second string must
    // survive too.
    GC::wcPlayingTeams = {std::make_shared<tournamentTeam>("Cuba", "Angelo", 6, 4, true, 3, 1, 0, false),
                          std::make_shared<tournamentTeam>("Peru", "", 0, 4, false, 0, 3, 1, true)};
    GameStorage::wcSave(GC::wcPlayingTeams);
    GC::wcPlayingTeams.clear();
    GameStorage::wcLoad();
    ASSERT_EQ(GC::wcPlayingTeams.size(), 2u);
    const tournamentTeam& cuba = *GC::wcPlayingTeams[0];
    EXPECT_TRUE(cuba.playing);
    EXPECT_EQ(cuba.win, 3);
    EXPECT_EQ(cuba.lose, 1);
    EXPECT_EQ(cuba.draw, 0);
    EXPECT_FALSE(cuba.alreadyPlayedWithHost);
    EXPECT_EQ(*GC::wcPlayingTeams[1], tournamentTeam("Peru", "", 0, 4, false, 0, 3, 1, true));
}

TEST_F(RecordFiles, ASavedCupComesBackWholeAfterARelaunch) {
    saveACup();
    // This stored 1 is the mark that lets a later load pick the cup up. The relaunch below clears
    // the statics, so the load depends on the mark, the stored numbers and the files.
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);

    killAndRelaunch();
    GC::wcLoadtournamentStaticVariablesValue();
    EXPECT_EQ(GC::wctournamentSave, 1);
    EXPECT_EQ(GC::wcMatchNumber, 2);
    EXPECT_EQ(GC::wcknockoutMatch, 1);
    EXPECT_EQ(ControllerScript::winningTeam, "Japan");
    EXPECT_EQ(values(GC::wcPlayingTeams), values(teams({"Japan", "Cuba", "India", "Spain"})));
    EXPECT_EQ(values(GC::wcSFTeams), values(teams({"Japan", "Cuba"})));
    EXPECT_TRUE(GC::wcFinalTeams.empty());
}

// With one team the save must stop before its first effect: no mark, no match number, no file and
// no status line. Two teams are the smallest cup that is saved.
TEST_F(RecordFiles, ACupOfFewerThanTwoTeamsIsNotSaved) {
    GC::wcPlayingTeams = teams({"Japan"});
    GC::wcMatchNumber = 2;
    platform::LogCapture log;
    GC::wcSavetournamentStaticVariablesValue();
    EXPECT_FALSE(PlayerPrefs::hasKey("wcSave"));
    EXPECT_FALSE(PlayerPrefs::hasKey("wcMatchNumber"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "wcTeamInfo.dat"));
    EXPECT_FALSE(log.containsPart("WC_STATUS"));

    GC::wcPlayingTeams = teams({"Japan", "Cuba"});
    GC::wcSavetournamentStaticVariablesValue();
    // The 2 was set above; the knockout number is 0 because this test never assigns it.
    EXPECT_TRUE(log.contains("WC_STATUS_wcMatchNumber_2_wcKOMatchNumber_0"));
}

TEST_F(RecordFiles, AfterTheResetALoadDoesNothingThoughTheFilesRemain) {
    saveACup();
    GC::wcQuitAndResetStaticVariables();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "wcTeamInfo.dat"));
    killAndRelaunch();
    // A team in memory that the saved cup does not contain: it must still be there after the load,
    // which shows that the load stopped at the cleared mark and ignored the readable files.
    GC::wcPlayingTeams = teams({"Peru"});
    GC::wcLoadtournamentStaticVariablesValue();
    EXPECT_EQ(GC::wctournamentSave, 0);
    EXPECT_EQ(values(GC::wcPlayingTeams), values(teams({"Peru"})));
    EXPECT_EQ(GC::wcMatchNumber, 0);
}

// A saved cup whose file is missing or cannot be read counts as not saved: nothing of it is
// loaded (the table is not emptied first), and its mark is cleared so it is reported once.
TEST_F(RecordFiles, ASavedCupWithAMissingOrUnreadableFileCountsAsNotSaved) {
    struct Case {
        const char* what;
        const char* file;
        bool remove;
    } cases[] = {
        {"table missing", GameStorage::groupFile, true},
        {"semi-finals missing", GameStorage::semiFinalFile, true},
        {"table unreadable", GameStorage::groupFile, false},
        {"finals unreadable", GameStorage::finalFile, false},
    };
    for (const Case& c : cases) {
        saveACup();
        if (c.remove) {
            std::filesystem::remove(file(c.file));
        } else {
            damage(c.file);
        }
        killAndRelaunch();
        // Both lists are filled before the load. If it took over the readable files before finding
        // the bad one, or emptied the lists first, these teams would be gone.
        GC::wcPlayingTeams = teams({"Peru", "Chile"});
        GC::wcSFTeams = teams({"Peru"});
        platform::LogCapture log;
        GC::wcLoadtournamentStaticVariablesValue();
        EXPECT_EQ(GC::wctournamentSave, 0) << c.what;
        EXPECT_EQ(values(GC::wcPlayingTeams), values(teams({"Peru", "Chile"}))) << c.what;
        EXPECT_EQ(values(GC::wcSFTeams), values(teams({"Peru"}))) << c.what;
        EXPECT_EQ(GC::wcMatchNumber, 0) << c.what;
        EXPECT_EQ(ControllerScript::winningTeam, "") << c.what;
        EXPECT_EQ(log.count("The saved world cup is missing a file or cannot be read; it counts as not saved"), 1)
            << c.what;

        killAndRelaunch();
        // Drops the lines of the first load, so the check below counts just what the second one
        // writes.
        log.clear();
        GC::wcLoadtournamentStaticVariablesValue();
        EXPECT_EQ(GC::wctournamentSave, 0) << c.what << ": the cleared mark is durable";
        EXPECT_EQ(log.lines().size(), 0u) << c.what << ": reported once";
        // Without this, a damaged file could carry over into the next case and spoil its set-up.
        // The added 1 skips the leading slash, as in file().
        std::filesystem::remove_all(folder.path() / (c.file + 1)); // for the next case
    }
}

// What a resumed cup holds, to tell one save from another.
struct CupSeen {
    int match = 0;
    int knockOut = 0;
    std::string winner;
    std::vector<tournamentTeam> table, semiFinals, finals;
    // The generated comparison covers every member, and the teams are held by value, so two cups
    // are equal when their contents are, whichever objects they were read into.
    bool operator==(const CupSeen&) const = default;
};

CupSeen seenCup() {
    return {GC::wcMatchNumber, GC::wcknockoutMatch, ControllerScript::winningTeam, values(GC::wcPlayingTeams),
            values(GC::wcSFTeams), values(GC::wcFinalTeams)};
}

// The world cup saved again and killed at each step of the save (each rename, where the files
// on the disk change): the resumed cup is always the previous save or the new one, whole, and
// once the new one stands, later kills keep it. The same for a first save (no cup or the new).
TEST_F(RecordFiles, AReSavedCupKilledAtAnyStepResumesAsOneSave) {
    struct Case {
        const char* what;
        bool previous;
    } cases[] = {{"re-save over a saved cup", true}, {"first save", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The new save: every list and number differs from the previous one.
        auto saveTheNextCup = [] {
            // Each list and number differs from what saveACup stores, including a finals list with
            // one team where the earlier one is empty. Any leftover from the other save therefore
            // makes the result unequal to both.
            GC::wcPlayingTeams = teams({"Peru", "Chile", "Ghana", "Iran"});
            GC::wcSFTeams = teams({"Chile", "Iran"});
            GC::wcFinalTeams = teams({"Iran"});
            GC::wcMatchNumber = 3;
            GC::wcknockoutMatch = 2;
            ControllerScript::winningTeam = "Iran";
            GC::wcSavetournamentStaticVariablesValue();
        };
        // Brings each pass to the same starting point: an empty folder, the earlier cup saved if
        // the case has one, and that cup loaded after a relaunch, as when a player resumes and
        // then saves again.
        auto start = [&] {
            std::filesystem::remove_all(folder.path());
            std::filesystem::create_directories(folder.path());
            killAndRelaunch();
            if (c.previous) saveACup();
            killAndRelaunch();
            GC::wcLoadtournamentStaticVariablesValue();
        };
        auto resume = [] {
            // The lists are emptied first, so teams from before the load cannot pass for loaded
            // ones. An empty result means that no saved cup was found, which is the correct state
            // before a first save.
            GC::wcPlayingTeams.clear();
            GC::wcSFTeams.clear();
            GC::wcFinalTeams.clear();
            GC::wcLoadtournamentStaticVariablesValue();
            return GC::wctournamentSave == 1 ? std::optional<CupSeen>(seenCup()) : std::nullopt;
        };

        start();
        const std::optional<CupSeen> before = c.previous ? resume() : std::nullopt;
        ASSERT_EQ(before.has_value(), c.previous);
        int steps = 0;
        {
            // An undisturbed save counts its renames; its result also becomes the "after" that the
            // interrupted saves are compared with.
            RenameKill count;
            saveTheNextCup();
            steps = count.renames();
        }
        killAndRelaunch();
        const std::optional<CupSeen> after = resume();
        ASSERT_TRUE(after);
        // If the two cups were equal, the loop could not tell which save it had resumed and its
        // checks would prove nothing.
        ASSERT_NE(after, before);
        ASSERT_GE(steps, 3) << "a save of three files renames at least three times";

        bool newStands = false;
        // The loop includes steps itself, so the last pass allows all the renames and is not cut
        // off. With 5 renames, 0 to 4 are killed and 5 completes, which is what the check on
        // killed() expects.
        for (int allowed = 0; allowed <= steps; ++allowed) {
            SCOPED_TRACE("killed after " + std::to_string(allowed) + " of " + std::to_string(steps) + " renames");
            start();
            {
                RenameKill kill(allowed);
                // The kill arrives as an exception that leaves the save where the process would
                // have ended. It is caught here so the test can go on to the relaunch; what the
                // save had in memory is dropped there.
                try {
                    saveTheNextCup();
                } catch (const RenameKill::Killed&) {
                }
                EXPECT_EQ(kill.killed(), allowed < steps);
            }
            killAndRelaunch();
            const std::optional<CupSeen> seen = resume();
            const bool isNew = seen == after;
            // For a first save, "before" is empty, so finding no cup at all also counts as the
            // previous state.
            EXPECT_TRUE(isNew || seen == before) << "a cup mixed from two saves";
            EXPECT_FALSE(newStands && !isNew) << "a later kill brought the previous cup back";
            // Stays true once a pass has resumed the new cup. From that point on, a pass that
            // comes back with the old one fails the check above.
            newStands = newStands || isNew;
            // The resume settled the files: the next launch finds the same cup.
            killAndRelaunch();
            // Loading may itself finish or discard an interrupted save, so a second launch has to
            // find the same result.
            EXPECT_EQ(resume(), seen);
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                EXPECT_NE(entry.path().extension(), GameStorage::stagedSuffix) << "a staged copy outlived the resume";
            }
        }
        // Passes that all resumed the old cup would satisfy the checks inside the loop, so the new
        // one must have stood at least once.
        EXPECT_TRUE(newStands);
    }
}

TEST_F(RecordFiles, ACupWhoseFilesCannotAllBeWrittenIsNotMarkedSaved) {
    // One of the files after the table cannot be replaced (a folder stands in its place); the
    // files before it are written, so the files no longer belong to one save.
    for (const char* blocked : {GameStorage::semiFinalFile, GameStorage::finalFile}) {
        SCOPED_TRACE(blocked + 1);
        // Each pass begins with a complete, marked cup, so the 0 found later must have been
        // written by the failed save.
        saveACup();
        ASSERT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);
        std::filesystem::remove(file(blocked));
        // The entry inside keeps the folder from being empty, so neither a plain remove nor a file
        // renamed onto it can clear the place.
        std::filesystem::create_directories(file(blocked) / "in-the-way");
        GC::wcMatchNumber = 3;
        platform::LogCapture log;
        GC::wcSavetournamentStaticVariablesValue();
        EXPECT_TRUE(log.contains("The world cup could not be saved"));
        killAndRelaunch();
        // The fallback -1 separates a stored 0 from a missing key: the mark must have been written
        // as cleared, and must have reached the disk before the relaunch.
        EXPECT_EQ(PlayerPrefs::getInt("wcSave", -1), 0);
        EXPECT_EQ(PlayerPrefs::getInt("wcMatchNumber", -1), 2) << "the numbers of the new save are not stored";
        GC::wcLoadtournamentStaticVariablesValue();
        EXPECT_EQ(GC::wctournamentSave, 0) << "no cup resumes from files of two saves";
        std::filesystem::remove_all(file(blocked)); // for the next case
    }
}

// The counterpart of the test above: here the failure comes while the copies are being prepared,
// before a real file has been replaced. The old cup is still whole, so its mark must stay at 1 and
// its match number at 2.
TEST_F(RecordFiles, ACupThatCannotBeStagedLeavesThePreviousCupAsItWas) {
    saveACup();
    // A folder stands where the finals' staged copy would go: the new save stops before the
    // store's save and the previous cup stays whole and marked.
    std::filesystem::create_directories(folder.path() / ("wcfinalTeamInfo.dat" + std::string(GameStorage::stagedSuffix)) /
                                        "in-the-way");
    GC::wcPlayingTeams = teams({"Peru", "Chile"});
    GC::wcMatchNumber = 3;
    platform::LogCapture log;
    GC::wcSavetournamentStaticVariablesValue();
    EXPECT_TRUE(log.contains("The world cup could not be saved"));
    killAndRelaunch();
    GC::wcLoadtournamentStaticVariablesValue();
    EXPECT_EQ(GC::wctournamentSave, 1);
    EXPECT_EQ(GC::wcMatchNumber, 2);
    EXPECT_EQ(values(GC::wcPlayingTeams), values(teams({"Japan", "Cuba", "India", "Spain"})));
    // The copy made for the table must not remain either, or a later load could find part of a
    // save that was given up.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / ("wcTeamInfo.dat" + std::string(GameStorage::stagedSuffix))));
}

TEST_F(RecordFiles, SlicesHoldTheSameRecordsAndSkipEntriesThatAreNotThere) {
    const TeamManagementList squad = squadOf(12);
    TeamManager lineUp;
    // Both bounds are included and each call appends to the list: 0 to 4 gives five players and 11
    // to 11 one more, which makes the six checked below.
    lineUp.initialized(squad, 0, 4);
    lineUp.initialized(squad, 11, 11);
    ASSERT_EQ(lineUp.listPlayers.size(), 6u);
    EXPECT_EQ(lineUp.listPlayers[0], squad[0]) << "the same record, not a copy";
    EXPECT_EQ(lineUp.listPlayers[5], squad[11]);
    EXPECT_TRUE(lineUp.wcTeams.empty());

    const tournamentTeamList cup = teams({"USA", "Mexico", "Japan", "Russia"});
    wcTournament group;
    EXPECT_TRUE(group.wcTeams.empty());
    group.intialized(cup, 2, 3);
    ASSERT_EQ(group.wcTeams.size(), 2u);
    EXPECT_EQ(group.wcTeams[0], cup[2]);
    // The same object takes teams as well. They go into wcTeams and leave the players already
    // collected in listPlayers alone.
    lineUp.intialized(cup, 1, 1);
    EXPECT_EQ(lineUp.wcTeams, tournamentTeamList{cup[1]});

    platform::LogCapture log;
    // The range starts inside the list of 4 and runs past its end. Entry 3 is added to the two
    // teams already there, which gives 3, and entries 4 to 6 are reported and not read.
    group.intialized(cup, 3, 6);
    EXPECT_EQ(group.wcTeams.size(), 3u) << "only entry 3 is there";
    EXPECT_TRUE(log.contains("wcTournament: entries 3 to 6 asked of a list of 4; the missing ones are skipped"));
}

// Runs without the fixture, since that one supplies a folder. The save must give up without
// setting the mark, because a mark with no files behind it would promise a cup that cannot be
// loaded.
TEST(RecordFilesWithoutADataFolder, NothingIsWrittenAndNoCupIsMarkedSaved) {
    platform::Log::setEcho(false);
    {
        platform::Engine engine; // no data folder
        GC::wcPlayingTeams = teams({"Japan", "Cuba"});
        platform::LogCapture log;
        GC::wcSavetournamentStaticVariablesValue();
        EXPECT_FALSE(PlayerPrefs::hasKey("wcSave"));
        EXPECT_TRUE(log.containsPart("there is no data folder"));
        // With no folder to put in front, the name loses its leading slash and becomes a relative
        // path, not one at the root of the disk.
        EXPECT_EQ(RecordLists::file("/wcTeamInfo.dat"), std::filesystem::path("wcTeamInfo.dat"));
        ManagerConstants::teamPlayerList = squadOf(2);
        // There is no squad file to find, so the two players set just before must remain.
        PlayerListStorage::plistLoad();
        EXPECT_EQ(ManagerConstants::teamPlayerList.size(), 2u);
    }
    // The echo setting is put back after the engine's scope has closed, so that the tests that
    // follow print their log again.
    platform::Log::setEcho(true);
}

} // namespace

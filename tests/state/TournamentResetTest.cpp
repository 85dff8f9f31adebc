/*
 * Checks that ending a World Cup or a sudden-death ladder resets the static fields it should and
 * the saved preferences, and that the reset outlives a killed app. The reset tests fill both
 * places with a tournament in progress, save, call the reset, and then relaunch on the same data
 * folder. The relaunch discards unsaved writes, so what is read afterwards shows what the reset
 * really saved.
 */
#include <memory>
#include <string>

#include "StateFixture.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/TeamManagement.hpp"

using platform::PlayerPrefs;
using state_testing::StateFixture;

namespace {

using GC = GameConstants;

using Tournaments = StateFixture;

// This needs no engine, as it only builds records. Integers and booleans convert into each other
// silently, so swapping playing with one of the counts would still compile; the wins of 3 and
// losses of 1 expose such a shift.
TEST(TournamentRecord, ConstructorTakesPlayingBeforeTheCounts) {
    tournamentTeam team("Japan", "Shang", 4, 2, true, 3, 1, 0, true);
    EXPECT_EQ(team.name, "Japan");
    EXPECT_EQ(team.PlayerName, "Shang");
    EXPECT_EQ(team.pointss, 4);
    EXPECT_EQ(team.matchNumber, 2);
    EXPECT_EQ(team.win, 3);
    EXPECT_EQ(team.lose, 1);
    EXPECT_EQ(team.draw, 0);
    EXPECT_TRUE(team.playing);
    EXPECT_TRUE(team.alreadyPlayedWithHost);

    TeamManagement member("7", "Titan", 40, 50, 60, 70);
    EXPECT_EQ(member.ShirtNumber, "7");
    EXPECT_EQ(member.PlayerName, "Titan");
    EXPECT_EQ(member.Defense, 40);
    EXPECT_EQ(member.Quickness, 50);
    EXPECT_EQ(member.Stamina, 60);
    EXPECT_EQ(member.Strength, 70);
}

TEST_F(Tournaments, EndingAWorldCupClearsItAndStaysEndedAfterAKill) {
    // Each round's list gets an entry first, so that being empty later means it was cleared.
    for (tournamentTeamList* list : {&GC::wcPlayingTeams, &GC::wcKOTeams, &GC::wcSFTeams, &GC::wcFinalTeams}) {
        list->push_back(std::make_shared<tournamentTeam>("Cuba", "Angelo", 2, 5, true, 1, 0, 0, false));
    }
    GC::wcMatchNumber = 3;
    GC::wcknockoutMatch = 1;
    GC::wctournamentSave = 1;
    PlayerPrefs::setInt("wcSave", 1);
    PlayerPrefs::setInt("wcMatchNumber", 3);
    PlayerPrefs::setInt("wcKOMatchNumber", 1);
    PlayerPrefs::setString("WinningTeam", "Cuba");
    PlayerPrefs::setInt("WorldCupUnlock", 1);
    // The running tournament must be on disk before the reset. Otherwise the relaunch would drop
    // it and the zeros below would prove less.
    PlayerPrefs::save();

    GC::wcQuitAndResetStaticVariables();

    EXPECT_TRUE(GC::wcPlayingTeams.empty());
    EXPECT_TRUE(GC::wcKOTeams.empty());
    EXPECT_TRUE(GC::wcSFTeams.empty());
    EXPECT_TRUE(GC::wcFinalTeams.empty());
    EXPECT_EQ(GC::wcMatchNumber, 0);
    EXPECT_EQ(GC::wcknockoutMatch, 0);
    EXPECT_EQ(GC::wctournamentSave, 0);
    killAndRelaunch();
    // The defaults differ from the expected values, so a deleted key fails here: the reset has to
    // store zeros, not just remove entries.
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("wcMatchNumber", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("wcKOMatchNumber", -1), 0);
    EXPECT_EQ(PlayerPrefs::getString("WinningTeam", "absent"), "");
    EXPECT_EQ(GC::isWC_Unlocked(), 0);
}

TEST_F(Tournaments, EndingTheSuddenDeathLadderStaysEndedAfterAKill) {
    // Match 5 is stored as a ladder in progress with the unlock set, giving the reset something to
    // undo.
    GC::suddenDeathMatchNumber = 5;
    GC::isSuddenMatchWinner = 0;
    GC::saveSuddenDeathTournament();
    GC::koUnlock(1);
    PlayerPrefs::setInt("isSuddenMatchWinner", 0);
    PlayerPrefs::save();

    GC::SuddenDeathQuitAndResetStaticVariables();
    EXPECT_EQ(GC::isSuddenMatchWinner, 1);
    EXPECT_EQ(GC::suddenDeathMatchNumber, 5) << "the number in memory is left as it was";

    killAndRelaunch();
    EXPECT_EQ(GC::isKO_Unlocked(), 0);
    EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 1);
    // Memory still held 5 after the reset, but loading from the store gives 1, so the ladder
    // starts again at its first match.
    GC::LoadSuddenDeathTournament();
    EXPECT_EQ(GC::suddenDeathMatchNumber, 1);
}

TEST_F(Tournaments, TheWinningTeamIsTextFromTheStart) {
    // Saving before any team has won must still create the key.
    GC::wcSaveWinningTeam();
    EXPECT_TRUE(PlayerPrefs::hasKey("WinningTeam"));
    EXPECT_EQ(PlayerPrefs::getString("WinningTeam", "absent"), "");
    ControllerScript::winningTeam = "Mexico";
    GC::wcSaveWinningTeam();
    // The field is overwritten so that Mexico can only come back from the store.
    ControllerScript::winningTeam = "other";
    GC::wcLoadWinningTeam();
    EXPECT_EQ(ControllerScript::winningTeam, "Mexico");
}

} // namespace

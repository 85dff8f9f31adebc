// The modes' static state that the match reads and settles: the briefcase bracket's stage
// and result, the coarse tournament mode and the career levels' opponent pairs.
#include <set>

#include <gtest/gtest.h>

#include "modes/CanvasManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/ClashConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"
#include "state/StateFixture.hpp"

using platform::PlayerPrefs;

namespace {

// Checks static state that outlives a single match, along with the part of it that PlayerPrefs
// carries over a relaunch. Bracket results change the statics and are saved at once, and after
// killAndRelaunch an explicit load brings them back. The tournament draw and the career opponents
// depend on statics such as team1 and MapLevelNo, so the tests set those before each call.
class ModeStateTest : public state_testing::StateFixture {};

TEST_F(ModeStateTest, BracketResultsMoveTheStageOnAndSurviveARelaunch) {
    EXPECT_EQ(ClashConstants::matchNumber, 0);
    EXPECT_TRUE(ClashConstants::lastMatchWinbyMe);

    ClashConstants::winClashMatch();
    EXPECT_EQ(ClashConstants::matchNumber, 1);
    ClashConstants::looseClashMatch(); // a loss moves the stage on too
    EXPECT_EQ(ClashConstants::matchNumber, 2);
    EXPECT_FALSE(ClashConstants::lastMatchWinbyMe);

    killAndRelaunch(); // both results were saved as they were recorded
    // The fallback of -1 is never a stored result, so a missing key can't pass for the 0 that
    // records a loss.
    EXPECT_EQ(PlayerPrefs::getInt("clashMatchNumber", -1), 2);
    EXPECT_EQ(PlayerPrefs::getInt("ClashWinner", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("clashSave", -1), 1);
    // The stored values return to the statics through this call, so it has to come before
    // matchNumber is read.
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    EXPECT_EQ(ClashConstants::matchNumber, 2);
    EXPECT_FALSE(ClashConstants::lastMatchWinbyMe);
}

TEST_F(ModeStateTest, BracketResetStoresTheFreshBracketAndKeepsTheDrawnRows) {
    PlayerPrefs::setInt("ClashPlayers_3_0", 7);
    for (const char* key : {"ClashModeStarted", "SelectedTop8", "SelectedTop4", "SelectedTop1"}) {
        PlayerPrefs::setInt(key, 2);
    }
    // A loss moves the stage off 0 and stores ClashWinner as 0, which gives the reset something to
    // undo. The winner key goes back to 1, not 0.
    ClashConstants::looseClashMatch();
    ClashConstants::clashResetTournament();

    killAndRelaunch();
    for (const char* key : {"clashMatchNumber", "ClashModeStarted", "SelectedTop8", "SelectedTop4", "SelectedTop1"}) {
        EXPECT_EQ(PlayerPrefs::getInt(key, -1), 0) << key;
    }
    EXPECT_EQ(PlayerPrefs::getInt("ClashWinner", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("ClashPlayers_3_0", -1), 7);
}

TEST_F(ModeStateTest, TournamentDrawsFourDistinctCountriesOfTheFirstNineButTheOwn) {
    const auto teams = ControllerScript::getArrayOfTeams();
    const std::set<std::string> firstNine(teams.begin(), teams.begin() + 9);
    for (int own : {1, 2, 9, 30}) {
        ControllerScript::team1 = own;
        // The drawn list is static, so it is emptied before each round and the four names counted
        // below belong to this draw. The own team is set first because the draw leaves it out.
        GameModeManager::tournamentQuitAndResetStaticVariables();
        GameModeManager::tournamentRandomTeamSelection();
        const auto& drawn = GameModeManager::tornamentPlayingTeams;
        ASSERT_EQ(drawn.size(), 4u) << own;
        // A set drops repeats, so a size of four proves that the names differ.
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 4u) << own;
        for (const auto& name : drawn) {
            EXPECT_TRUE(firstNine.count(name)) << name;
            EXPECT_NE(name, ControllerScript::getTeamNameInt(own));
        }
    }
}

TEST_F(ModeStateTest, StageTitlesAndSkillFigures) {
    EXPECT_EQ(GameModeManager::tournamentMatchTitle(0), "Qualifying");
    EXPECT_EQ(GameModeManager::tournamentMatchTitle(3), "Final");
    // The figure is random, so it is drawn repeatedly to test the range. Converting it stops at
    // the percent sign: "84%" gives 84.
    for (int i = 0; i < 50; ++i) {
        const std::string figure = GameModeManager::tournamentTeamsSkillLevelPercentage(2);
        ASSERT_EQ(figure.back(), '%');
        const int value = std::stoi(figure);
        EXPECT_GE(value, 80);
        EXPECT_LE(value, 88);
    }
}

TEST_F(ModeStateTest, CareerOpponentsReadLevelZeroAsTheFirstRowAndLateLevelsAsTheLast) {
    struct Case { int level; std::array<int, 2> pair; };
    // Levels 0 and 1 share a pair, as do 12 and 21, so a level outside the table takes the nearest
    // end row instead of reading beyond it.
    for (const Case& c : {Case{0, {13, 2}}, Case{1, {13, 2}}, Case{5, {8, 1}}, Case{12, {2, 7}}, Case{21, {2, 7}}}) {
        GameConstants::MapLevelNo = c.level;
        EXPECT_EQ(CanvasManager::currentEnemies(), c.pair) << "level " << c.level;
    }
}

} // namespace

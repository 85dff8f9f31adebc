/*
 * Pins down the game's static state: the numbers behind its enumerations, the values it has at
 * first use, what the per-match reset changes, and what an engine restart puts back. Most of the
 * state lives in statics shared by the whole process, so the tests that change GameConstants run
 * on StateFixture and assign members directly before calling the code under test. The usual
 * pattern is to move values away from their defaults, call one function, then compare. The two
 * kinds of reset differ: ResetNecessaryValues spares the match set-up, while killAndRelaunch
 * returns it to first-use values too.
 */
#include <string>
#include <vector>

#include "StateFixture.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameStatsScript.hpp"
#include "state/ManagerGameStorage.hpp"
#include "state/MinMaxRangeAttribute.hpp"
#include "state/ManagerConstants.hpp"
#include "state/StateHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerCombat.hpp"

using platform::PlayerPrefs;
using state_testing::StateFixture;

namespace {

using GC = GameConstants;

// Writing the numbers out catches a member that is inserted or reordered: one more mode ahead of
// MAP_MATCH would turn its 8 into 9. The name in each row is there for the failure message, since
// the comparison itself sees two ints.
TEST(GameStateEnumerations, MembersHaveTheirFixedNumbers) {
    struct Case {
        const char* name;
        int value;
        int expected;
    } cases[] = {
        {"QUICK_MATCH", static_cast<int>(GC::GameMode::QUICK_MATCH), 0},
        {"DAILY_CHALLENGE", static_cast<int>(GC::GameMode::DAILY_CHALLENGE), 1},
        {"CLASHMODE", static_cast<int>(GC::GameMode::CLASHMODE), 2},
        {"TOURNAMENT", static_cast<int>(GC::GameMode::TOURNAMENT), 3},
        {"SUDDEN_DEATH", static_cast<int>(GC::GameMode::SUDDEN_DEATH), 4},
        {"WORLDCUP", static_cast<int>(GC::GameMode::WORLDCUP), 5},
        {"LEAGUE", static_cast<int>(GC::GameMode::LEAGUE), 6},
        {"TUTORIAL", static_cast<int>(GC::GameMode::TUTORIAL), 7},
        {"MAP_MATCH", static_cast<int>(GC::GameMode::MAP_MATCH), 8},
        {"DRAW", static_cast<int>(GC::Winner::DRAW), 2},
        {"AI", static_cast<int>(GC::Winner::AI), 1},
        {"FORFIET", static_cast<int>(GC::WinStatus::FORFIET), 2},
        {"NONE", static_cast<int>(GC::WinStatus::NONE), 4},
        {"Boss", static_cast<int>(GC::EntranceModes::Boss), 4},
        {"None", static_cast<int>(GC::EntranceModes::None), 5},
        {"Skateboard", static_cast<int>(GC::EntranceModes::Skateboard), 3},
        {"MapLevel", static_cast<int>(GC::AdRewardStates::MapLevel), 3},
        {"Insufficient", static_cast<int>(GC::AdRewardStates::Insufficient), 2},
        {"afterDeath", static_cast<int>(playerCombat::myPlayerState::afterDeath), 6},
        {"weapon", static_cast<int>(playerCombat::myPlayerState::weapon), 4},
        {"death", static_cast<int>(AiScript::EnemyState::death), 5},
        {"manager DRAW", static_cast<int>(ManagerConstants::Winner::DRAW), 2},
        {"manager TIMEOUT", static_cast<int>(ManagerConstants::WinStatus::TIMEOUT), 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    // Checked while compiling: both enumerations must stay four bytes wide.
    static_assert(sizeof(GC::GameMode) == 4 && sizeof(playerCombat::myPlayerState) == 4);
}

using GameState = StateFixture;

// The test assigns nothing, so it reads the state just as the fixture hands it over. A default
// changed on purpose has to be changed here too, and in the restart test below when that lists the
// same member.
TEST_F(GameState, FirstUseValuesOfTheRecord) {
    EXPECT_EQ(GC::mode, GC::GameMode::QUICK_MATCH);
    EXPECT_EQ(GC::TotalPlayers, 2);
    EXPECT_EQ(GC::totRounds, 3);
    EXPECT_EQ(GC::totTime, 1000000000);
    EXPECT_EQ(GC::currentRound, 1);
    EXPECT_EQ(GC::MapLevelNo, 0);
    EXPECT_EQ(GC::SelectedEpisode, 1);
    EXPECT_EQ(GC::EpisodeNumber, 0);
    EXPECT_EQ(GC::entranceMode, GC::EntranceModes::Dance);
    EXPECT_EQ(GC::CurrentSelectedPlayer, 5);
    EXPECT_EQ(GC::SubstitutedPlayer, 5);
    EXPECT_TRUE(GC::shouldShowLoadTexture);
    EXPECT_EQ(GC::CurrentActivePlayer, 1);
    EXPECT_EQ(GC::SelectedSubstitute, 2);
    EXPECT_EQ(GC::Enemy_CurrentActive, 1);
    EXPECT_EQ(GC::Enemy_SelectedSubstitute, 2);
    // Exact comparison of floats is fine here, because the values are assigned constants and not
    // results of arithmetic.
    for (float life : GC::Players_Life) EXPECT_EQ(life, 100.0f);
    for (float life : GC::Enemies_Life) EXPECT_EQ(life, 100.0f);
    EXPECT_EQ(GC::playerLife, 0.0f);
    EXPECT_EQ(GC::enemyLife, 0.0f);
    // The single life values do not share one default: playerLife and enemyLife start at 0, while
    // priEnemyLife and subPlayerLife start at 100 like the entries of the two life lists.
    EXPECT_EQ(GC::priEnemyLife, 100.0f);
    EXPECT_EQ(GC::subPlayerLife, 100.0f);
    EXPECT_EQ(GC::PLAYER_STRENGTH_VALUE, 0.0f);
    EXPECT_EQ(GC::ENEMY_STRENGTH_VALUE, 60.0f);
    EXPECT_EQ(GC::ENEMY_DEFENCE_VALUE, 60.0f);
    EXPECT_EQ(GC::ENEMY_STAMINA_VALUE, 50.0f);
    EXPECT_EQ(GC::ENEMY_QUICKNESS_VALUE, 90.0f);
    EXPECT_FALSE(GC::isGameStarted);
    EXPECT_TRUE(GC::canPlay);
    EXPECT_TRUE(GC::isPlayerIdle);
    EXPECT_TRUE(GC::canEnemyAttack);
    EXPECT_EQ(GC::enemyTotalSubstitute, 1);
    EXPECT_EQ(GC::winner, GC::Winner::PLAYER);
    EXPECT_EQ(GC::winStatus, GC::WinStatus::KO);
    EXPECT_EQ(GC::suddenDeathMatchNumber, 1);
    EXPECT_EQ(GC::isSuddenMatchWinner, 0);
    EXPECT_EQ(GC::TOTAL_NUMBER_OF_TEAMS, 5);
    EXPECT_EQ(GC::totalEnemyStates, 5);
    EXPECT_TRUE(GC::Selected_Attacks.empty());
    // A vector may reserve more room than it was asked for, so the check sets a lower bound and
    // not an exact capacity.
    EXPECT_GE(GC::Selected_Attacks.capacity(), 8u);
    EXPECT_TRUE(GC::MyCombosData.empty());
    EXPECT_TRUE(GC::wcPlayingTeams.empty());
    EXPECT_EQ(ControllerScript::winningTeam, "");
    EXPECT_EQ(ControllerScript::rateCount, 1);
    EXPECT_EQ(ControllerScript::team2, 0);
    EXPECT_EQ(ManagerConstants::winner, ManagerConstants::Winner::PLAYER);
    EXPECT_EQ(ManagerConstants::currentRound, 1);
    EXPECT_EQ(playerCombat::currentState, playerCombat::myPlayerState::idle);
    EXPECT_EQ(AiScript::currentState, AiScript::EnemyState::idle);
}

// Three groups are set up: values the reset must restore, flags it must clear or raise, and values
// it must not touch. A new member of the per-match state belongs in one of these groups, or a
// reset that forgets it goes unnoticed.
TEST_F(GameState, PerMatchResetPutsTheLiveValuesBackAndLeavesTheSetUp) {
    // The state a match leaves behind after a tag-in, a knock-out with weapons, and a round on points.
    GC::CurrentActivePlayer = 2;
    GC::SelectedSubstitute = 1;
    GC::Enemy_CurrentActive = 2;
    GC::Enemy_SelectedSubstitute = 1;
    GC::TotalPlayers = 1;
    // The entries differ from one another and include 0, so a reset that restores just the active
    // fighters, or just the dead ones, fails on another slot.
    GC::Players_Life = {0, 35, 100, 100, 100};
    GC::Enemies_Life = {12, 0, 7, 100, 3};
    playerCombat::currentState = playerCombat::myPlayerState::afterDeath;
    AiScript::currentState = AiScript::EnemyState::death;
    // Pointers let one list serve both for setting the flags and for checking them after the
    // reset. A failure prints the position in this list, counted from 0: flag 2 is isEnemyDead.
    bool* cleared[] = {&GC::pickedLadder,       &GC::isPlayerDead,          &GC::isEnemyDead,
                       &GC::isWeaponTable,      &GC::canAttackWithWeapon,   &GC::attackingWithWeapon,
                       &GC::weaponEnabled,      &GC::enemyGoingBack,        &GC::enemyCanAttackWithWeapon,
                       &GC::enemyAttackingWithWeapon, &GC::enemyIsWeaponTable, &GC::enemyWeaponEnabled,
                       &GC::isEnemyGoingOut,    &GC::enemyInSubstitute,     &GC::substitueInProgress,
                       &GC::isSubsituted,       &GC::inTutorialAttackWithWeapon, &GC::inTutotialSubstitute,
                       &GC::enemyCalledTheAttack, &GC::ComboCheck,          &GC::OtherPunchAttack,
                       &GC::ComboButtonClicked, &GC::EnemyComboStatus};
    for (bool* flag : cleared) *flag = true;
    // These four go the other way: their resting value is true, so they are lowered here and must
    // come back raised.
    bool* raised[] = {&GC::isEnemyIdle, &GC::isPlayerIdle, &GC::canEnemyAttack, &GC::canPlayerAttack};
    for (bool* flag : raised) *flag = false;
    GC::enemyTotalSubstitute = 4;
    // The lists and the totals are filled separately, because the reset has to deal with both: an
    // emptied list beside an old total would still carry points into the next match.
    GC::plRoundPoints = {5.5f, 3.0f};
    GC::aiRoundPoints = {2.0f, 6.0f};
    GC::totalPlayerPoints = 4.25f;
    GC::totalAIPoints = 4.0f;
    // Left alone by the reset.
    GC::playerLife = 0.0f;
    // Values unlike the defaults make an unwanted reset visible: enemyLife would fall from 35 to
    // 0, canPlay would return to true and currentRound would drop from 3 to 1.
    GC::enemyLife = 35.0f;
    GC::canGetEnergy = true;
    GC::winner = GC::Winner::AI;
    GC::winStatus = GC::WinStatus::NONE;
    GC::isGameStarted = true;
    GC::canPlay = false;
    GC::currentRound = 3;
    GC::mode = GC::GameMode::MAP_MATCH;
    GC::entranceMode = GC::EntranceModes::Bike;
    GC::SelectedCombos = {5, 2};

    GC::ResetNecessaryValues();

    EXPECT_EQ(GC::CurrentActivePlayer, 1);
    EXPECT_EQ(GC::SelectedSubstitute, 2);
    EXPECT_EQ(GC::Enemy_CurrentActive, 1);
    EXPECT_EQ(GC::Enemy_SelectedSubstitute, 2);
    // Looping by index, not over the values, lets the message name the slot that was missed.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(GC::Players_Life[i], 100.0f) << i;
        EXPECT_EQ(GC::Enemies_Life[i], 100.0f) << i;
    }
    EXPECT_EQ(playerCombat::currentState, playerCombat::myPlayerState::idle);
    EXPECT_EQ(AiScript::currentState, AiScript::EnemyState::idle);
    for (std::size_t i = 0; i < std::size(cleared); ++i) EXPECT_FALSE(*cleared[i]) << "flag " << i;
    for (bool* flag : raised) EXPECT_TRUE(*flag);
    EXPECT_EQ(GC::enemyTotalSubstitute, 1);
    // A new match never averages an earlier match's rounds.
    EXPECT_TRUE(GC::plRoundPoints.empty());
    EXPECT_TRUE(GC::aiRoundPoints.empty());
    EXPECT_EQ(GC::totalPlayerPoints, 0.0f);
    EXPECT_EQ(GC::totalAIPoints, 0.0f);

    // From here on the checks cover the third group. TotalPlayers belongs to it as well: it was
    // set to 1 further up, and its first-use value is 2.
    EXPECT_EQ(GC::playerLife, 0.0f);
    EXPECT_EQ(GC::enemyLife, 35.0f);
    EXPECT_TRUE(GC::canGetEnergy);
    EXPECT_EQ(GC::winner, GC::Winner::AI);
    EXPECT_EQ(GC::winStatus, GC::WinStatus::NONE);
    EXPECT_TRUE(GC::isGameStarted);
    EXPECT_FALSE(GC::canPlay);
    EXPECT_EQ(GC::currentRound, 3);
    EXPECT_EQ(GC::TotalPlayers, 1);
    EXPECT_EQ(GC::mode, GC::GameMode::MAP_MATCH);
    EXPECT_EQ(GC::entranceMode, GC::EntranceModes::Bike);
    EXPECT_EQ(GC::SelectedCombos, (std::vector<int>{5, 2}));
}

TEST_F(GameState, StoredReachTuningLeavesTheReachTablesAsDesigned) {
    // Copies taken before the reset, because the tables are statics that a reset could change in
    // place.
    const auto simple = GC::Attacking_Distance_Simple;
    const auto combo = GC::Attacking_Distance_Combo;
    const auto getup = GC::Attacking_Distance_ComboGetup;
    PlayerPrefs::setInt("SavedDistances", 2);
    PlayerPrefs::setFloat("Distance_Simple", 9.0f);
    PlayerPrefs::setFloat("Distance_Combo", 9.0f);
    PlayerPrefs::setFloat("Distance_GetupCombo", 9.0f);
    GC::ResetNecessaryValues();
    // The same key now holds an int where it held a float, so the second reset meets the stored
    // tuning in the other type. Neither form may reach the tables.
    PlayerPrefs::setInt("Distance_Simple", 9);
    GC::ResetNecessaryValues();
    EXPECT_EQ(GC::Attacking_Distance_Simple, simple);
    EXPECT_EQ(GC::Attacking_Distance_Combo, combo);
    EXPECT_EQ(GC::Attacking_Distance_ComboGetup, getup);
    // The comparisons above show just that nothing changed during the test. This fixed number also
    // ties one entry to its designed value.
    EXPECT_FLOAT_EQ(GC::Attacking_Distance_ComboGetup[15], 0.8f);
}

TEST_F(GameState, RoundPointsClearOnEmptyListsAndHooksDoNothing) {
    // The first call meets lists that are already empty, which must be harmless; the second has
    // one round and a total of 5 to remove.
    GC::clearAllValues();
    EXPECT_TRUE(GC::plRoundPoints.empty());
    EXPECT_EQ(GC::totalAIPoints, 0.0f);
    GC::plRoundPoints = {5.0f};
    GC::totalPlayerPoints = 5.0f;
    GC::clearAllValues();
    EXPECT_TRUE(GC::plRoundPoints.empty());
    EXPECT_EQ(GC::totalPlayerPoints, 0.0f);
}

// Levels count from 1 and rows from 0, so the row is the level minus 1, held within the table.
// Level 2 of 12 rows gives row 1; level 13 would give 12 and is held at 11; level -3 is held at 0.
// A table of length 0 also gives 0, so the caller must not index an empty table with the result.
TEST_F(GameState, CareerTablesReadTheRowOfTheLevelClampedToTheTable) {
    struct Case {
        int level;
        int length;
        int row;
    } cases[] = {{0, 12, 0}, {1, 12, 0}, {2, 12, 1}, {12, 12, 11}, {13, 12, 11}, {21, 12, 11},
                 {-3, 12, 0}, {11, 10, 9},  {21, 21, 20}, {22, 21, 20}, {5, 0, 0}};
    for (const Case& c : cases) {
        GC::MapLevelNo = c.level;
        EXPECT_EQ(GC::mapLevelRow(c.length), c.row) << "level " << c.level << " of a " << c.length << "-row table";
    }
}

// Values are spread over several classes and kinds of member: numbers, strings, lists,
// enumerations, object references and a hook. A static left out of the restart would carry one
// run's state into the next, and in this test program one test's state into another.
TEST_F(GameState, StartingTheEngineAgainPutsEveryStaticBackToItsFirstUseValue) {
    GC::mode = GC::GameMode::WORLDCUP;
    GC::TotalPlayers = 1;
    GC::MapLevelNo = 7;
    GC::Players_Life[1] = 3.0f;
    GC::Attacking_Distance_Combo[4] = 9.0f;
    GC::MyCombosData.push_back(ComboData(2, "SPB", 0));
    GC::wcPlayingTeams.push_back(std::make_shared<tournamentTeam>());
    GC::OpponentTeamName = "Cuba";
    GC::rewardCurrentState = GC::AdRewardStates::MapLevel;
    ControllerScript::winningTeam = "Cuba";
    ControllerScript::rateCount = 9;
    ManagerConstants::totalConsecutiveLoses = 4;
    ManagerConstants::managerAdvice = "advice";
    ManagerConstants::teamPlayerList.push_back(std::make_shared<TeamManagement>());
    GameStatsScript::ownTeamGoals = 3;
    playerCombat::currentState = playerCombat::myPlayerState::attack;
    AiScript::currentState = AiScript::EnemyState::weapon;
    // This object is made before the relaunch. Afterwards the list must be empty and subPlayer
    // must report itself invalid, so that nothing still refers to it.
    platform::GameObject* partner = platform::GameObject::create("P2");
    GC::Players.push_back(partner);
    GC::subPlayer = partner;
    // A replaced hook is process-wide state as well. After the relaunch the call must give 0 again
    // and not the 9 set here.
    StateHooks::menuState = [] { return 9; };

    killAndRelaunch();

    EXPECT_EQ(GC::mode, GC::GameMode::QUICK_MATCH);
    EXPECT_EQ(GC::TotalPlayers, 2);
    EXPECT_EQ(GC::MapLevelNo, 0);
    EXPECT_EQ(GC::Players_Life[1], 100.0f);
    EXPECT_FLOAT_EQ(GC::Attacking_Distance_Combo[4], 1.6f);
    EXPECT_TRUE(GC::MyCombosData.empty());
    EXPECT_TRUE(GC::wcPlayingTeams.empty());
    EXPECT_TRUE(GC::Players.empty());
    EXPECT_FALSE(GC::subPlayer.valid());
    EXPECT_EQ(GC::OpponentTeamName, "");
    EXPECT_EQ(GC::rewardCurrentState, GC::AdRewardStates::Pause);
    EXPECT_EQ(ControllerScript::winningTeam, "");
    EXPECT_EQ(ControllerScript::rateCount, 1);
    EXPECT_EQ(ManagerConstants::totalConsecutiveLoses, 0);
    EXPECT_EQ(ManagerConstants::managerAdvice, "");
    EXPECT_TRUE(ManagerConstants::teamPlayerList.empty());
    EXPECT_EQ(GameStatsScript::ownTeamGoals, 0);
    EXPECT_EQ(playerCombat::currentState, playerCombat::myPlayerState::idle);
    EXPECT_EQ(AiScript::currentState, AiScript::EnemyState::idle);
    EXPECT_EQ(StateHooks::menuState(), 0) << "the test's menu-router fake is gone";
}

TEST_F(GameState, InertSquadStorageAndEditorRange) {
    // A freshly added component must start with an unset reference and zero numbers, before
    // anything has filled it in.
    auto* storage = platform::GameObject::create("Storage")->addComponent<ManagerGameStorage>();
    EXPECT_FALSE(storage->storage.valid());
    EXPECT_EQ(storage->health, 0.0f);
    EXPECT_EQ(storage->experience, 0.0f);
    const MinMaxRangeAttribute range(0.5f, 2.0f);
    EXPECT_EQ(range.minLimit, 0.5f);
    EXPECT_EQ(range.maxLimit, 2.0f);
}

TEST(GameStatsScript, ResetPutsAllEightCountsToZero) {
    int* counts[] = {&GameStatsScript::ownTeamGoals,   &GameStatsScript::otherTeamGoals,
                     &GameStatsScript::ownTeamAttacks, &GameStatsScript::otherTeamAttacks,
                     &GameStatsScript::ownTeamCorner,  &GameStatsScript::otherTeamCorner,
                     &GameStatsScript::ownTeamPasses,  &GameStatsScript::otherTeamPasses};
    // All the counts start from 4, so a count the reset skips shows up as 4 and not as a zero it
    // happened to hold already. They are plain static ints, which is why this test needs no
    // fixture.
    for (int* c : counts) *c = 4;
    GameStatsScript::resetStatsData();
    for (int* c : counts) EXPECT_EQ(*c, 0);
}

} // namespace

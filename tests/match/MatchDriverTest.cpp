// The match driver as a match runs: knock-out, pin and count, rounds on the clock, points,
// slow motion, and the teams the spawners build.
#include "wrestlers/FightFixture.hpp"

#include <cmath>

#include "match/CameraScript.hpp"
#include "match/EnemyInstantiationScript.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "state/ControllerScript.hpp"

namespace fight_testing {
namespace {

using Lock = playerCombat::myPlayerState;

class KnockOut : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
    }
};

TEST_F(KnockOut, OpponentDownGivesOnePinOneCountAndThePlayersWin) {
    setGap(1.4f);
    GameConstants::Enemies_Life[0] = 4.0f;
    GameConstants::enemyLife = 4.0f;
    ASSERT_NE(tap("ActionButtons/DoublePunchButton"), nullptr);
    ASSERT_TRUE(runUntil([] { return GameConstants::isEnemyDead; }, 1.0f));
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, 0.0f);
    EXPECT_LE(GameConstants::Enemies_Life[0], 0.0f);
    EXPECT_TRUE(lm->knockOutUnderWay());

    // Further hits on the fallen opponent change nothing: no second "Dead", pin or count.
    for (int i = 0; i < 3; ++i) {
        OpponentHooks::loseLife(10.0f);
        lm->ManageOnDeath();
    }
    EXPECT_EQ(opponent->deadMessages, 1);
    const int successful = LevelManager::playerSuccessfulHits;

    runFor(3.1f); // the pin 3 s after the fall (the wrestlers stand close)
    EXPECT_EQ(HUDMenu::Share->countdownsStarted, 1);
    EXPECT_TRUE(playerAnimation::Share->animator->getBool("Pin"));
    lm->Pin(); // a mover arriving late
    EXPECT_EQ(HUDMenu::Share->countdownsStarted, 1);

    runFor(5.1f); // the count ends: the HUD goes
    EXPECT_FALSE(lm->HUD.valid());
    EXPECT_TRUE(lm->gameFinished);
    // The result 2 s (scaled) after the count, while the camera's knock-out view slows the
    // game down: more than 2 s of real time.
    ASSERT_TRUE(runUntil([&] { return !lm->matchResults.empty(); }, 4.0f));
    EXPECT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER);
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);
    EXPECT_EQ(lm->matchResults, "you win by knockout.");
    EXPECT_EQ(lm->winner, "Player");
    EXPECT_TRUE(lm->isKnockOut);
    EXPECT_EQ(LevelManager::playerSuccessfulHits, successful);
    // No timed-out round: the mean points are 0, not 0 / 0.
    EXPECT_FLOAT_EQ(GameConstants::totalPlayerPoints, 0.0f);
    EXPECT_FALSE(std::isnan(GameConstants::totalAIPoints));
}

TEST_F(KnockOut, HumanDownTakesTheLockAndLosesOnce) {
    setGap(1.4f); // close enough to pin without a walk
    GameConstants::Players_Life[0] = 3.0f;
    opponent->strike(1);
    ASSERT_TRUE(runUntil([] { return GameConstants::isPlayerDead; }, 1.5f));
    EXPECT_EQ(playerCombat::currentState, Lock::death);
    EXPECT_FLOAT_EQ(GameConstants::playerLife, 0.0f);
    const float memberLife = GameConstants::Players_Life[0];
    status()->Damage(20.0f); // a late hit on the fallen wrestler
    EXPECT_FLOAT_EQ(GameConstants::Players_Life[0], memberLife);
    runFor(0.8f);
    // The player's status frames the fall (OWN_DEATH) and the camera turns to the opponent
    // in that same frame, with the orbit on.
    EXPECT_EQ(LevelManager::cameraState, LevelManager::GameCameraState::ENEMY_FOCUS);
    ASSERT_NE(CameraScript::instance.get(), nullptr);
    EXPECT_TRUE(CameraScript::instance->isDead);
    runFor(2.5f);
    EXPECT_EQ(HUDMenu::Share->countdownsStarted, 1);
    ASSERT_TRUE(runUntil([&] { return !lm->matchResults.empty(); }, 9.0f));
    EXPECT_EQ(GameConstants::winner, GameConstants::Winner::AI);
    EXPECT_EQ(lm->matchResults, "you loose by knockout.");
}

TEST_F(KnockOut, FarFallSendsTheStandingWrestlerToWalkInAndPin) {
    setGap(5.0f);
    GameConstants::Enemies_Life[0] = 1.0f;
    GameConstants::enemyLife = 1.0f;
    GameConstants::canAttackWithWeapon = true; // a chair lands at any gap, without a snap
    tap("ActionButtons/HookButton");
    ASSERT_TRUE(runUntil([] { return GameConstants::isEnemyDead; }, 2.0f));
    playerMovement* movement = human->getComponent<playerMovement>();
    ASSERT_GT(movement->distanceFromEnemy, 1.5f);
    ASSERT_TRUE(runUntil([&] { return movement->moveForPin; }, 8.0f));
    ASSERT_TRUE(runUntil([] { return HUDMenu::Share && HUDMenu::Share->countdownsStarted == 1; }, 8.0f));
    EXPECT_LE(movement->distanceFromEnemy, 2.1f);
    EXPECT_FALSE(movement->moveForPin);
}

// Knock-out rules that need a fresh match per case.
class KnockOutRules : public FightFixture {};

// Up to a gap of 1.5 the standing wrestler pins on the spot 3 s after the fall; beyond it he
// first walks in.
TEST_F(KnockOutRules, TheStandingWrestlerPinsOnTheSpotUpToAGapOfOnePointFive) {
    struct Case {
        float gap;
        bool walksIn;
    } cases[] = {{1.5f, false}, {1.51f, true}, {1.0f, false}, {3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        TearDown();
        SetUp();
        match();
        ASSERT_FALSE(HasFatalFailure());
        playerMovement* movement = human->getComponent<playerMovement>();
        GameConstants::Enemies_Life[0] = 0.0f;
        GameConstants::enemyLife = 0.0f;
        movement->distanceFromEnemy = c.gap; // the gap measured in this frame
        lm->ManageOnDeath();
        EXPECT_EQ(lm->isInvoking("RunAfterDeath"), c.walksIn);
        EXPECT_EQ(lm->isInvoking("Pin"), !c.walksIn);
        bool walked = false;
        ASSERT_TRUE(runUntil([&] {
            walked = walked || movement->moveForPin;
            return HUDMenu::Share && HUDMenu::Share->countdownsStarted == 1;
        }, 8.0f));
        EXPECT_EQ(walked, c.walksIn);
    }
}

// One knock-out per match, in the briefcase mode too: a later report of the other side's fall
// changes nothing.
TEST_F(KnockOutRules, ASecondKnockOutDoesNothingInEveryMode) {
    for (const auto mode : {GameConstants::GameMode::QUICK_MATCH, GameConstants::GameMode::CLASHMODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TearDown();
        SetUp();
        match(mode);
        ASSERT_FALSE(HasFatalFailure());
        GameConstants::Enemies_Life[0] = 0.0f;
        GameConstants::enemyLife = 0.0f;
        lm->ManageOnDeath();
        ASSERT_TRUE(GameConstants::isEnemyDead);
        ASSERT_TRUE(lm->knockOutUnderWay());
        // The human falls too, and his fall is reported.
        GameConstants::playerLife = 0.0f;
        lm->ManageOnDeath();
        EXPECT_FALSE(GameConstants::isPlayerDead);
        EXPECT_NE(playerCombat::currentState, Lock::death);
        EXPECT_TRUE(GameConstants::isEnemyDead);
    }
}

class Rounds : public FightFixture {};

// The driver's table: 3 rounds in a map match and 30 in sudden death whatever was chosen; the
// chosen number in the other modes.
TEST_F(Rounds, RoundsPerMatchFollowTheMode) {
    using Mode = GameConstants::GameMode;
    struct Case {
        Mode mode;
        int rounds;
    } cases[] = {{Mode::QUICK_MATCH, 2}, {Mode::MAP_MATCH, 3}, {Mode::SUDDEN_DEATH, 30}, {Mode::CLASHMODE, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TearDown();
        SetUp();
        GameConstants::totRounds = 2;
        GameConstants::totTime = 2; // one second a round
        match(c.mode);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(LevelManager::roundsPerGame, c.rounds);
        // Two rounds time out: the match ends on points only where it has two rounds.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(runUntil([] { return !GameConstants::canPlay; }, 2.0f));
            runFor(1.1f);
            GameConstants::canPlay = true; // the round break is resumed
        }
        EXPECT_EQ(GameConstants::winStatus == GameConstants::WinStatus::TIMEOUT, c.rounds == 2);
        EXPECT_EQ(lm->currentRound, 3);
    }
}

// A short round time runs the rounds on the half-second clock and ends the match on points.
TEST_F(Rounds, ShortRoundTimeEndsTheMatchOnPoints) {
    struct Case {
        float playerLife;
        float enemyLife;
        GameConstants::Winner winner;
        const char* text;
    };
    const Case cases[] = {
        {80.0f, 40.0f, GameConstants::Winner::PLAYER, "you win by points"},
        {30.0f, 90.0f, GameConstants::Winner::AI, "you loose by points"},
        {50.0f, 50.0f, GameConstants::Winner::PLAYER, "you win by points"}, // a tie goes to the player
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        GameConstants::totTime = 4; // four half-seconds
        GameConstants::totRounds = 1;
        match();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(LevelManager::roundsPerGame, 1);
        GameConstants::Players_Life[0] = c.playerLife;
        GameConstants::Enemies_Life[0] = c.enemyLife;
        GameConstants::enemyLife = c.enemyLife;
        ASSERT_TRUE(runUntil([] { return !GameConstants::canPlay; }, 3.0f));
        EXPECT_EQ(playerCombat::playerCurrentState, playerCombat::playerState::ROUND_BREAK);
        ASSERT_EQ(GameConstants::plRoundPoints.size(), 1u);
        EXPECT_FLOAT_EQ(GameConstants::plRoundPoints[0], c.playerLife / 20.0f);
        EXPECT_FLOAT_EQ(GameConstants::aiRoundPoints[0], c.enemyLife / 20.0f);
        runFor(1.1f);
        EXPECT_EQ(GameConstants::winner, c.winner);
        EXPECT_EQ(lm->matchResults, c.text);
        EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::TIMEOUT);
        EXPECT_FALSE(lm->HUD.valid());
    }
}

TEST_F(Rounds, RoundTimeOfSixtyLastsThirtySecondsAndTheNextRoundStarts) {
    GameConstants::totTime = 60;
    GameConstants::totRounds = 3;
    match();
    ASSERT_FALSE(HasFatalFailure());
    runFor(29.0f);
    EXPECT_TRUE(GameConstants::canPlay);
    EXPECT_GT(lm->currentSecond, 0);
    ASSERT_TRUE(runUntil([] { return !GameConstants::canPlay; }, 2.0f));
    runFor(1.1f);
    EXPECT_EQ(lm->currentRound, 2);
    EXPECT_EQ(GameConstants::currentRound, 2);
    EXPECT_EQ(status()->stamina, 100.0f);
    // The clock of the next round runs but does not count until the break is resumed.
    const int second = lm->currentSecond;
    runFor(2.0f);
    EXPECT_EQ(lm->currentSecond, second);
    GameConstants::canPlay = true;
    runFor(1.0f);
    EXPECT_EQ(lm->currentSecond, second - 2);
}

TEST_F(Rounds, InvalidRoundTimeNeverTimesOut) {
    for (int time : {0, -5}) {
        SCOPED_TRACE(time);
        TearDown();
        SetUp();
        GameConstants::totTime = time;
        match();
        ASSERT_FALSE(HasFatalFailure());
        runFor(3.0f);
        EXPECT_TRUE(GameConstants::canPlay);
        EXPECT_TRUE(GameConstants::plRoundPoints.empty());
        EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::NONE);
    }
}

TEST_F(Rounds, KnockOutStopsTheRoundClock) {
    GameConstants::totTime = 8;
    match();
    ASSERT_FALSE(HasFatalFailure());
    setGap(1.4f);
    GameConstants::Enemies_Life[0] = 1.0f;
    GameConstants::enemyLife = 1.0f;
    tap("ActionButtons/DoublePunchButton");
    ASSERT_TRUE(runUntil([] { return GameConstants::isEnemyDead; }, 1.0f));
    runFor(12.0f);
    EXPECT_TRUE(GameConstants::plRoundPoints.empty());
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);
}

class SlowMotion : public FightFixture {};

TEST_F(SlowMotion, HitSlowMotionSetsAndRestoresTheTimeScale) {
    match();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int type;
        float scaledSeconds;
    };
    const Case cases[] = {{GameConstants::Chair_Attack, 0.9f}, {21, 0.9f}, {23, 0.7f}, {GameConstants::Table_Attack, 0.7f}, {35, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        lm->cameraSlowMotionEffectForEvent(c.type, true, false);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.45f);
        float real = 0.0f;
        while (platform::Time::timeScale() != 1.0f && real < 5.0f) {
            engine->step(kFrame);
            real += kFrame;
        }
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_NEAR(real, c.scaledSeconds / 0.45f, 2.0f * kFrame);
    }
}

TEST_F(SlowMotion, FirstRestoreEndsOverlappingSlowMotions) {
    match();
    ASSERT_FALSE(HasFatalFailure());
    // A table hit's slow motion (0.7 scaled seconds), and half a real second into it a chair
    // hit's (0.9): the table's restore, due first, ends both; the chair's own would come
    // 0.9 / 0.45 = 2 real seconds after the chair hit.
    const double tableAt = platform::Time::time();
    lm->cameraSlowMotionEffectForEvent(GameConstants::Table_Attack, true, false);
    runFor(0.5f);
    lm->cameraSlowMotionEffectForEvent(GameConstants::Chair_Attack, true, false);
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0.45f);
    float real = 0.0f;
    while (platform::Time::timeScale() != 1.0f && real < 3.0f) {
        engine->step(kFrame);
        real += kFrame;
    }
    EXPECT_NEAR(real, (0.7f - 0.5f * 0.45f) / 0.45f, 2.0f * kFrame);
    EXPECT_NEAR(platform::Time::time() - tableAt, 0.7, 2.0 * kFrame);
    // The chair's restore, when it falls due, leaves the full speed as it is.
    runFor(1.2f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

class Spawning : public FightFixture {};

TEST_F(Spawning, StoredKeysPickTheTemplatesAndOnlyTheFirstOfEachSideFights) {
    GameConstants::SetSelectedPlayer(0, 3);
    GameConstants::SetSelectedPlayer(1, 5);
    GameConstants::SetSelectedEnemy(0, 3);
    GameConstants::SetSelectedEnemy(1, 7);
    loadMatch(GameConstants::GameMode::QUICK_MATCH, 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(lm->Players.size(), 2u);
    EXPECT_EQ(lm->Players[0]->name(), "Wrestler_3"); // player wrestler n is entry n - 1
    EXPECT_TRUE(lm->Players[0]->activeSelf());
    EXPECT_FALSE(lm->Players[1]->activeSelf());
    ASSERT_EQ(lm->Enemies.size(), 2u);
    EXPECT_EQ(lm->Enemies[0]->name(), "Wrestler_4"); // opponent i is entry i
    EXPECT_FALSE(lm->Enemies[1]->activeSelf());
    ASSERT_EQ(lm->Player_Substitutes.size(), 2u);
    EXPECT_FALSE(lm->Player_Substitutes[0]->activeSelf());
    EXPECT_TRUE(lm->Player_Substitutes[1]->activeSelf());
    EXPECT_EQ(lm->Player_Substitutes[1]->name(), "P1");
    ASSERT_EQ(lm->Enemy_Substitutes.size(), 2u);
    EXPECT_FALSE(lm->Enemy_Substitutes[0]->activeSelf());
    EXPECT_EQ(lm->Enemy_Substitutes[1]->name(), "P1");
    // The model in the ring hangs under the wrestler; the benched one waits in the container.
    EXPECT_EQ(lm->Players[0]->transform()->parent(), human->transform());
}

// Stored wrestler numbers outside the wrestlers read as the keys' defaults (wrestler 1, the
// first opponent entry), each with one log line; the match runs with those.
TEST_F(Spawning, UnknownWrestlerNumbersReadAsTheDefaultsWithALogLine) {
    GameConstants::SetSelectedPlayer(0, 0);  // entry -1
    GameConstants::SetSelectedEnemy(0, 99); // past the templates
    platform::LogCapture log;
    loadMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(lm->Players.empty());
    ASSERT_FALSE(lm->Enemies.empty());
    EXPECT_EQ(lm->Players[0]->name(), "Wrestler_1");
    EXPECT_EQ(lm->Enemies[0]->name(), "Wrestler_1");
    EXPECT_EQ(log.count("Stored \"SelectedPlayer_0\" = 0 is outside 1 to 24: read as 1"), 1);
    EXPECT_EQ(log.count("Stored \"SelectedEnemy_0\" = 99 is outside 0 to 23: read as 0"), 1);
    runFor(1.0f); // the match still runs
    EXPECT_NE(LevelManager::lInstance.get(), nullptr);
}

TEST_F(Spawning, InTheTutorialOnlyTheFightersSpawnerPublishesTheOpponents) {
    loadMatch(GameConstants::GameMode::TUTORIAL);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(lm->Enemies.size(), 1u);
    EXPECT_TRUE(lm->Enemies[0]->transform()->isChildOf(opponentObject->transform()));
    EXPECT_EQ(playerCombat::playerCurrentState, playerCombat::playerState::idle);
    EXPECT_EQ(AiScript::enemyCurrentState, AiScript::enemyState::IDLE);
    EXPECT_FLOAT_EQ(GameConstants::PLAYER_STRENGTH_VALUE, 0.0f);
    // No fight start in the tutorial: the clock never ticks.
    runFor(2.0f);
    EXPECT_NE(GameConstants::winStatus, GameConstants::WinStatus::NONE);
}

TEST_F(Spawning, OlderPartnerSpawnersFillThePartnerFieldsAndSkipAPartnerNotChosen) {
    struct Case {
        int secTeam2;
        bool built;
    };
    for (const Case c : {Case{0, false}, Case{4, true}}) {
        SCOPED_TRACE(c.secTeam2);
        TearDown();
        SetUp();
        ControllerScript::secTeam2 = c.secTeam2;
        platform::LogCapture log;
        loadMatch();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(lm->subEnemy.valid(), c.built);
        EXPECT_EQ(log.containsPart("no partner wrestler -1"), !c.built);
        if (c.built) {
            EXPECT_EQ(lm->subEnemy->name(), "mixamorig:Hips");
            EXPECT_FALSE(lm->subEnemy->activeSelf());
            EXPECT_TRUE(lm->subEnemy->transform()->isChildOf(opponentObject->transform()));
        }
        // The player's partner is the stored "SecondaryPlayer" (11 on a fresh store).
        ASSERT_TRUE(lm->subPlayer.valid());
        EXPECT_EQ(lm->subPlayer->name(), "Wrestler_11");
        EXPECT_FALSE(lm->subPlayer->activeSelf());
    }
}

TEST_F(Spawning, SecondDriverRemovesItselfAndBuildsNothing) {
    loadMatch();
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t fighters = platform::GameObject::findGameObjectsWithTag("MyPlayer").size();
    platform::LogCapture log;
    platform::GameObject* second = platform::GameObject::create("LevelManager2");
    second->addComponent<LevelManager>();
    EXPECT_TRUE(log.contains("DESTROY"));
    engine->step();
    EXPECT_EQ(platform::GameObject::findGameObjectsWithTag("MyPlayer").size(), fighters);
    EXPECT_EQ(LevelManager::lInstance.get(), lm);
}

} // namespace
} // namespace fight_testing

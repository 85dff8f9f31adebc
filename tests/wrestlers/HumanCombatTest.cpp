// The human's own combat rules, on the wrestlers alone (no match driver, no touch panel in
// front of them): the lock refuses an attack while the opponent attacks, the attack cooldown,
// and a human who is down takes no further hit.
#include "OpponentRing.hpp"

namespace {

using Lock = playerCombat::myPlayerState;
using Phase = playerCombat::playerState;

class HumanCombat : public OpponentRing {
protected:
    void SetUp() override {
        OpponentRing::SetUp();
        humanStatus->enemy = opponent;
        combat = human->addComponent<playerCombat>();
        engine.step(kFrame);
        bell();
        ai->timeForNextAttack = 1000.0f; // the opponent strikes only when a test says so
        playerCombat::playerCurrentState = Phase::offensive;
    }
    playerCombat* combat = nullptr;
};

TEST_F(HumanCombat, AnAttackIsRefusedWhileTheOpponentAttacksAndStartsOnceTheLockIsFree) {
    playerCombat::currentState = Lock::impact; // the opponent's attack holds the lock
    platform::LogCapture log;
    combat->CallAttack(1);
    EXPECT_EQ(playerCombat::currentState, Lock::impact) << "the lock stays the opponent's";
    EXPECT_TRUE(log.contains("Attack refused: the opponent is attacking"));
    EXPECT_FLOAT_EQ(combat->timeForNextAttack, 0.0f) << "no attack ran";
    EXPECT_FLOAT_EQ(humanStatus->stamina, 100.0f);
    EXPECT_EQ(opponentProbe->impacts, 0);
    EXPECT_FALSE(humanAnimation->hitOnEnemy);

    playerCombat::currentState = Lock::idle;
    combat->CallAttack(1);
    EXPECT_EQ(playerCombat::currentState, Lock::attack);
    EXPECT_FLOAT_EQ(combat->timeForNextAttack, combat->attackRatio);
    EXPECT_LT(humanStatus->stamina, 100.0f);
    EXPECT_EQ(opponentProbe->impacts, 1) << "in reach: the hit reaches the opponent";
    EXPECT_TRUE(humanAnimation->hitOnEnemy);
}

// Every attack, and every hit the human takes, restarts the cooldown of attackRatio (0.3 s):
// canAct is false until it has run out. It runs in the stance phases and in the fight's idle
// phase, not in a round break, and no longer once the human is down.
TEST_F(HumanCombat, TheCooldownRunsAttackRatioAfterEachAttackOrHitTaken) {
    struct Case {
        const char* what;
        Phase phase;
        bool byHit;
        bool dead;
        bool runs;
    } cases[] = {
        {"attack, offensive", Phase::offensive, false, false, true},
        {"attack, defensive", Phase::defensive, false, false, true},
        {"attack, idle phase", Phase::idle, false, false, true},
        {"hit taken", Phase::offensive, true, false, true},
        {"round break", Phase::ROUND_BREAK, false, false, false},
        {"human down", Phase::offensive, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playerCombat::currentState = Lock::idle;
        if (c.byHit) {
            human->sendMessage("Impact", 1);
        } else {
            combat->CallAttack(1);
        }
        playerCombat::playerCurrentState = c.phase;
        if (c.dead) human->sendMessage("Dead");
        engine.step(kFrame);
        run(0.25f);
        EXPECT_EQ(combat->canAct, !c.runs) << "cooling down (a frozen cooldown leaves canAct as it was)";
        run(0.1f);
        EXPECT_TRUE(combat->canAct);
        EXPECT_FLOAT_EQ(combat->timeForNextAttack, c.runs ? 0.0f : combat->attackRatio);
        // The next case starts from a human free to act.
        combat->isDead = false;
        humanStatus->isDead = false;
        humanAnimation->isDead = false;
        combat->timeForNextAttack = 0.0f;
        combat->canAct = true;
        playerCombat::playerCurrentState = Phase::offensive;
        humanAnimation->clearPendingHit(false);
    }
}

// Once the human is down, a hit that arrives late (a pending hit landing, a second blow, the
// opponent's attack delivered) changes no life and reports no second knock-out.
TEST_F(HumanCombat, ALateHitOnAHumanWhoIsDownDoesNothing) {
    GameConstants::Players_Life[0] = 10.0f;
    humanStatus->Damage(12.0f);
    ASSERT_TRUE(humanStatus->isDead);
    EXPECT_FLOAT_EQ(GameConstants::playerLife, 0.0f);
    EXPECT_FLOAT_EQ(GameConstants::Players_Life[0], -2.0f) << "the member's entry may go below 0";
    EXPECT_EQ(humanProbe->dead, 1);
    EXPECT_NEAR(human->transform()->position().y, 0.15f, 1e-5f);

    humanStatus->Damage(20.0f);
    humanAnimation->pendHitOnPlayer(9.0f);
    humanAnimation->DamageDone(false);
    EXPECT_FALSE(humanAnimation->hitOnPlayer);
    ai->hitType = 1;
    AiScript::currentState = AiScript::EnemyState::attack;
    playerCombat::currentState = Lock::impact;
    ai->AttackNow();
    run(0.5f);
    EXPECT_FLOAT_EQ(GameConstants::Players_Life[0], -2.0f);
    EXPECT_EQ(humanProbe->dead, 1) << "one knock-out";
    EXPECT_EQ(humanProbe->impacts, 0);
}

} // namespace

/*
 * Drives the computer opponent's walking by writing its public state, stepping frames and reading
 * the animator back: "E_Walk" and "EnemyWalk" show a walk, "Sprint" a run. Movement works
 * alongside the decision loop, so a long timeForNextAttack keeps attacks out of a walking test,
 * while 0 lets the opponent walk in and strike. The walk state and priority are static, so a test
 * sets the one it depends on before it calls or steps anything.
 */
#include "OpponentRing.hpp"

namespace {

class AiMovementTest : public OpponentRing {};

TEST_F(AiMovementTest, CloseToTheHumanItNeverWalksIn) {
    bell();
    ai->timeForNextAttack = 1000.0f; // keep the decision loop from attacking
    movement->currentTime = 0.0f;
    int forward = 0, sideways = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        // Placed again ahead of each frame because walking moves the opponent: set once, it could
        // step out of the range under test.
        opponent->transform()->setPosition({0.0f, 0.0f, 1.8f}); // hold the gap below 2
        engine.step(kFrame);
        if (animator->getBool("E_Walk")) {
            const float w = animator->getFloat("EnemyWalk");
            if (w == 8.0f) ++forward;
            if (w == 2.0f || w == -2.0f) ++sideways;
        }
    }
    EXPECT_EQ(forward, 0);
    EXPECT_GT(sideways, 0) << "it steps left and right";
}

TEST_F(AiMovementTest, FarFromTheHumanItWalksInToAttackAndAWalkInStopsAtTwo) {
    bell();
    ai->timeForNextAttack = 0.0f;
    opponent->transform()->setPosition({0.0f, 0.0f, 6.0f});
    movement->currentTime = 0.0f;
    engine.step(kFrame);
    // Proves the start is out of reach, so the attack state awaited below can only follow from
    // walking in.
    ASSERT_GT(ai->distOponente, 5.0f);
    ASSERT_TRUE(runUntil([&] { return AiScript::currentState == AiScript::EnemyState::attack; }, 30.0f))
        << "the walk animation carries it into reach";
    EXPECT_LT(opponent->transform()->position().z, 2.2f);

    struct Case {
        float gap;
        bool walks;
    } cases[] = {{2.5f, true}, {2.01f, true}, {2.0f, false}, {1.5f, false}};
    for (const Case& c : cases) {
        opponent->transform()->setPosition({0.0f, 0.0f, c.gap});
        // No frame runs between placing and calling, so Forward() has to judge the position as it
        // stands now. At 2.0 it must also clear the "E_Walk" that the 2.01 row left set.
        movement->Forward();
        EXPECT_EQ(animator->getBool("E_Walk"), c.walks) << c.gap;
    }
}

TEST_F(AiMovementTest, ANonIdleWrestlerStopsTheRandomWalk) {
    bell();
    ai->timeForNextAttack = 1000.0f;
    AiMovement::currentState = AiMovement::WalkState::left;
    movement->Left();
    playerCombat::currentState = playerCombat::myPlayerState::attack;
    run(0.05f);
    EXPECT_FALSE(animator->getBool("E_Walk"));
}

TEST_F(AiMovementTest, ChangePrioritySetsTheRollBounds) {
    struct Case {
        AiMovement::Priority priority;
        int min;
        int maxLow, maxHigh;
    } cases[] = {{AiMovement::Priority::forward, 5, 8, 10},
                 {AiMovement::Priority::backward, -11, 5, 5},
                 {AiMovement::Priority::other, -10, 10, 10}};
    for (const Case& c : cases) {
        AiMovement::currentPriority = c.priority;
        movement->ChangePriority();
        EXPECT_EQ(movement->minRange, c.min);
        EXPECT_GE(movement->maxRange, c.maxLow);
        EXPECT_LE(movement->maxRange, c.maxHigh);
    }
    // 1 and 2 match none of the bounds set above, so finding them unchanged shows that left writes
    // neither.
    movement->minRange = 1;
    movement->maxRange = 2;
    AiMovement::currentPriority = AiMovement::Priority::left;
    movement->ChangePriority();
    EXPECT_EQ(movement->minRange, 1) << "left keeps the bounds";
    EXPECT_EQ(movement->maxRange, 2);
}

TEST_F(AiMovementTest, WeaponWalkSwitchesLayersAndPicksUpOnArrival) {
    platform::GameObject* chair = platform::GameObject::create("Chair");
    chair->transform()->setPosition({3.0f, 0.0f, 1.6f});
    movement->weaponTarget = chair->transform();
    movement->shouldMoveTowardsWeapon = true;
    ai->pickedWeapon = chair;
    engine.step(kFrame);
    EXPECT_EQ(opponent->layer(), 13);
    EXPECT_FALSE(ai->canAutoRotate);
    EXPECT_FLOAT_EQ(animator->getFloat("Sprint"), 2.0f);
    ASSERT_TRUE(runUntil([&] { return !movement->shouldMoveTowardsWeapon; }, 10.0f));
    EXPECT_EQ(opponent->layer(), 9);
    EXPECT_TRUE(ai->canAutoRotate);
    EXPECT_TRUE(GameConstants::enemyWeaponEnabled);
    // Arrival only schedules the attack; the call is still pending in the frame that ends the
    // walk.
    EXPECT_TRUE(ai->isInvoking("CallAttack"));
}

TEST_F(AiMovementTest, TheReturningPartnerHandsBackAtTwoPointTwoFromItsTarget) {
    GameConstants::enemyInSubstitute = true;
    AiScript::currentState = AiScript::EnemyState::substitute;
    movement->canMove = false;
    movement->shouldWait = true;
    movement->target = {0.0f, 0.0f, 6.0f}; // where the human stood when the swap ended
    // Starts 3 from the target and has to cover about 0.8, ending near z 8.2: within 2.2 of the
    // target yet well over 6 from the human, so the two distances cannot be confused.
    opponent->transform()->setPosition({0.0f, 0.0f, 9.0f});
    run(0.5f);
    EXPECT_TRUE(GameConstants::enemyInSubstitute) << "it stands while told to wait";
    EXPECT_FLOAT_EQ(animator->getFloat("Sprint"), 1.0f);
    movement->shouldWait = false;
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(animator->getFloat("Sprint"), 2.0f) << "then sprints back in";
    ASSERT_TRUE(runUntil([&] { return !GameConstants::enemyInSubstitute; }, 10.0f));
    EXPECT_LE(platform::distance(opponent->transform()->position(), movement->target), 2.25f);
    EXPECT_GT(platform::distance(opponent->transform()->position(), human->transform()->position()), 6.0f)
        << "the target, not the human's present position";
    EXPECT_EQ(AiScript::currentState, AiScript::EnemyState::idle);
    EXPECT_TRUE(ai->attackWhenSubstitute);
}

} // namespace

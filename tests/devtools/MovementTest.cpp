/*
 * Drives three movement components through a real Engine and compares positions, states and
 * animator parameters with worked values. The tests place objects, inject scripted keys or call a
 * component, then step the engine, because measurements and state changes arrive with the next
 * frame. A default step counts as 1/60 s, so 30 frames stand for half a second in the sums below.
 * The two scene fixtures already run frames in SetUp, so their tests begin with components that
 * have started.
 */
#include <algorithm>
#include <string>

#include "DevtoolsFixture.hpp"
#include "devtools/CharacterMovement.hpp"
#include "devtools/TestMovement.hpp"
#include "devtools/distanceFind.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/physics/BoxCollider.hpp"

using namespace platform;

namespace {

using MovementTests = DevtoolsFixture;

// A gap of 10 with 4 to keep gives a step of 6 towards the target, from z -10 to -4; a gap of 1
// gives 3 the other way, from -1 to -4. The gap is measured during engine.step(), so
// MaintainDistance() needs a frame before it.
TEST_F(MovementTests, TestMovementStepsToTheKeptDistanceByTheLastMeasuredGap) {
    struct Case {
        Vector3 start;
        float keep;
        Vector3 end;
    };
    const Case cases[] = {
        {{0, 0, -10}, 4.0f, {0, 0, -4}}, // far: steps towards
        {{0, 0, -1}, 4.0f, {0, 0, -4}},  // near: steps away
        {{0, 0, -4}, 4.0f, {0, 0, -4}},  // at the distance: nothing moves
    };
    GameObject* target = GameObject::create("Target");
    for (const Case& c : cases) {
        GameObject* mover = GameObject::create("Mover");
        mover->transform()->setPosition(c.start);
        auto* test = mover->addComponent<TestMovement>();
        test->objB = target;
        test->distanceToMaintain = c.keep;
        engine.step();
        EXPECT_FLOAT_EQ(test->distance, length(c.start));
        test->MaintainDistance();
        const Vector3 p = mover->transform()->position();
        EXPECT_NEAR(distance(p, c.end), 0.0f, 1e-4f);
        if (c.start == c.end) {
            EXPECT_EQ(test->vect, Vector3(0, 0, 0));
        }
        // Before the next frame measures again, a second step moves by the same old gap.
        if (c.start != c.end) {
            // With the gap still at 10, the first case goes 6 past its goal; the second, with its
            // gap of 1, goes 3 past it.
            test->MaintainDistance();
            EXPECT_GT(distance(mover->transform()->position(), c.end), 1.0f);
        }
        destroy(mover);
        engine.step();
    }
}

class Walker : public DevtoolsFixture {
protected:
    void SetUp() override {
        DevtoolsFixture::SetUp();
        GameObject* floor = GameObject::create("Floor");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0 and the walker,
        // created at y = 1, comes down onto it.
        floor->transform()->setPosition({0.0f, -0.5f, 0.0f});
        floor->addComponent<BoxCollider>()->setSize({200.0f, 1.0f, 200.0f});
        GameObject* body = GameObject::create("Walker");
        body->transform()->setPosition({0.0f, 1.0f, 0.0f});
        controller = body->addComponent<CharacterController>();
        walker = body->addComponent<CharacterMovement>();
        engine.run(30); // settles on the floor
        // A fatal failure here makes the test framework skip the test body, so no test measures
        // walking from mid-air.
        ASSERT_TRUE(controller->isGrounded());
    }
    Vector3 position() const { return walker->transform()->position(); }
    CharacterController* controller = nullptr;
    CharacterMovement* walker = nullptr;
};

TEST_F(Walker, KeysWalkAtTheSpeedAndShiftDoublesIt) {
    struct Case {
        KeyCode key;
        bool shift;
        Vector3 perSecond;
    };
    const Case cases[] = {
        {KeyCode::W, false, {0, 0, 7}},  {KeyCode::W, true, {0, 0, 14}}, {KeyCode::S, false, {0, 0, -7}},
        {KeyCode::A, false, {-7, 0, 0}}, {KeyCode::D, true, {14, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(keyName(c.key)) + (c.shift ? " with shift" : ""));
        ScriptedInput::pressKey(c.key);
        if (c.shift) ScriptedInput::pressKey(KeyCode::LeftShift);
        // The frame that first sees the key is left out of the measurement, so the 30 frames after
        // it are all walking frames.
        engine.step();
        const Vector3 from = position();
        engine.run(30);
        // Half a second of movement, doubled to units per second: W with shift covers 7 in 30
        // frames, which gives 14.
        const Vector3 moved = (position() - from) * 2.0f;
        EXPECT_NEAR(moved.x, c.perSecond.x, 0.1f);
        EXPECT_NEAR(moved.z, c.perSecond.z, 0.1f);
        EXPECT_NEAR(position().y, from.y, 0.05f);
        ScriptedInput::releaseKey(c.key);
        if (c.shift) ScriptedInput::releaseKey(KeyCode::LeftShift);
        engine.run(2);
    }
}

TEST_F(Walker, AJumpRisesAtTheSpeedAndFallsNoFasterThanGravity) {
    const float ground = position().y;
    ScriptedInput::tapKey(KeyCode::Space);
    engine.step();
    // The take-off frame holds the full jump speed, before gravity has taken anything off.
    EXPECT_FLOAT_EQ(walker->moveDirection.y, 7.0f);
    engine.step();
    EXPECT_GT(position().y, ground + 0.1f);

    // In the air only W steers; S, A and D leave the fall alone. Dropped from high up, the
    // fall speed stops growing at the gravity.
    walker->transform()->setPosition({0.0f, 20.0f, 0.0f});
    ScriptedInput::pressKey(KeyCode::S);
    ScriptedInput::pressKey(KeyCode::A);
    float lowest = 0.0f;
    float fastest = 0.0f;
    // The cap of 400 frames, about 6.7 s, ends the loop if the walker never lands; the check after
    // it tells the two endings apart.
    for (int frame = 0; frame < 400; ++frame) {
        const float before = position().y;
        engine.step();
        // Leaves before the landing frame is recorded, so both extremes come from airborne frames
        // only.
        if (controller->isGrounded()) break;
        lowest = std::min(lowest, walker->moveDirection.y);
        fastest = std::max(fastest, (before - position().y) * 60.0f);
        EXPECT_NEAR(position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(position().z, 0.0f, 1e-3f);
    }
    EXPECT_TRUE(controller->isGrounded());
    // The speed may pass 10 by one frame's gravity, 10/60 or about 0.167. It must also get within
    // 0.1 of 10, which shows that the fall lasted long enough to reach the limit.
    EXPECT_GE(lowest, -10.0f - 10.0f / 60.0f);
    EXPECT_LT(lowest, -9.9f);
    EXPECT_LE(fastest, 10.0f + 10.0f / 60.0f + 1e-3f);
    ScriptedInput::releaseKey(KeyCode::S);
    ScriptedInput::releaseKey(KeyCode::A);
    engine.run(2);

    ScriptedInput::tapKey(KeyCode::Space);
    engine.run(3);
    ScriptedInput::pressKey(KeyCode::W);
    engine.run(10);
    EXPECT_GT(position().z, 0.5f); // a little air control
    ScriptedInput::releaseKey(KeyCode::W);
}

// Everything stands on the z axis, with the attacker at -3, the opponent at 0 and the target
// corner at 5, so distances are plain subtractions.
class CornerCombo : public DevtoolsFixture {
protected:
    void SetUp() override {
        DevtoolsFixture::SetUp();
        GameObject* attacker = GameObject::create("Attacker");
        attacker->transform()->setPosition({0.0f, 0.0f, -3.0f});
        attackerAnim = attacker->addComponent<Animator>();
        ASSERT_TRUE(attackerAnim->loadController("CornerAttacker"));
        opponent = GameObject::create("Opponent");
        opponentAnim = opponent->addComponent<Animator>();
        ASSERT_TRUE(opponentAnim->loadController("CornerOpponent"));
        corner = GameObject::create("Corner");
        corner->transform()->setPosition({0.0f, 0.0f, 5.0f});
        GameObject* centre = GameObject::create("Origin");
        centre->transform()->setPosition({0.0f, 0.0f, -20.0f});

        combo = attacker->addComponent<distanceFind>();
        combo->player2 = opponent->transform();
        combo->playerAnim = attackerAnim;
        combo->enemyAnim = opponentAnim;
        combo->origin = centre;
        // Index 1 is the goal; entry 0 stays at its default position, so a combo that ignored
        // moveToPosition would drive elsewhere.
        combo->Corners = {GameObject::create("OtherCorner"), corner};
        combo->moveToPosition = 1;
        combo->comboNumber = 2;
        combo->objB = opponent;
        combo->distanceToMaintain = 1.0f;
        // The first frame runs after the fields and positions are set; Reset() later returns both
        // fighters to where they stand here.
        engine.step();
    }
    GameObject* opponent = nullptr;
    GameObject* corner = nullptr;
    Animator* attackerAnim = nullptr;
    Animator* opponentAnim = nullptr;
    distanceFind* combo = nullptr;
};

// The same 5 units take about 2.5 s at 60 frames per second, which is 150 frames, and about 3.6 s
// at 30, which is 108. The test pins this dependence, so a drive made independent of the frame
// rate fails here.
TEST_F(CornerCombo, TheDriveToTheCornerDependsOnTheFrameRate) {
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        combo->Reset();
        combo->Attack();
        EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::MoveToCorner);
        EXPECT_FLOAT_EQ(combo->journeyLength, 5.0f);
        const float started = Time::time();
        // The 10 s limit turns a drive that never arrives into a failed check instead of an
        // endless loop.
        while (combo->comboState == distanceFind::CornerCombo::MoveToCorner && Time::time() - started < 10.0f) {
            engine.step(dt);
        }
        const float took = Time::time() - started;
        EXPECT_NEAR(took, dt < 0.02f ? 2.5f : 3.6f, 0.15f);
        EXPECT_LE(distance(opponent->transform()->position(), corner->transform()->position()), 0.1f);
        combo->Ended = true;
        combo->comboState = distanceFind::CornerCombo::None;
    }
}

// Here the stages MoveToCorner, RunAfterEnemy and HitCombo each end in a frame of their own, so
// the checks sit between single steps.
TEST_F(CornerCombo, AWholeComboRunsItsStagesAndClearsTheTriggers) {
    opponent->transform()->setPosition({0.0f, 0.0f, 4.95f}); // already in the corner
    combo->Attack();
    EXPECT_FLOAT_EQ(attackerAnim->getFloat("AttackNum"), 2.0f);
    EXPECT_FLOAT_EQ(opponentAnim->getFloat("ImpactNum"), 2.0f);
    EXPECT_TRUE(attackerAnim->getBool("Attack_"));
    EXPECT_TRUE(opponentAnim->getBool("Impact_"));
    EXPECT_TRUE(combo->moveEnemyToCorner);
    engine.step();
    EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::RunAfterEnemy);

    engine.step();
    EXPECT_TRUE(attackerAnim->getBool("Run"));
    EXPECT_TRUE(opponentAnim->getBool("InCorner"));
    EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::RunAfterEnemy); // still 8 away

    // The run clip would close in; the test moves the attacker up to the opponent.
    combo->transform()->setPosition({0.0f, 0.0f, 3.9f});
    engine.step();
    EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::HitCombo);
    engine.step();
    EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::None);
    EXPECT_TRUE(combo->Ended);
    EXPECT_TRUE(attackerAnim->getBool("AttackCombo"));
    EXPECT_TRUE(opponentAnim->getBool("ImpactCombo"));
    // Stepped to the kept distance from the opponent, facing him.
    EXPECT_NEAR(distance(combo->transform()->position(), opponent->transform()->position()), 1.0f, 0.01f);
    EXPECT_NEAR(dot(combo->transform()->forward(), Vector3(0, 0, 1)), 1.0f, 1e-4f);

    // 25 frames are about 0.42 s, before the delayed clearing at 0.5 s; ten more make 0.58 s,
    // after it.
    engine.run(25);
    EXPECT_TRUE(attackerAnim->getBool("Run"));
    engine.run(10); // 0.5 s after the hit
    for (const char* t : {"Attack_", "Run", "AttackCombo"}) EXPECT_FALSE(attackerAnim->getBool(t)) << t;
    for (const char* t : {"Impact_", "InCorner", "ImpactCombo"}) EXPECT_FALSE(opponentAnim->getBool(t)) << t;
    EXPECT_FLOAT_EQ(combo->fracJourney, 0.0f);

    // The opponent was moved to 4.95 at the top of this test, yet returns to 0, his place in
    // SetUp.
    combo->Reset();
    EXPECT_EQ(combo->transform()->position(), Vector3(0, 0, -3));
    EXPECT_EQ(opponent->transform()->position(), Vector3(0, 0, 0));
}

// The hit starts once the attacker has come within 1.1 of the cornered opponent.
TEST_F(CornerCombo, TheHitStartsWithinOnePointOneOfTheCorneredOpponent) {
    struct Case {
        float gap;
        bool hits;
    } cases[] = {{1.1f, true}, {1.12f, false}, {0.6f, true}, {3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // The opponent already in the corner; the attacker on the same line, gap away.
        corner->transform()->setPosition({0.0f, 0.0f, c.gap});
        opponent->transform()->setPosition({0.0f, 0.0f, c.gap});
        combo->transform()->setPosition({0.0f, 0.0f, 0.0f});
        // Compared exactly, because in the 1.1 case a rounding error in the placement would decide
        // the result instead of the component.
        ASSERT_EQ(distance(combo->transform()->position(), opponent->transform()->position()), c.gap);
        combo->Attack();
        engine.step();
        ASSERT_EQ(combo->comboState, distanceFind::CornerCombo::RunAfterEnemy);
        engine.step();
        EXPECT_EQ(combo->comboState, c.hits ? distanceFind::CornerCombo::HitCombo : distanceFind::CornerCombo::RunAfterEnemy);
        engine.step();
        EXPECT_EQ(combo->Ended, c.hits);
        EXPECT_EQ(attackerAnim->getBool("AttackCombo"), c.hits);
        // The next case starts from a finished combo, its delayed reset done.
        combo->Ended = true;
        combo->comboState = distanceFind::CornerCombo::None;
        // 40 frames, about 0.67 s, outlast the 0.5 s clearing; otherwise AttackCombo from the 1.1
        // case would still read true in the 1.12 case.
        engine.run(40);
    }
}

TEST_F(CornerCombo, LookingGoesOnWhileEndedAndNothingElseHappens) {
    // No Attack() comes first, so the state stays None while both turn: with the opponent 4 along
    // x, the attacker faces +x and the opponent -x.
    combo->look = true;
    opponent->transform()->setPosition({4.0f, 0.0f, -3.0f});
    engine.step();
    EXPECT_NEAR(dot(combo->transform()->forward(), Vector3(1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_NEAR(dot(opponent->transform()->forward(), Vector3(-1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(combo->Distance, 4.0f);
    EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::None);
}

TEST_F(CornerCombo, ACornerIndexOutsideTheListStopsTheDriveWithAWarning) {
    // Corners has two entries, so 2 is one past the end and -1 lies before the start.
    for (int index : {2, -1}) {
        combo->moveToPosition = index;
        LogCapture log;
        combo->Attack();
        engine.run(3);
        EXPECT_EQ(combo->comboState, distanceFind::CornerCombo::None);
        EXPECT_EQ(opponent->transform()->position(), Vector3(0, 0, 0));
        EXPECT_TRUE(log.containsPart("no corner " + std::to_string(index)));
        EXPECT_EQ(log.countLevel(LogLevel::Error), 0);
    }
}

} // namespace

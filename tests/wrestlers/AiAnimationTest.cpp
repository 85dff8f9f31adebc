/*
 * Drives the opponent's animation script in the ring set up by OpponentRing and checks how hits,
 * attacks and dodges show in the animator and in the AI. A call such as Impact, Hit or Block sets
 * animator parameters and may start timed routines, while run and runUntil let time pass so that
 * waits and animation states can finish. AiScript::currentState is static and the animator keeps
 * its values, so the table tests put back what matters before each row.
 */
#include "OpponentRing.hpp"

namespace {

using State = AiScript::EnemyState;

// Adds nothing to the ring fixture; it gives these tests a suite name of their own.
class AiAnimationTest : public OpponentRing {};

TEST_F(AiAnimationTest, ImpactShortensTheAttackWait) {
    // Waits of 6, 8 and 12 lose a quarter, so 12 becomes 9. A wait of 3 loses 1.5, a wait of 1
    // drops to 0, and 0.5 is left as it is, so the result does not go below zero in these rows.
    struct Case {
        float before;
        float after;
    } cases[] = {{6.0f, 4.5f}, {8.0f, 6.0f}, {3.0f, 1.5f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {12.0f, 9.0f}};
    for (const Case& c : cases) {
        ai->timeForNextAttack = c.before;
        // Stops whatever the previous row's impact started, so that each row begins from the same
        // point.
        animation->stopAllRoutines();
        animation->Impact(20);
        EXPECT_NEAR(ai->timeForNextAttack, c.after, 1e-5f) << c.before;
    }
}

TEST_F(AiAnimationTest, KnockDownChoiceAndTheWaitBeforeTheImpactPose) {
    // Types 30 and 31, and 42 and 43, sit on both sides of a change: 31, 38 and 42 get a
    // GetUpValue of 3, their outer neighbours 0. Types 49 and 59 write GetUp_Initial instead and
    // leave GetUpValue alone.
    struct Case {
        int type;
        float poseAfter; // seconds from the message to the impact pose
        bool getUp;
        float getUpValue; // -1: left alone
        bool initial;     // "GetUp_Initial" set to 0
    } cases[] = {
        {1, 0.17f, false, -1.0f, false},  {19, 0.0f, false, -1.0f, false}, {20, 0.0f, false, -1.0f, false},
        {30, 0.0f, true, 0.0f, false},    {31, 0.0f, true, 3.0f, false},   {38, 0.0f, true, 3.0f, false},
        {42, 0.0f, true, 3.0f, false},    {43, 0.0f, true, 0.0f, false},   {49, 0.0f, true, -1.0f, true},
        {59, 0.6f, true, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // 7 is a marker that no row writes. A parameter still at 7 afterwards was not touched by
        // the impact.
        animator->setFloat("GetUpValue", 7.0f);
        animator->setFloat("GetUp_Initial", 7.0f);
        animator->setBool("impact", false);
        animator->setBool("GetUp", false);
        animation->stopAllRoutines();
        // The state is static and still says impact from the row before, so without this the check
        // below would pass by itself.
        AiScript::currentState = State::idle;
        animation->Impact(c.type);
        EXPECT_EQ(AiScript::currentState, State::impact);
        EXPECT_EQ(animator->getBool("GetUp"), c.getUp);
        EXPECT_FLOAT_EQ(animator->getFloat("GetUpValue"), c.getUpValue < 0.0f ? 7.0f : c.getUpValue);
        EXPECT_FLOAT_EQ(animator->getFloat("GetUp_Initial"), c.initial ? 0.0f : 7.0f);
        if (c.poseAfter > 0.0f) {
            EXPECT_FALSE(animator->getBool("impact"));
            // The pose is checked just before and just after its delay. For type 1 that is at
            // about 0.12 and 0.22 seconds around 0.17, for type 59 at about 0.55 and 0.65 around
            // 0.6.
            run(c.poseAfter - 0.05f);
            EXPECT_FALSE(animator->getBool("impact"));
            run(0.1f);
        }
        EXPECT_TRUE(animator->getBool("impact"));
        EXPECT_FLOAT_EQ(animator->getFloat("ImpactBlend"), static_cast<float>(c.type));
    }
}

TEST_F(AiAnimationTest, TheEndOfTheImpactAnimationFreesTheOpponent) {
    animation->Impact(2);
    EXPECT_EQ(AiScript::currentState, State::impact);
    // Nothing but passing time ends the impact here. The state has to return to idle within three
    // seconds, with the pose and the waiting flag already cleared.
    ASSERT_TRUE(runUntil([&] { return AiScript::currentState == State::idle; }, 3.0f));
    EXPECT_FALSE(animator->getBool("impact"));
    EXPECT_FALSE(animation->waitingForImpact);
}

TEST_F(AiAnimationTest, ACancelledEndOfAttackWaitDoesNotFreezeTheOpponent) {
    bell();
    AiScript::currentState = State::attack;
    playerCombat::currentState = playerCombat::myPlayerState::impact;
    animation->Hit(0);
    run(0.2f); // the attack state is entered and arms its end-of-attack wait
    // The wait must really be armed before it is cancelled, or the rest would show nothing.
    ASSERT_TRUE(animation->waitingForAttack);
    // This kills the routine that would normally end the attack. The release to idle then has to
    // come from another path once the animation is over, or the opponent would stay in attack for
    // good.
    animation->stopAllRoutines(); // as the human's combo button would
    ASSERT_TRUE(runUntil([&] { return AiScript::currentState == State::idle; }, 3.0f))
        << "released once the attack animation is over";
    EXPECT_FALSE(animator->getBool("attack"));
}

TEST_F(AiAnimationTest, ImpactIsIgnoredOnceDownOrInACombo) {
    GameConstants::EnemyComboStatus = true;
    animation->Impact(3);
    EXPECT_EQ(AiScript::currentState, State::idle);
    // The combo flag is lowered before life is set to 0, so the second refusal can only be due to
    // the empty life.
    GameConstants::EnemyComboStatus = false;
    GameConstants::enemyLife = 0.0f;
    animation->Impact(3);
    EXPECT_EQ(AiScript::currentState, State::idle);
    // Neither refused call recorded its type, so the refusal comes before anything is stored.
    EXPECT_EQ(animation->impactType, 0);
}

TEST_F(AiAnimationTest, BindingKeepsTheOpponentsOwnAnimator) {
    // The member's model is a child with an animator and avatar of its own. Binding moves the
    // avatar over to the opponent's animator, which stays the one the script drives.
    platform::GameObject* model = platform::GameObject::create("Member1", opponent->transform());
    auto* memberAnimator = model->addComponent<platform::Animator>();
    memberAnimator->setAvatar(platform::Avatar::create("Member1", "Hips"));
    animation->AssignAvatar();
    EXPECT_FALSE(memberAnimator->enabled()) << "the member's own animator is switched off";
    EXPECT_EQ(animation->animator.get(), animator);
    EXPECT_EQ(animator->avatar()->name(), "Member1");
    // The playing checks must read the opponent's animator after binding, so raising a flag there
    // is enough to change their answers.
    animator->setBool("attack", true);
    EXPECT_TRUE(animation->isPlayingPunchAnimation());
    animator->setBool("attack", false);
    animator->setBool("impact", true);
    EXPECT_TRUE(animation->isPlayingImpactAnimation());
}

TEST_F(AiAnimationTest, DodgeSetsItsKindAndStaysUntilTheNextAttack) {
    struct Case {
        const char* kind;
        float blend;
    } cases[] = {{"jab", 2.0f}, {"cross", 1.0f}, {"hook_left", 4.0f}, {"hook_Right", 5.0f}, {"Combo_Punch", 5.0f}};
    // With no animator on the human there is no punch to answer, so the first jab is ignored. The
    // same jab works in the table once the human's attack flag is raised.
    humanAnimation->animator = nullptr;
    // The dodge answers only a punch of the human that is under way.
    animation->playerAnimationScript = humanAnimation;
    animation->Block("jab");
    EXPECT_FALSE(animator->getBool("dodge"));
    auto* humanAnimator = human->addComponent<platform::Animator>();
    ASSERT_TRUE(humanAnimator->loadController("Opponent_AnimatorController"));
    humanAnimation->animator = humanAnimator;
    humanAnimator->setBool("attack", true);
    for (const Case& c : cases) {
        // The dodge does not end by itself, so it is lowered here to show that each kind raises it
        // anew.
        animator->setBool("dodge", false);
        animation->Block(c.kind);
        EXPECT_TRUE(animator->getBool("dodge")) << c.kind;
        EXPECT_FLOAT_EQ(animator->getFloat("BlendValue"), c.blend) << c.kind;
    }
    // Starting an attack is what ends the dodge: both flags change within the call, before any
    // frame runs.
    animation->Hit(1);
    EXPECT_FALSE(animator->getBool("dodge"));
    EXPECT_TRUE(animator->getBool("attack"));
}

TEST_F(AiAnimationTest, TheControllerHasEveryParameterTheOpponentIsDrivenBy) {
    const char* bools[] = {"attack", "impact", "GetUp", "dodge", "entry", "death", "postMatch", "idle", "walking",
                           "taunt", "E_Walk", "Climb", "PickUp", "Weapon", "ringEntry", "Pin"};
    const char* floats[] = {"AttackBlend", "ImpactBlend", "GetUpValue", "GetUp_Initial", "DeathValue", "PostMatch",
                            "BlendValue", "Sprint", "Walk", "EnemyWalk", "PinBlend"};
    platform::LogCapture log;
    // Each name is written once and the log must stay free of warnings. Flags are raised and
    // lowered again so that none stays set for the next.
    for (const char* name : bools) {
        animator->setBool(name, true);
        animator->setBool(name, false);
    }
    for (const char* name : floats) animator->setFloat(name, 1.0f);
    animator->setTrigger("JumpBack");
    EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 0);
    EXPECT_FLOAT_EQ(animator->getFloat("Sprint"), 1.0f);
}

TEST_F(AiAnimationTest, ADodgeRaisesTheGuardForItsClip) {
    auto* humanAnimator = human->addComponent<platform::Animator>();
    ASSERT_TRUE(humanAnimator->loadController("Opponent_AnimatorController"));
    humanAnimation->animator = humanAnimator;
    humanAnimator->setBool("attack", true); // the human's punch is under way
    animation->playerAnimationScript = humanAnimation;
    // A long wait keeps the opponent from attacking during the test, since an attack would clear
    // the dodge that the last line expects.
    ai->timeForNextAttack = 1000.0f;
    animation->Block("cross");
    run(0.2f);
    EXPECT_TRUE(ai->isCovered) << "the dodge clip raises the guard";
    // The guard and the dodge flag end separately: the guard falls while the clip plays out, the
    // flag remains set.
    ASSERT_TRUE(runUntil([&] { return !ai->isCovered; }, 2.0f)) << "and lowers it before its end";
    EXPECT_TRUE(animator->getBool("dodge")) << "the dodge pose holds until the next attack";
}

} // namespace

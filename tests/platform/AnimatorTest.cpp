/*
 * Drives the animator through engine steps of 1/60 s, or through direct update() calls where exact
 * times matter, and checks the states, transitions, clip events, parameters, root motion and state
 * behaviours that result. Many tests take a ready fighter from makeFighter(); others build a small
 * controller from inline JSON, so that its numbers stand beside the assertions. The first update
 * of an animator enters its state and spends no time in it, which is why many step counts hold one
 * step more than the time they cover. Behaviours report through static fields and shared journals
 * that outlive a single animator, so tests clear them where older entries would count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "AnimationSupport.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/animation/RootMotionHandler.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;
using namespace animation_support;

namespace {

// Seconds that one engine step covers. The timed checks use it as their upper tolerance, since
// something due between two steps shows at the later one.
constexpr float kFrame = 1.0f / 60.0f;

// Counts exact matches, so "enter death" does not match a longer entry that contains it. The cast
// gives an int to compare with plain literals without a sign or width mismatch.
int countIn(const std::vector<std::string>& list, const std::string& entry) {
    return static_cast<int>(std::count(list.begin(), list.end(), entry));
}

class AnimatorTest : public AnimationFixture {};

// ---------------------------------------------------------------- the attack exchange

struct AttackCase {
    float type;
    // A type between two clips gets a blended length: 10.5 lies halfway from 1 (0.6 s) to 20 (2.4
    // s), so 0.6 + 0.5 * 1.8 = 1.5 s. Type 59 is expected to have the same 2.4 s as type 20.
    float length; // of the blended attack state
};

// Follows one attack from blend-in to the return to idle, then starts a second one on the same
// fighter. The second round matters because the hit is applied once per pass through the state: a
// mark left over from the first pass would swallow the next hit.
TEST_F(AnimatorTest, AttackBlendAppliesThePendingHitPastATenthAndFreesTheLockNearItsEnd) {
    const AttackCase cases[] = {{0.0f, 1.2f}, {1.0f, 0.6f}, {20.0f, 2.4f}, {10.5f, 1.5f}, {59.0f, 2.4f}};
    for (const AttackCase& c : cases) {
        SCOPED_TRACE("attack type " + std::to_string(c.type));
        Animator* animator = makeFighter();
        auto* fighter = animator->getComponent<Fighter>();
        // Enters the default state first, so that the attack is a transition out of idle and not
        // the animator's very first state.
        engine.step();
        fighter->attack(c.type, 10.0f);
        engine.step();
        // Stops the test here if the attack state was not entered, since every timing below is
        // measured from this moment.
        ASSERT_GE(fighter->attackEnteredAt, 0.0);
        EXPECT_NEAR(fighter->stateLength, c.length, 1e-4f);
        // During a transition the source state stays the current one and the target is read as the
        // next one. The attack has already been entered by now although idle is still reported as
        // current.
        EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
        EXPECT_TRUE(animator->getNextAnimatorStateInfo(0).isName("attack"));

        ASSERT_TRUE(stepUntil([&] { return fighter->hitsApplied == 1; }));
        // The first update past a tenth of the state, not later.
        EXPECT_GT(fighter->hitNormalizedTime, 0.1f);
        // One step advances normalised time by kFrame / length, so the first update past 0.1 lies
        // at most that far beyond it. For the 0.6 s attack this is 0.0167 / 0.6 = 0.028, giving a
        // window from 0.1 to about 0.128.
        EXPECT_LE(fighter->hitNormalizedTime, 0.1f + kFrame / c.length + 1e-4f);
        EXPECT_FLOAT_EQ(fighter->opponentLife, 90.0f);
        EXPECT_EQ(fighter->lock, Fighter::Attacking);

        ASSERT_TRUE(stepUntil([&] { return fighter->lock == Fighter::Idle; }));
        const double held = fighter->lockFreedAt - fighter->attackEnteredAt;
        // The lock is due 0.05 s before the end of the state and is freed at the first step that
        // reaches this point. For the 1.2 s attack it is held for 1.15 s to about 1.167 s; the
        // extra 1e-4 absorbs rounding.
        EXPECT_GE(held, c.length - 0.05 - 1e-4);
        EXPECT_LT(held, c.length - 0.05 + kFrame + 1e-4);
        EXPECT_FALSE(fighter->attackFlagWhenFreed);
        AnimatorStateInfo now = animator->getCurrentAnimatorStateInfo(0);
        // The lock comes free while the attack is still playing, so a freed lock does not mean
        // that the state has been left.
        EXPECT_TRUE(now.isName("attack"));
        EXPECT_LT(now.normalizedTime, 1.0f);

        // Back to idle through the 0.1 s transition; the hit was applied once.
        ASSERT_TRUE(stepUntil([&] {
            return animator->getCurrentAnimatorStateInfo(0).isName("idle") && !animator->isInTransition(0);
        }, 8));
        EXPECT_EQ(fighter->hitsApplied, 1);

        // The next attack's hit lands again: leaving the state forgot the hit of the pass.
        fighter->attack(c.type, 5.0f);
        ASSERT_TRUE(stepUntil([&] { return fighter->hitsApplied == 2; }));
        // The life left adds up over both attacks: 90 after the first hit of 10, then 85 after the
        // one of 5. A hit applied twice in a pass would show here as well.
        EXPECT_FLOAT_EQ(fighter->opponentLife, 85.0f);
        EXPECT_EQ(animator->getBehaviour<TestAttackSMB>()->enters, 2);
        destroy(animator->gameObject());
        engine.step();
    }
}

// ---------------------------------------------------------------- triggers and any state

TEST_F(AnimatorTest, TriggerIsConsumedOnceByTheTransitionThatUsesIt) {
    Animator* animator = makeFighter();
    engine.step();
    animator->setTrigger("JumpBack");
    EXPECT_TRUE(animator->getBool("JumpBack"));
    engine.step();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("jumpBack"));
    EXPECT_FALSE(animator->getBool("JumpBack"));
    engine.run(120); // jumpBack (0.8 s) ends in idle, which it does not leave again
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
    EXPECT_EQ(countIn(stateJournal(), "enter jumpBack"), 1);
    EXPECT_EQ(countIn(stateJournal(), "exit jumpBack"), 1);

    // Reset before any update: nothing happens.
    animator->setTrigger("JumpBack");
    animator->resetTrigger("JumpBack");
    // A trigger that survived resetTrigger() would be used by the first of these steps and make a
    // second "enter jumpBack".
    engine.run(5);
    EXPECT_EQ(countIn(stateJournal(), "enter jumpBack"), 1);
}

// All conditions of a transition must hold together, and a trigger among them is used up only when
// the transition is taken. With "ready" false the trigger has to stay pending through all ten
// updates, neither firing nor expiring.
TEST_F(AnimatorTest, TriggerWaitsUntilTheRestOfItsTransitionHolds) {
    auto controller = AnimatorController::fromJson(R"({
        "clips": [{"name": "a", "length": 1}],
        "parameters": [{"name": "go", "type": "trigger"}, {"name": "ready", "type": "bool"}],
        "layers": [{"name": "L", "states": [
            {"name": "wait", "clip": "a", "loop": true, "transitions": [
                {"to": "done", "conditions": [{"parameter": "go", "mode": "If"}, {"parameter": "ready", "mode": "If"}]}]},
            {"name": "done", "clip": "a"}]}]})",
                                                   "inline");
    ASSERT_TRUE(controller);
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controller);
    animator->setTrigger("go");
    engine.run(10);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("wait"));
    EXPECT_TRUE(animator->getBool("go"));
    animator->setBool("ready", true);
    // The transition has neither an exit time nor a duration, so one step is enough to complete it
    // and to clear the trigger.
    engine.step();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("done"));
    EXPECT_FALSE(animator->getBool("go"));
}

// The any-state transition is tested from walk, a state other than the default one, and then with
// its condition left true while death plays. Without the guard against re-entering itself, each
// further update would start death again.
TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateAndDoesNotReenterItself) {
    Animator* animator = makeFighter();
    animator->setFloat("Walk", 1.0f);
    engine.run(30);
    ASSERT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("walk"));
    // Drops the entries for idle and walk, so that the exact comparison below holds just what the
    // death transition causes.
    stateJournal().clear();
    animator->setBool("death", true);
    engine.step();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("death"));
    // The order is part of the rule: the state being left hears its exit before the new one hears
    // its enter.
    EXPECT_EQ(stateJournal(), (std::vector<std::string>{"exit walk", "enter death"}));
    engine.run(60);
    EXPECT_EQ(countIn(stateJournal(), "enter death"), 1); // canTransitionToSelf is false

    // Out of death only when the bool is off and the int above 1.
    animator->setBool("death", false);
    // "Round" is still at its default of 1, which is not above 1, so turning the bool off does not
    // suffice to leave death.
    engine.run(5);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("death"));
    animator->setInteger("Round", 2);
    engine.step();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
}

// ---------------------------------------------------------------- exit times and durations

struct ExitCase {
    float animatorSpeed;
    int framesToExit;       // frames in hitReact before the transition to idle starts
    int transitionFrames;   // frames the 0.1 s transition lasts
};

// Checks both sides of each border: the step before the transition starts and the step that starts
// it, then the step before it ends and the one that ends it. The source state has its exit called
// at the end of the transition, not at its start.
TEST_F(AnimatorTest, ExitTimeStartsTheTransitionAndTheSourceExitsWhenItsDurationIsOver) {
    // hitReact is 0.9 s long with an exit time of 0.9, then 0.1 s to idle.
    const ExitCase cases[] = {{1.0f, 49, 6}, {2.0f, 25, 3}};
    for (const ExitCase& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.animatorSpeed));
        Animator* animator = makeFighter();
        animator->setSpeed(c.animatorSpeed);
        engine.step();
        animator->setBool("impact", true);
        engine.step();
        animator->setBool("impact", false);
        ASSERT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("hitReact"));
        ASSERT_FALSE(animator->isInTransition(0));
        // Stops one step short of the expected start, so that a transition starting too early
        // fails here and one starting too late fails after the next step.
        engine.run(c.framesToExit - 1);
        EXPECT_FALSE(animator->isInTransition(0));
        engine.step();
        EXPECT_TRUE(animator->isInTransition(0));
        EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("hitReact"));
        EXPECT_TRUE(animator->getNextAnimatorStateInfo(0).isName("idle"));
        // The journal is emptied after the transition has begun, so an exit found later belongs to
        // the end of the transition.
        stateJournal().clear();
        engine.run(c.transitionFrames - 1);
        EXPECT_TRUE(animator->isInTransition(0));
        EXPECT_EQ(countIn(stateJournal(), "exit hitReact"), 0);
        engine.step();
        EXPECT_FALSE(animator->isInTransition(0));
        EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
        EXPECT_EQ(countIn(stateJournal(), "exit hitReact"), 1);
        destroy(animator->gameObject());
        engine.step();
    }
}

struct LoopExitCase {
    bool loop;
    // The exit time is 0.5 and the condition turns true at 0.7. A state that does not loop has
    // passed its exit time for good and leaves at the next update. A looping one waits for 0.5 of
    // the next pass, at 1.5, which is 8 updates of 0.1 away.
    int updatesAfterCondition; // updates of 0.1 s from normalised 0.7 until the state is left
};

TEST_F(AnimatorTest, ExitTimeOfALoopingStateIsCheckedOncePerPass) {
    const LoopExitCase cases[] = {{false, 1}, {true, 8}};
    for (const LoopExitCase& c : cases) {
        SCOPED_TRACE(c.loop ? "looping" : "not looping");
        // The two controllers differ in the value of "loop" alone, spliced in between two raw
        // strings, so a difference in the result comes from looping.
        auto controller = AnimatorController::fromJson(std::string(R"({
            "clips": [{"name": "a", "length": 1}],
            "parameters": [{"name": "stop", "type": "bool"}],
            "layers": [{"name": "L", "states": [
                {"name": "spin", "clip": "a", "loop": )") + (c.loop ? "true" : "false") + R"(, "transitions": [
                    {"to": "rest", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "stop", "mode": "If"}]}]},
                {"name": "rest", "clip": "a"}]}]})",
                                                       "inline");
        ASSERT_TRUE(controller);
        auto* animator = GameObject::create("A")->addComponent<Animator>();
        animator->setRuntimeAnimatorController(controller);
        // Enters "spin" without letting time pass, so that the seven updates that follow add up to
        // 0.7 exactly from the start of the state.
        animator->update(0.0f);
        for (int i = 0; i < 7; ++i) animator->update(0.1f);
        EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
        animator->setBool("stop", true);
        int updates = 0;
        // The limit of 30 ends the loop if the state is never left; the count then fails the check
        // below instead of hanging the test.
        while (animator->getCurrentAnimatorStateInfo(0).isName("spin") && updates < 30) {
            animator->update(0.1f);
            ++updates;
        }
        EXPECT_EQ(updates, c.updatesAfterCondition);
        destroy(animator->gameObject());
    }
}

// ---------------------------------------------------------------- clip events

struct EventCase {
    float type;
    // The calls expected over one whole attack, in order, each with its argument already turned
    // into text by the receiver. A float appears with six decimals, as in "Shake 0.250000".
    std::vector<std::string> calls;
};

// Plays a complete attack and compares the full list of calls, so a missing event, a repeated one
// and one from a clip without weight in the blend all fail. The fourth case expects the events of
// both blended clips.
TEST_F(AnimatorTest, ClipEventsReachTheAnimatorsObjectByNameWithTheirArgument) {
    const EventCase cases[] = {
        {0.0f, {"Block cross"}},
        {1.0f, {"punchEffects 3"}},
        {20.0f, {"Shake 0.250000"}},
        {10.5f, {"punchEffects 3", "Shake 0.250000"}}, // both clips of the blend weigh half
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE("attack type " + std::to_string(c.type));
        Animator* animator = makeFighter();
        auto* receiver = animator->getComponent<EventReceiver>();
        engine.step();
        animator->getComponent<Fighter>()->attack(c.type, 1.0f);
        // All three conditions are needed. Idle is still the current state while the attack blends
        // in, and the lock is freed while the attack is still playing, so either of them alone
        // could end the wait before the attack's events have come.
        ASSERT_TRUE(stepUntil([&] { return animator->getCurrentAnimatorStateInfo(0).isName("idle") &&
                                           animator->getComponent<Fighter>()->lock == Fighter::Idle &&
                                           !animator->isInTransition(0); }));
        EXPECT_EQ(receiver->calls, c.calls);
        destroy(animator->gameObject());
        engine.step();
    }
}

// The walk clip lasts 1 s and has its event at 0.5, so an event is due at 0.5, 1.5 and 2.5 of the
// growing normalised time. The last pass is played at double speed, where half a second covers a
// whole pass.
TEST_F(AnimatorTest, LoopingClipFiresItsEventOnEveryPassAtItsSpeed) {
    Animator* animator = makeFighter();
    auto* receiver = animator->getComponent<EventReceiver>();
    animator->setFloat("Walk", 1.0f); // stays in walk
    animator->play("walk", 0, 0.0f);
    // This step enters the state at time 0; counting starts with the next one, so 30 steps land on
    // 0.5.
    engine.step();             // enters walk at 0
    engine.run(30);            // 0.5: the first Step
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Step"});
    engine.run(60);            // 1.5
    // Going from 0.5 to 1.5 must add exactly one call: the event at 0.5 does not fire again, and
    // the one at 1.5 is not held over to the next step.
    EXPECT_EQ(receiver->calls.size(), 2u);
    animator->setFloat("Sprint", 2.0f);
    engine.run(30);            // 2.5 at double speed
    EXPECT_EQ(receiver->calls.size(), 3u);
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->getCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);
}

// The object has an Animator and no component that takes the event, so the call finds nobody.
TEST_F(AnimatorTest, EventWithoutReceiverLogsTheEnginesError) {
    LogCapture log;
    GameObject* go = GameObject::create("Mannequin");
    auto* animator = go->addComponent<Animator>();
    ASSERT_TRUE(animator->loadController("TestFighter"));
    animator->setFloat("Walk", 1.0f);
    animator->play("walk", 0, 0.0f);
    // One step enters walk and 39 advance it to 0.65, past the event at 0.5 but well short of the
    // next at 1.5, so exactly one error is due.
    engine.run(40);
    EXPECT_EQ(log.count("SendMessage Step has no receiver!"), 1);
}

// ---------------------------------------------------------------- parameters

TEST_F(AnimatorTest, UnknownOrMistypedParameterLogsAndChangesNothing) {
    Animator* animator = makeFighter();
    engine.step();
    struct Case {
        std::function<void()> call;
        std::string warning;
    };
    const Case cases[] = {
        {[&] { animator->setFloat("attackBlend", 3.0f); }, "Animator on \"Fighter\": parameter \"attackBlend\" does not exist"},
        {[&] { animator->setBool("Attack", true); }, "Animator on \"Fighter\": parameter \"Attack\" does not exist"},
        {[&] { animator->setBool("AttackBlend", true); }, "Animator on \"Fighter\": parameter \"AttackBlend\" is a float, not a bool"},
        {[&] { animator->setTrigger("attack"); }, "Animator on \"Fighter\": parameter \"attack\" is a bool, not a trigger"},
        {[&] { animator->setInteger("Walk", 1); }, "Animator on \"Fighter\": parameter \"Walk\" is a float, not an int"},
        {[&] { EXPECT_EQ(animator->getFloat("walk"), 0.0f); }, "Animator on \"Fighter\": parameter \"walk\" does not exist"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the line counted is the one this call produced.
        LogCapture log;
        c.call();
        EXPECT_EQ(log.lines().size(), 1u) << c.warning;
        EXPECT_TRUE(log.contains(c.warning)) << c.warning;
        EXPECT_EQ(log.countLevel(LogLevel::Warning), 1);
    }
    EXPECT_EQ(animator->getFloat("AttackBlend"), 0.0f);
    EXPECT_FALSE(animator->getBool("attack"));
    EXPECT_EQ(animator->getFloat("Sprint"), 1.0f); // the controller's default
    EXPECT_EQ(animator->getInteger("Round"), 1);
    // "Walk" at 1 would lead out of idle, as other tests use it. Still being in idle after half a
    // second shows that the refused setInteger() did not reach the parameter.
    engine.run(30);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
}

// Reading a state without a controller gives an empty info: its name is "" and it matches no state
// asked for. Steps on such an animator must simply pass, so the last line needs no assertion.
TEST_F(AnimatorTest, AnimatorWithoutControllerWarnsAndReportsNoState) {
    LogCapture log;
    auto* animator = GameObject::create("Bare")->addComponent<Animator>();
    animator->setBool("attack", true);
    EXPECT_TRUE(log.contains("Animator on \"Bare\" has no controller: cannot set \"attack\""));
    EXPECT_FALSE(animator->getCurrentAnimatorStateInfo(0).isName("idle"));
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).name(), "");
    engine.run(3);
}

// ---------------------------------------------------------------- forcing a state

TEST_F(AnimatorTest, PlayForcesAStateAtTheNextUpdateAndUpdateStepsIt) {
    Animator* animator = makeFighter();
    animator->play("hitReact", 0, 0.5f);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle")); // not before the update
    animator->update(0.0f);
    AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("hitReact"));
    // A state answers to its bare name and to its path, which is the layer's name, a dot and the
    // state's name. play() takes both forms as well.
    EXPECT_TRUE(info.isName("Base Layer.hitReact"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.9f);
    EXPECT_EQ(stateJournal(), std::vector<std::string>{"enter hitReact"}); // the default state never started
    // The state lasts 0.9 s, so 0.09 s add a tenth to the 0.5 it was started at.
    animator->update(0.09f);
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);

    stateJournal().clear();
    animator->play("Base Layer.death");
    animator->update(0.0f);
    EXPECT_EQ(stateJournal(), (std::vector<std::string>{"exit hitReact", "enter death"}));
    animator->update(0.3f);
    animator->play("death"); // already playing: carries on
    animator->update(0.3f);
    // Two updates of 0.3 s give 0.6 s, and 0.2 of normalised time means a 3 s state. Had the
    // second play() restarted it, the value would be 0.1.
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    animator->play("death", -1, 0.0f); // an explicit time restarts it
    animator->update(0.0f);
    // The journal was cleared before death was first played, so the two entries are that start and
    // the explicit restart. A restart calls enter again although the state stays the same.
    EXPECT_EQ(countIn(stateJournal(), "enter death"), 2);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    LogCapture log;
    // A name that is not found logs and leaves no request behind, so the update after it goes on
    // with death.
    animator->play("nowhere");
    EXPECT_TRUE(log.contains("Animator on \"Fighter\": state \"nowhere\" could not be found"));
    animator->update(0.1f);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("death"));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneOnALoopingState) {
    Animator* animator = makeFighter();
    // One step enters the state and 300 steps make 5 s, which is two and a half passes of a 2 s
    // clip. Normalised time keeps the whole passes and is not wrapped back to the range 0 to 1.
    engine.run(1 + 60 * 5); // idle is 2 s long and loops
    AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-3f);
}

// ---------------------------------------------------------------- time scale

TEST_F(AnimatorTest, FrozenAtTimeScaleZeroUnlessOnUnscaledTime) {
    Animator* animator = makeFighter();
    auto* receiver = animator->getComponent<EventReceiver>();
    animator->setFloat("Walk", 1.0f);
    animator->play("walk", 0, 0.0f);
    Animator* menuFigure = makeFighter("MenuFigure");
    menuFigure->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    menuFigure->setFloat("Walk", 1.0f);
    menuFigure->play("walk", 0, 0.0f);
    auto* clips = animator->gameObject()->addComponent<Animation>();
    clips->addClip("block_1", 1.0f, WrapMode::Loop);
    clips->play("block_1");
    engine.run(12); // 0.2 s
    // The values are read here and compared later rather than computed, so the check does not
    // depend on the step that entered the state.
    const float walked = animator->getCurrentAnimatorStateInfo(0).normalizedTime;
    const Vector3 position = animator->transform()->position();
    const float clipTime = clips->clip("block_1")->time();
    const float figure = menuFigure->getCurrentAnimatorStateInfo(0).normalizedTime;

    engine.setTimeScale(0.0f);
    engine.run(60);
    // Exact equality is intended: a time step of 0 must leave the numbers untouched, not merely
    // close.
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).normalizedTime, walked);
    EXPECT_EQ(animator->transform()->position(), position);
    EXPECT_EQ(clips->clip("block_1")->time(), clipTime);
    EXPECT_TRUE(receiver->calls.empty()); // the Step at 0.5 did not fire
    // Sixty unscaled steps are 1 s, one full pass of the walk clip.
    EXPECT_NEAR(menuFigure->getCurrentAnimatorStateInfo(0).normalizedTime, figure + 1.0f, 1e-4f);

    engine.setTimeScale(1.0f);
    engine.run(30);
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, walked + 0.5f, 1e-4f);
    // The pass resumes at about 0.2 and adds 0.5, so it crosses the event at 0.5 once. Were the
    // event lost or sent during the freeze, the list would differ.
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Step"});
}

// Takes the two ways of stopping an animator in turn, first its own switch and then that of its
// object. In both cases it has to resume from the time it had, without starting the state again.
TEST_F(AnimatorTest, DisabledAnimatorKeepsItsState) {
    Animator* animator = makeFighter();
    engine.run(31);
    const float before = animator->getCurrentAnimatorStateInfo(0).normalizedTime;
    animator->setEnabled(false);
    engine.run(30);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).normalizedTime, before);
    // The object is switched off before the animator is switched on again, so the following steps
    // test the inactive object alone.
    animator->gameObject()->setActive(false);
    animator->setEnabled(true);
    engine.run(30);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).normalizedTime, before);
    animator->gameObject()->setActive(true);
    engine.run(30);
    // Half a second of the 2 s idle clip adds 0.25. The 60 steps spent disabled or inactive must
    // not be made up for.
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, before + 0.25f, 1e-4f);
}

// ---------------------------------------------------------------- root motion

class RootTaker : public Behaviour, public RootMotionHandler {
public:
    Vector3 taken{0.0f};
    int calls = 0;
    void OnAnimatorMove(Animator& animator) override {
        ++calls;
        taken += animator.deltaPosition();
    }
};

// Walking covers 1.5 units a second along the direction the object faces. The phases add up on one
// object: walking, walking at double speed, with a taker, with that taker disabled and with root
// motion switched off.
TEST_F(AnimatorTest, RootMotionCarriesTheObjectUnlessABehaviourTakesIt) {
    Animator* animator = makeFighter();
    Transform* t = animator->transform();
    t->setEulerAngles({0.0f, 90.0f, 0.0f}); // facing +x
    animator->setFloat("Walk", 1.0f);
    animator->play("walk", 0, 0.0f);
    engine.step(); // enters walk: no motion yet
    engine.run(60);
    EXPECT_NEAR(t->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t->position().z, 0.0f, 1e-3f);

    animator->setFloat("Sprint", 2.0f);
    engine.run(30);
    // Half a second at double speed covers another 1.5 units, taking x from 1.5 to 3.0.
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);

    auto* taker = animator->gameObject()->addComponent<RootTaker>();
    engine.run(30);
    // While a taker is enabled the animator leaves the transform alone. It calls the taker once
    // per update and offers the same 1.5 units that it would have applied, already turned towards
    // +x.
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    EXPECT_EQ(taker->calls, 30);
    EXPECT_NEAR(taker->taken.x, 1.5f, 1e-3f);

    taker->setEnabled(false);
    engine.run(30);
    // A disabled taker does not count, so the object is moved again, from where it stood: the 1.5
    // units taken earlier are not added afterwards.
    EXPECT_NEAR(t->position().x, 4.5f, 1e-3f);

    animator->setApplyRootMotion(false);
    engine.run(30);
    EXPECT_NEAR(t->position().x, 4.5f, 1e-3f);
}

// Takers that write down their calls; the first one made to may add another taker.
std::vector<std::string>& takerCalls() {
    static std::vector<std::string> calls;
    return calls;
}
class NamedTaker : public Behaviour, public RootMotionHandler {
public:
    std::string label;
    bool addOne = false;
    void OnAnimatorMove(Animator&) override {
        takerCalls().push_back(label);
        // std::exchange clears the flag before the component is added, so one request adds one
        // taker. The new taker has its own flag at false and does not add more.
        if (std::exchange(addOne, false)) gameObject()->addComponent<NamedTaker>()->label = label + "+";
    }
};
// Changes the number of components without changing the takers.
class NotATaker : public Behaviour {};

// The takers of root motion are kept between updates: each change of the object's
// components (a taker added, destroyed, destroyed while another component comes so that
// their number stays, added by a taker in its own call) must show at the next update.
TEST_F(AnimatorTest, RootMotionTakersFollowTheComponentsOfTheObject) {
    Animator* animator = makeFighter();
    GameObject* go = animator->gameObject();
    Transform* t = animator->transform();
    animator->setFloat("Walk", 1.0f);
    animator->play("walk", 0, 0.0f);
    // One step enters walk and ten move it. The check that z grew proves that the object does move
    // without takers, which gives the zero displacement measured later its meaning.
    engine.run(11);
    const float walked = t->position().z;
    ASSERT_GT(walked, 0.0f);

    // Runs one update and returns how far the animator itself moved the object along z. It empties
    // the call list first, so afterwards the list holds that single update.
    auto takeFrame = [&] {
        takerCalls().clear();
        const float before = t->position().z;
        engine.step();
        return t->position().z - before;
    };
    auto* a = go->addComponent<NamedTaker>();
    a->label = "a";
    auto* b = go->addComponent<NamedTaker>();
    b->label = "b";
    EXPECT_EQ(takeFrame(), 0.0f);
    EXPECT_EQ(takerCalls(), (std::vector<std::string>{"a", "b"}));

    // The addition happens while the animator is going through its takers, so growing the
    // component list must neither disturb the calls in progress nor extend them.
    a->addOne = true;
    takeFrame();
    EXPECT_EQ(takerCalls(), (std::vector<std::string>{"a", "b"})) << "added during the calls: from the next update";
    takeFrame();
    EXPECT_EQ(takerCalls(), (std::vector<std::string>{"a", "b", "a+"}));

    destroy(a);
    // Calls recorded during the step right after destroy() are not checked, since takeFrame()
    // clears the list before the step that counts.
    engine.step();
    takeFrame();
    EXPECT_EQ(takerCalls(), (std::vector<std::string>{"b", "a+"}));

    // One taker goes as another component comes: as many components as before.
    destroy(go->getComponents<NamedTaker>().back());
    go->addComponent<NotATaker>();
    engine.step();
    takeFrame();
    EXPECT_EQ(takerCalls(), (std::vector<std::string>{"b"}));

    destroy(b);
    go->addComponent<NotATaker>();
    engine.step();
    EXPECT_GT(takeFrame(), 0.0f) << "no taker left: the animator moves its object";
    EXPECT_TRUE(takerCalls().empty());
}

// ---------------------------------------------------------------- robustness

class ThrowingSMB : public StateMachineBehaviour {
public:
    // Throws at every update of the state, so the number of log lines equals the number of updates
    // the state had.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { throw std::runtime_error("bad frame"); }
};

class SwapControllerSMB : public StateMachineBehaviour {
public:
    static std::shared_ptr<const AnimatorController> replacement;
    // Replaces the controller that owns this very behaviour, from inside its call and in the
    // middle of the state's update. The animator has to get through the rest of that update with
    // the old state already exited.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override {
        if (info.normalizedTime > 0.2f) animator.setRuntimeAnimatorController(replacement);
    }
};
// A static member that is not declared inline needs this definition outside the class; otherwise
// the program does not link.
std::shared_ptr<const AnimatorController> SwapControllerSMB::replacement;

TEST_F(AnimatorTest, ExceptionInAStateBehaviourIsLoggedAndTheAnimatorGoesOn) {
    // The name given here is the one listed under "behaviours" in the JSON, so the type has to be
    // registered before the controller's behaviours are made.
    StateMachineBehaviour::registerType<ThrowingSMB>("ThrowingSMB");
    auto controller = AnimatorController::fromJson(R"({
        "clips": [{"name": "a", "length": 1}],
        "layers": [{"name": "L", "states": [{"name": "s", "clip": "a", "behaviours": ["ThrowingSMB"]}]}]})",
                                                   "inline");
    ASSERT_TRUE(controller);
    LogCapture log;
    auto* animator = GameObject::create("Thrower")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controller);
    engine.run(7);
    // The first of the seven steps enters the state and the other six update it. The time reached,
    // 6 / 60 = 0.1, shows that an exception does not hold the state back.
    EXPECT_EQ(log.count("Exception in Animator on 'Thrower' (ThrowingSMB.OnStateUpdate): bad frame"), 6);
    EXPECT_NEAR(animator->getCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, ControllerReplacedFromItsOwnStateBehaviourTakesOverCleanly) {
    StateMachineBehaviour::registerType<SwapControllerSMB>("SwapControllerSMB");
    auto first = AnimatorController::fromJson(R"({
        "clips": [{"name": "a", "length": 1, "events": [{"function": "Step", "normalizedTime": 0.5}]}],
        "layers": [{"name": "L", "states": [{"name": "old", "clip": "a", "behaviours": ["SwapControllerSMB", "JournalSMB"]}]}]})",
                                              "first");
    SwapControllerSMB::replacement = AnimatorController::fromJson(R"({
        "clips": [{"name": "b", "length": 2}],
        "layers": [{"name": "L", "states": [{"name": "new", "clip": "b", "behaviours": ["JournalSMB"]}]}]})",
                                                                  "second");
    ASSERT_TRUE(first && SwapControllerSMB::replacement);
    auto* animator = GameObject::create("Swapper")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(first);
    // The swap comes once 0.2 s of the old state have passed, a little after the twelfth step. The
    // remaining steps let the new controller enter its own state.
    engine.run(20);
    EXPECT_EQ(animator->runtimeAnimatorController(), SwapControllerSMB::replacement);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("new"));
    // The old state must hear its exit once, although the replacement was asked for from one of
    // its own behaviours.
    EXPECT_EQ(countIn(stateJournal(), "exit old"), 1);
    EXPECT_EQ(countIn(stateJournal(), "enter new"), 1);
    // The static pointer would otherwise keep this controller alive after the test has ended.
    SwapControllerSMB::replacement.reset();
}

// Drops the references of the test and then of the animator while an info is still held. The info
// must therefore keep what it needs to answer isName() itself.
TEST_F(AnimatorTest, StateInfoOutlivesTheControllerItCameFrom) {
    auto controller = AnimatorController::fromJson(R"({
        "clips": [{"name": "a", "length": 1}],
        "layers": [{"name": "L", "states": [{"name": "kept", "clip": "a"}]}]})",
                                                   "inline");
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controller);
    controller.reset();
    AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    animator->setRuntimeAnimatorController(nullptr);
    EXPECT_TRUE(info.isName("kept"));
    EXPECT_EQ(animator->layerCount(), 0);
}

// ---------------------------------------------------------------- kept state answers

// In the middle of its state's update it changes the blend and sends the animator back to
// its default state (whose exit calls the state's behaviours again, from inside this call);
// the info it was handed must stay as it was.
class RebindingSMB : public StateMachineBehaviour {
public:
    static inline bool armed = false;
    static inline float lengthBefore = 0.0f;
    static inline float lengthAfter = 0.0f;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override {
        // The flag is cleared before rebind() runs. If the state were updated again from inside,
        // the call would return here instead of rebinding without end.
        if (!std::exchange(armed, false)) return;
        lengthBefore = info.length;
        animator.setFloat("Mix", 1.0f);
        animator.rebind();
        lengthAfter = info.length;
    }
};
class ExitRecorderSMB : public StateMachineBehaviour {
public:
    static inline std::vector<float> exitLengths;
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { exitLengths.push_back(info.length); }
};
// On its state's exit it puts another controller in place, once: the state, its behaviours
// and the info stay readable to the end of the call.
class SwapOnExitSMB : public StateMachineBehaviour {
public:
    static inline std::shared_ptr<const AnimatorController> next;
    static inline std::string nameAfter;
    int marker = 7;
    static inline int seenMarker = 0;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int) override {
        // Takes the controller out of the static before using it, so an exit called during the
        // swap finds nothing to put in place. The local pointer holds the controller to the end of
        // the block.
        if (auto c = std::exchange(next, nullptr)) {
            animator.setRuntimeAnimatorController(c);
            nameAfter = info.name();
            // Reads a member of this object after the controller it belongs to has been replaced,
            // so the value comes out right only if the behaviour outlives the swap.
            seenMarker = marker;
        }
    }
};

// Two nested cases on one animator: rebind() from a state's update, then a controller replaced
// from a state's exit while another replacement is under way.
TEST_F(AnimatorTest, CallsFromInsideACallSeeTheirOwnInfoAndLeaveTheOuterOneAsItWas) {
    StateMachineBehaviour::registerType<RebindingSMB>("RebindingSMB");
    StateMachineBehaviour::registerType<ExitRecorderSMB>("ExitRecorderSMB");
    StateMachineBehaviour::registerType<SwapOnExitSMB>("SwapOnExitSMB");
    auto controller = AnimatorController::fromJson(R"({
        "clips": [{"name": "a", "length": 1}, {"name": "b", "length": 3}],
        "parameters": [{"name": "Mix", "type": "float"}],
        "layers": [{"name": "L", "states": [{"name": "s", "loop": true, "behaviours": ["RebindingSMB", "ExitRecorderSMB"],
            "blend": {"parameter": "Mix", "motions": [{"clip": "a", "threshold": 0}, {"clip": "b", "threshold": 1}]}}]}]})",
                                                   "inline");
    ASSERT_TRUE(controller);
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controller);
    animator->update(0.0f);
    animator->update(0.1f);
    // Empties the static list, so that exactly one exit, the one caused by rebind(), is compared
    // below.
    ExitRecorderSMB::exitLengths.clear();
    RebindingSMB::armed = true;
    // Within this update "Mix" goes from 0 to 1 and the state from 1 s to 3 s. The outer info
    // keeps 1 s, while the exit called by rebind() gets a new info with 3 s.
    animator->update(0.1f);
    EXPECT_FLOAT_EQ(RebindingSMB::lengthBefore, 1.0f);
    EXPECT_FLOAT_EQ(RebindingSMB::lengthAfter, 1.0f) << "the outer call's info changed under it";
    EXPECT_EQ(ExitRecorderSMB::exitLengths, (std::vector<float>{3.0f})) << "the exit inside tells the state as it is then";
    animator->update(0.1f);
    // The length is still that of "Mix" at 1, so rebind() restarted the state without putting the
    // parameter back to its default.
    EXPECT_FLOAT_EQ(animator->getCurrentAnimatorStateInfo(0).length, 3.0f);

    // Outside an update: the exit's behaviour replaces the controller being put in place.
    auto swapping = AnimatorController::fromJson(R"({"clips": [{"name": "a", "length": 1}],
        "layers": [{"name": "L", "states": [{"name": "old", "clip": "a", "behaviours": ["SwapOnExitSMB"]}]}]})",
                                                 "swapping");
    SwapOnExitSMB::next = AnimatorController::fromJson(R"({"clips": [{"name": "a", "length": 2}],
        "layers": [{"name": "L", "states": [{"name": "last", "clip": "a"}]}]})",
                                                         "last");
    ASSERT_TRUE(swapping && SwapOnExitSMB::next);
    animator->setRuntimeAnimatorController(swapping);
    animator->update(0.1f);
    // Leaving "old" runs its exit behaviour, which sets "last" from inside this call. Then the
    // outer call finishes and its own controller is the one that remains.
    animator->setRuntimeAnimatorController(controller);
    EXPECT_EQ(SwapOnExitSMB::nameAfter, "old");
    EXPECT_EQ(SwapOnExitSMB::seenMarker, 7);
    EXPECT_EQ(animator->runtimeAnimatorController(), controller) << "the outer replacement comes last";
    animator->update(0.0f);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("s"));
}

// The transitions found not to hold are not tested again until a parameter changes: each
// way of changing one, between updates of a state that rested long enough to be kept, must
// be seen at the next update.
TEST_F(AnimatorTest, TransitionsKeptAsNotHoldingFollowEveryParameterChange) {
    auto controller = AnimatorController::fromJson(R"({
        "clips": [{"name": "a", "length": 1}],
        "parameters": [{"name": "f", "type": "float"}, {"name": "i", "type": "int"}, {"name": "b", "type": "bool"},
                       {"name": "on", "type": "bool", "default": true}, {"name": "t", "type": "trigger"},
                       {"name": "g", "type": "float"}],
        "layers": [{"name": "L", "states": [
            {"name": "rest", "clip": "a", "loop": true, "transitions": [
                {"to": "float", "conditions": [{"parameter": "f", "mode": "Greater", "threshold": 0.5}]},
                {"to": "int", "conditions": [{"parameter": "i", "mode": "Equals", "threshold": 3}]},
                {"to": "bool", "conditions": [{"parameter": "b", "mode": "If"}]},
                {"to": "off", "conditions": [{"parameter": "on", "mode": "IfNot"}]},
                {"to": "trigger", "conditions": [{"parameter": "t", "mode": "If"}, {"parameter": "g", "mode": "Less", "threshold": 5}]}]},
            {"name": "float"}, {"name": "int"}, {"name": "bool"}, {"name": "off"}, {"name": "trigger"}, {"name": "any"}],
            "anyStateTransitions": [{"to": "any", "conditions": [{"parameter": "i", "mode": "Equals", "threshold": 7}],
                                     "canTransitionToSelf": false}]}]})",
                                                   "inline");
    ASSERT_TRUE(controller);
    struct Case {
        const char* what;
        std::function<void(Animator&)> change;
        const char* then;
    };
    // In the held-back case "g" at 6 fails the "Less 5" condition, so the update inside the change
    // leaves the trigger pending, and setting "g" to 4 lets it through. The two cases that end in
    // "rest" change a parameter and undo it before the update, so a new test must still find
    // nothing that holds.
    const Case cases[] = {
        {"a float", [](Animator& a) { a.setFloat("f", 0.75f); }, "float"},
        {"an int", [](Animator& a) { a.setInteger("i", 3); }, "int"},
        {"an int for any state", [](Animator& a) { a.setInteger("i", 7); }, "any"},
        {"a bool on", [](Animator& a) { a.setBool("b", true); }, "bool"},
        {"a bool off", [](Animator& a) { a.setBool("on", false); }, "off"},
        {"a trigger", [](Animator& a) { a.setTrigger("t"); }, "trigger"},
        {"a trigger held back by a float",
         [](Animator& a) { a.setTrigger("t"); a.setFloat("g", 6.0f); a.update(0.1f); a.setFloat("g", 4.0f); }, "trigger"},
        {"set and set back", [](Animator& a) { a.setBool("b", true); a.setBool("b", false); }, "rest"},
        {"a trigger set and reset", [](Animator& a) { a.setTrigger("t"); a.resetTrigger("t"); }, "rest"},
        {"sent back by rebind", [](Animator& a) { a.rebind(); a.update(0.1f); a.setBool("b", true); }, "bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* animator = GameObject::create("A")->addComponent<Animator>();
        animator->setRuntimeAnimatorController(controller);
        for (int frame = 0; frame < 6; ++frame) {
            // The values 0, 1 and 2 change a float that a transition reads without making any
            // transition hold. The first three updates thus test again, and the last three have no
            // change and can rely on the kept result.
            if (frame < 3) animator->setFloat("g", static_cast<float>(frame)); // tested anew, then kept
            animator->update(0.1f);
        }
        ASSERT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("rest"));
        c.change(*animator);
        animator->update(0.1f);
        EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName(c.then))
            << animator->getCurrentAnimatorStateInfo(0).name();
        destroy(animator->gameObject());
    }

    // A controller put in its place is tested with its own parameters: the same names, but
    // "f" starts above the threshold.
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controller);
    for (int frame = 0; frame < 4; ++frame) animator->update(0.1f);
    ASSERT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("rest"));
    std::string text = R"({"clips": [{"name": "a", "length": 1}],
        "parameters": [{"name": "f", "type": "float", "default": 1}],
        "layers": [{"name": "L", "states": [
            {"name": "rest", "clip": "a", "loop": true, "transitions": [
                {"to": "float", "conditions": [{"parameter": "f", "mode": "Greater", "threshold": 0.5}]}]},
            {"name": "float"}]}]})";
    animator->setRuntimeAnimatorController(AnimatorController::fromJson(text, "inline"));
    // One update enters "rest" and takes its transition at once, because "f" is 1 by default. A
    // result kept from the first controller, where "f" was 0, would hold the animator in "rest".
    animator->update(0.1f);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("float"));
}

// The first of the probed state's behaviours sets "Mix" once when asked to; the second
// keeps a copy of every info it is handed.
class MixSetterSMB : public StateMachineBehaviour {
public:
    // Put back to -1 when used, so a value is set during one update only. A value of 0 is a real
    // request, which is why "nothing" has to be negative.
    static inline float next = -1.0f; // below 0: nothing to set
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override {
        if (next >= 0.0f) animator.setFloat("Mix", std::exchange(next, -1.0f));
    }
};
class InfoRecorderSMB : public StateMachineBehaviour {
public:
    static inline std::vector<AnimatorStateInfo> seen;
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { seen.push_back(info); }
};

// A state's length and speed are worked out once and kept until a float parameter changes:
// every read, every advance and every behaviour must see them follow each change (set
// between reads, set again to the same value, set by a behaviour in the middle of the
// state's calls, a negative zero speed) and the controller that replaces the first.
TEST_F(AnimatorTest, StateLengthAndSpeedFollowTheFloatParametersAndTheController) {
    StateMachineBehaviour::registerType<MixSetterSMB>("MixSetterSMB");
    StateMachineBehaviour::registerType<InfoRecorderSMB>("InfoRecorderSMB");
    auto controllerWith = [](float lengthA, float lengthB) {
        return AnimatorController::fromJson(
            R"({"clips": [{"name": "a", "length": )" + std::to_string(lengthA) + R"(}, {"name": "b", "length": )" +
                std::to_string(lengthB) + R"(}],
            "parameters": [{"name": "Mix", "type": "float"}, {"name": "Pace", "type": "float", "default": 1}],
            "layers": [{"name": "L", "states": [{"name": "blend", "loop": true, "speedParameter": "Pace",
                "blend": {"parameter": "Mix", "motions": [{"clip": "a", "threshold": 0}, {"clip": "b", "threshold": 1}]},
                "behaviours": ["MixSetterSMB", "InfoRecorderSMB"]}]}]})",
            "inline");
    };
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controllerWith(1.0f, 3.0f));
    animator->update(0.0f); // enters the state

    struct Step {
        const char* what;
        float mix;        // set before the update; below 0: left as it is
        float pace;       // the same for "Pace"
        float behaviourMix; // set by the first behaviour during the update; below 0: none
        float readLength; // read before the update
        float seenLength; // handed to the behaviours in the update
        float lengthAfter; // read after the update
    };
    // The length is 1 + 2 * mix, so 0.5 gives 2 s and 0.25 gives 1.5 s; it does not shrink with
    // the speed, which is told separately. In the fourth row the first behaviour sets "Mix" to 0,
    // yet the second still gets 3 s, as the info is settled before the calls, and the read
    // afterwards gives 1 s.
    const Step steps[] = {
        {"mix half", 0.5f, -1.0f, -1.0f, 2.0f, 2.0f, 2.0f},
        {"the same again, faster", 0.5f, 2.0f, -1.0f, 2.0f, 2.0f, 2.0f},
        {"mix whole", 1.0f, -1.0f, -1.0f, 3.0f, 3.0f, 3.0f},
        {"set by the first behaviour", -1.0f, -1.0f, 0.0f, 3.0f, 3.0f, 1.0f},
        {"after the behaviour's change", -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 1.0f},
        {"a quarter", 0.25f, -1.0f, -1.0f, 1.5f, 1.5f, 1.5f},
    };
    const float dt = 0.3f;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.mix >= 0.0f) animator->setFloat("Mix", step.mix);
        if (step.pace >= 0.0f) animator->setFloat("Pace", step.pace);
        // Set for every row, also to a negative value, so that no request is left over from the
        // row before.
        MixSetterSMB::next = step.behaviourMix;
        const AnimatorStateInfo before = animator->getCurrentAnimatorStateInfo(0);
        EXPECT_FLOAT_EQ(before.length, step.readLength);
        EXPECT_FLOAT_EQ(before.speedMultiplier, animator->getFloat("Pace"));
        InfoRecorderSMB::seen.clear();
        animator->update(dt);
        ASSERT_EQ(InfoRecorderSMB::seen.size(), 1u);
        const AnimatorStateInfo& seen = InfoRecorderSMB::seen[0];
        EXPECT_FLOAT_EQ(seen.length, step.seenLength);
        EXPECT_FLOAT_EQ(seen.speedMultiplier, before.speedMultiplier);
        // The advance uses the length and speed in force before the update. In the second row it
        // is 0.3 * 2 / 2 = 0.3, in the fourth 0.3 * 2 / 3 = 0.2, although the length changes
        // during that update.
        EXPECT_NEAR(seen.normalizedTime, before.normalizedTime + dt * before.speedMultiplier / step.readLength, 1e-5f);
        const AnimatorStateInfo after = animator->getCurrentAnimatorStateInfo(0);
        EXPECT_FLOAT_EQ(after.length, step.lengthAfter);
        EXPECT_FLOAT_EQ(after.normalizedTime, seen.normalizedTime);
    }

    // A speed of negative zero is told as it was set, and holds the state still.
    animator->setFloat("Pace", -0.0f);
    const float still = animator->getCurrentAnimatorStateInfo(0).normalizedTime;
    animator->update(dt);
    // Negative zero compares equal to zero, so only the sign bit shows whether the value came
    // through as it was set.
    EXPECT_TRUE(std::signbit(animator->getCurrentAnimatorStateInfo(0).speedMultiplier));
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).normalizedTime, still);

    // Another controller with the same names: its own lengths, and its own default speed.
    animator->setRuntimeAnimatorController(controllerWith(2.0f, 4.0f));
    animator->setFloat("Mix", 0.5f);
    // The state has not been entered yet, but the info already describes the default state of the
    // new controller: (2 + 4) / 2 = 3 s.
    EXPECT_FLOAT_EQ(animator->getCurrentAnimatorStateInfo(0).length, 3.0f);
    animator->update(0.0f);
    InfoRecorderSMB::seen.clear();
    animator->update(dt);
    ASSERT_EQ(InfoRecorderSMB::seen.size(), 1u);
    EXPECT_FLOAT_EQ(InfoRecorderSMB::seen[0].length, 3.0f);
    // "Pace" is back at its default of 1; the negative zero set on the first controller is not
    // carried over.
    EXPECT_FLOAT_EQ(InfoRecorderSMB::seen[0].speedMultiplier, 1.0f);
    EXPECT_NEAR(InfoRecorderSMB::seen[0].normalizedTime, dt / 3.0f, 1e-6f);
    // The copied infos sit in a static list and would otherwise last beyond this test.
    InfoRecorderSMB::seen.clear();
}

} // namespace

namespace {

// Names are resolved once and kept: the kept answer must always be the controller's own,
// whatever string the name comes in, however many names share the table, and after the
// controller is replaced by one that orders the same names otherwise.
TEST(AnimatorNames, KeptAnswersFollowTheTextAndTheController) {
    Log::setEcho(false);
    Engine engine;
    // The first state goes on to the second once "param3" is over 1.
    auto controllerWith = [](const std::vector<std::string>& names, const std::vector<std::string>& states) {
        std::string text = R"({"clips": [], "parameters": [)";
        for (std::size_t i = 0; i < names.size(); ++i) {
            text += (i ? "," : "") + std::string(R"({"name": ")") + names[i] + R"(", "type": "float", "default": 0})";
        }
        text += R"(], "layers": [{"name": "Base Layer", "states": [)";
        for (std::size_t i = 0; i < states.size(); ++i) {
            text += (i ? "," : "") + std::string(R"({"name": ")") + states[i] + "\"";
            if (i == 0) {
                text += R"(, "transitions": [{"to": ")" + states[1] +
                        R"(", "conditions": [{"parameter": "param3", "mode": "Greater", "threshold": 1}]}])";
            }
            text += "}";
        }
        text += "]}]}";
        auto c = AnimatorController::fromJson(text, "names test");
        // An EXPECT is used because gtest's ASSERT macros return without a value, which a lambda
        // that returns the controller does not allow.
        EXPECT_TRUE(c);
        return c;
    };
    std::vector<std::string> names;
    for (int i = 0; i < 80; ++i) names.push_back("param" + std::to_string(i));
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controllerWith(names, {"idle", "walk", "punch"}));
    // The second round asks for names that were resolved in the first. Each value equals the
    // number in its name, so an answer meant for another parameter shows at once, and reading
    // downwards varies the order against the writes.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 80; ++i) animator->setFloat(names[static_cast<std::size_t>(i)], static_cast<float>(i));
        for (int i = 79; i >= 0; --i) {
            const std::string fresh = "param" + std::to_string(i); // another string, the same text
            EXPECT_EQ(animator->getFloat(fresh), static_cast<float>(i)) << fresh;
        }
    }
    LogCapture log;
    // Asked for twice on purpose: a failed lookup must not be kept in a way that silences the
    // second warning.
    EXPECT_EQ(animator->getFloat("param80"), 0.0f);
    EXPECT_EQ(animator->getFloat("param80"), 0.0f);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const LogLine& l) { return l.text.find("\"param80\" does not exist") != std::string::npos; }),
              2)
        << "an unknown name is told every time";

    // Forces each state twice, once through a C string with layer 0 and once through a new
    // std::string with layer -1. Both must find the same state.
    auto playEach = [&](std::initializer_list<const char*> states) {
        for (const char* state : states) {
            animator->play(state, 0, 0.0f);
            animator->update(0.0f);
            EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName(state)) << state;
            animator->play(std::string(state), -1, 0.0f);
            animator->update(0.0f);
            EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName(state)) << state;
        }
    };
    // The loops above left "param3" at 3, which would open the transition out of the first state
    // at the next update.
    animator->setFloat("param3", 0.0f);
    playEach({"walk", "punch"});

    // The same names in the reverse order, and the states otherwise: nothing kept from before.
    std::vector<std::string> reversed(names.rbegin(), names.rend());
    animator->setRuntimeAnimatorController(controllerWith(reversed, {"punch", "idle", "walk"}));
    animator->update(0.0f);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("punch"));
    animator->setFloat("param3", 3.0f);
    animator->update(0.1f);
    // The value 3 is above the threshold of 1, so "punch", now the first state, goes on to "idle",
    // now the second. The setter and the condition must agree on which parameter is meant.
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("idle")) << "the condition reads what was set";
    EXPECT_EQ(animator->getFloat("param3"), 3.0f);
    // Still at its default: the value set for "param3" did not land on the parameter that now has
    // its old position.
    EXPECT_EQ(animator->getFloat("param76"), 0.0f);
    // "punch" now carries the transition, so with "param3" above 1 it would be left again in the
    // same update that enters it, and playEach() would fail.
    animator->setFloat("param3", 0.0f);
    playEach({"walk", "punch", "idle"});
}

} // namespace

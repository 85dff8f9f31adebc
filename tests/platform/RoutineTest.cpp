/*
 * Drives routines through a live engine step by step and checks how they wait, resume, stop and
 * fail. Runner's routines write a note between waits, Recorder puts it in the shared journal with
 * its label in front, and the tests compare that journal with the steps taken. The journal is
 * static and outlives a test, so the fixture empties it before building the runner and again after
 * the first step. Step counts rest on a frame of about 1/60 s: 1 s takes around 60 steps, 0.2 s
 * around 12.
 */
#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

using namespace platform;
using testing_support::journal;
using testing_support::Recorder;

namespace {

class Runner : public Recorder {
public:
    bool flag = false;

    Routine waits() {
        note("begin");
        co_await waitSeconds(1.0f);
        note("after 1s");
        co_await nextFrame();
        note("next frame");
        co_await waitUntil([this] { return flag; });
        note("flag");
        co_await waitRealtime(0.5f);
        note("after real 0.5s");
        co_await endOfFrame();
        note("end of frame");
        co_await fixedStep();
        note("fixed step");
    }

    Routine child() {
        note("child begin");
        co_await waitSeconds(0.2f);
        note("child end");
    }
    Routine parent() {
        note("parent begin");
        // The child runs up to its own first wait inside this await, so both begin notes are there
        // before startRoutine returns.
        co_await child();
        note("parent end");
    }

    Routine forever() {
        for (;;) {
            co_await nextFrame();
            note("tick");
        }
    }

    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("routine failed");
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        Log::setEcho(false);
        runner = GameObject::create("Runner")->addComponent<Runner>();
        // One step gets the lifecycle calls over with; the clear after it leaves the tests a
        // journal of routine notes alone.
        engine.step();
        journal().clear();
    }
    void TearDown() override { Log::setEcho(true); }
    Engine engine;
    Runner* runner = nullptr;
};

TEST_F(Routines, EveryKindOfWait) {
    RoutineHandle h = runner->startRoutine(runner->waits());
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:begin"})); // ran at once up to the first wait
    engine.setTimeScale(0.0f);
    engine.run(120);
    EXPECT_EQ(journal().size(), 1u); // scaled seconds frozen
    engine.setTimeScale(1.0f);
    engine.run(58);
    EXPECT_EQ(journal().size(), 1u);
    // Stops at the step that adds the note. A fixed count could run on into the next wait and hide
    // which step ended which.
    for (int i = 0; i < 4 && journal().size() == 1u; ++i) engine.step();
    EXPECT_EQ(journal().back(), "R:after 1s");
    engine.step();
    EXPECT_EQ(journal().back(), "R:next frame");
    engine.run(5);
    EXPECT_EQ(journal().back(), "R:next frame");
    runner->flag = true;
    engine.step();
    EXPECT_EQ(journal().back(), "R:flag");
    engine.setTimeScale(0.0f); // real time goes on at scale 0
    // Half a real second is about 30 steps. The end-of-frame wait passes too, but the fixed step
    // does not come while the scale is 0.
    engine.run(31);
    EXPECT_EQ(journal().back(), "R:end of frame");
    engine.setTimeScale(1.0f);
    engine.run(2);
    EXPECT_EQ(journal().back(), "R:fixed step");
    EXPECT_FALSE(h.running());
}

TEST_F(Routines, WaitingForAnotherRoutine) {
    RoutineHandle h = runner->startRoutine(runner->parent());
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:parent begin", "R:child begin"}));
    engine.run(13);
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:parent begin", "R:child begin", "R:child end", "R:parent end"}));
    EXPECT_FALSE(h.running());
}

TEST_F(Routines, StoppedByDeactivationAndDestroyButNotByDisabling) {
    runner->startRoutine(runner->forever());
    engine.run(2);
    EXPECT_EQ(journal().size(), 2u);
    runner->setEnabled(false);
    engine.run(2);
    // Two ticks before disabling and two after: a disabled behaviour keeps its routines.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "R:tick"), 4);
    runner->setEnabled(true);
    runner->gameObject()->setActive(false);
    engine.run(3);
    runner->gameObject()->setActive(true);
    engine.run(3);
    // Still 4: deactivation ended the routine, and activating the object again does not resume it.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "R:tick"), 4);

    runner->startRoutine(runner->forever());
    destroy(runner->gameObject());
    engine.run(3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "R:tick"), 5); // the frame it was destroyed in
}

TEST_F(Routines, StopRoutineAndStopAll) {
    RoutineHandle a = runner->startRoutine(runner->forever());
    RoutineHandle b = runner->startRoutine(runner->forever());
    engine.step();
    runner->stopRoutine(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    engine.step();
    // Two ticks from the step with both routines, one from the step with b alone.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "R:tick"), 3);
    runner->stopAllRoutines();
    EXPECT_FALSE(b.running());
    engine.run(3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "R:tick"), 3);
}

TEST_F(Routines, RefusedOnAnInactiveObject) {
    LogCapture cap;
    runner->gameObject()->setActive(false);
    // Deactivating writes OnDisable, which would spoil the check for an empty journal.
    journal().clear();
    RoutineHandle h = runner->startRoutine(runner->waits());
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(cap.containsPart("is inactive"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    LogCapture cap;
    RoutineHandle h = runner->startRoutine(runner->failing());
    // The first step resumes the routine into its throw; the second shows that the engine carries
    // on afterwards.
    engine.run(2);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(cap.containsPart("routine failed"));
}

} // namespace

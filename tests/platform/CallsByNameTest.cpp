/*
 * Exercises delivery of calls to behaviours by method name, at once or after a delay, and the
 * raising of an event held in a static. Most tests attach recorders that write "label:Method"
 * lines into one shared journal, step the engine, and compare the whole journal, so order and
 * missing calls are checked together. The journal is emptied after setup, since lifecycle
 * callbacks such as OnDisable are written there too. Delays are counted in frames of 1/60 s. The
 * event tests count calls on their own listeners instead and clear the static event first, because
 * it outlives a single test.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Recorder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

using namespace platform;
using testing_support::journal;
using testing_support::Recorder;

namespace {

using CallsByName = testing_support::JournalTest;

TEST_F(CallsByName, MessageReachesEveryComponentWithTheMethodDisabledOnesIncluded) {
    GameObject* go = GameObject::create("Wrestler");
    go->addComponent<Recorder>()->label = "a";
    auto* b = go->addComponent<Recorder>();
    b->label = "b";
    b->setEnabled(false);
    journal().clear();
    go->sendMessage("Ping");
    go->sendMessage("Count", 3);
    // Each message reaches both components, in the order they were added, before the next message
    // is sent.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:Ping", "b:Ping", "a:Count 3", "b:Count 3"}));
}

TEST_F(CallsByName, ParameterlessMethodAlsoTakesAMessageWithArgument) {
    GameObject* go = GameObject::create("W");
    go->addComponent<Recorder>();
    journal().clear();
    go->sendMessage("Ping", std::string("ignored"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Ping"}));
}

TEST_F(CallsByName, InactiveObjectGetsNothingAndMissingReceiverLogsOnce) {
    LogCapture cap;
    GameObject* go = GameObject::create("W");
    go->addComponent<Recorder>();
    go->setActive(false);
    journal().clear();
    go->sendMessage("Ping");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 0);
    go->setActive(true);
    go->sendMessage("NoSuchMethod");
    // The capture is cumulative, so a count still at 1 after the second send below shows that
    // DontRequireReceiver logged nothing.
    EXPECT_EQ(cap.count("SendMessage NoSuchMethod has no receiver!"), 1);
    go->sendMessage("NoSuchMethod", {}, MessageOptions::DontRequireReceiver);
    EXPECT_EQ(cap.count("SendMessage NoSuchMethod has no receiver!"), 1);
}

TEST_F(CallsByName, ArgumentOfTheWrongKindIsLoggedNotCalled) {
    LogCapture cap;
    GameObject* go = GameObject::create("W");
    go->addComponent<Recorder>();
    journal().clear();
    // Two ways to miss the int parameter, a string and no argument at all; each logs one error and
    // neither reaches Count.
    go->sendMessage("Count", std::string("three"));
    go->sendMessage("Count");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 2);
}

TEST_F(CallsByName, InvokeRunsAfterTheDelayInScaledTimeAndFreezesAtScaleZero) {
    auto* r = GameObject::create("W")->addComponent<Recorder>();
    engine.step();
    journal().clear();
    r->invoke("Ping", 0.5f);
    EXPECT_TRUE(r->isInvoking("Ping"));
    engine.run(29); // 0.483 s
    EXPECT_TRUE(journal().empty());
    engine.setTimeScale(0.0f);
    engine.run(120);
    EXPECT_TRUE(journal().empty());
    engine.setTimeScale(1.0f);
    // The 120 frames at scale zero added nothing, so 29 + 2 frames make 31/60 = 0.517 s, just past
    // the 0.5 s delay.
    engine.run(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Ping"}));
    EXPECT_FALSE(r->isInvoking("Ping"));
}

TEST_F(CallsByName, ZeroDelayRunsInTheNextFrame) {
    auto* r = GameObject::create("W")->addComponent<Recorder>();
    engine.step();
    journal().clear();
    r->invoke("Ping", 0.0f);
    EXPECT_TRUE(journal().empty());
    engine.step();
    EXPECT_EQ(journal().size(), 1u);
}

// Makes a delayed call from its own Update when armed, and notes the frames its call runs in.
class FrameMarker : public Behaviour {
public:
    bool armed = false;
    int madeIn = -1;
    std::vector<int> ranIn;
    void Update() override {
        if (!armed) return;
        armed = false;
        madeIn = Time::frameCount();
        invoke("Mark", 0.0f);
    }
    void Mark() { ranIn.push_back(Time::frameCount()); }
    // Lookup by name goes through this table, so "Mark" has to be listed here for the invoke in
    // Update to find it. The static local is built once and shared by all instances.
    const MethodTable& methods() const override {
        static const auto table = MethodTable::of<FrameMarker>({{"Mark", &FrameMarker::Mark}});
        return table;
    }
};

// The delayed calls run after Update in the same frame; one made in Update with no delay
// still waits for the next frame.
TEST_F(CallsByName, ZeroDelayMadeInsideUpdateRunsInTheNextFrameNotTheSame) {
    auto* marker = GameObject::create("W")->addComponent<FrameMarker>();
    engine.step();
    marker->armed = true;
    engine.step();
    // Guards the next check: an empty ranIn means nothing unless Update really made the call.
    ASSERT_GT(marker->madeIn, 0);
    EXPECT_TRUE(marker->ranIn.empty()) << "ran in the frame that made it";
    // Two frames rather than one, so that a call wrongly run twice would show up as a second
    // entry.
    engine.step();
    engine.step();
    EXPECT_EQ(marker->ranIn, (std::vector<int>{marker->madeIn + 1}));
}

TEST_F(CallsByName, RepeatingCallsCancelAndSeveralUnderOneName) {
    auto* r = GameObject::create("W")->addComponent<Recorder>();
    engine.step();
    journal().clear();
    r->invokeRepeating("Ping", 0.5f, 0.5f);
    engine.run(61); // just past 1.0 s: two calls
    EXPECT_EQ(journal().size(), 2u);
    // Together with the repeating call three are now pending under one name, and a single cancel
    // must drop them all.
    r->invoke("Ping", 10.0f);
    r->invoke("Ping", 20.0f);
    r->cancelInvoke("Ping");
    EXPECT_FALSE(r->isInvoking("Ping"));
    EXPECT_FALSE(r->isInvoking());
    // 25 s outlasts both the 10 s and the 20 s delay, so a call that survived the cancel would be
    // journalled.
    engine.run(60 * 25);
    EXPECT_EQ(journal().size(), 2u);
}

TEST_F(CallsByName, InvokeKeepsRunningWhileDisabledOrInactiveAndDiesWithTheBehaviour) {
    auto* r = GameObject::create("W")->addComponent<Recorder>();
    engine.step();
    journal().clear();
    r->invoke("Ping", 0.1f);
    r->setEnabled(false);
    r->gameObject()->setActive(false);
    engine.run(10);
    // OnDisable appears once: deactivating the object of an already disabled behaviour does not
    // report it again. The call due after 0.1 s (6 frames) still ran.
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:OnDisable", "R:Ping"}));
    r->invoke("Ping", 0.1f);
    destroy(r->gameObject());
    engine.run(10);
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:OnDisable", "R:Ping", "R:OnDestroy"}));
}

TEST_F(CallsByName, InvokeOfAnUnknownMethodLogs) {
    LogCapture cap;
    auto* r = GameObject::create("W")->addComponent<Recorder>();
    r->invoke("Nope", 0.0f);
    // The log is checked after two frames, so the test does not depend on whether the name is
    // looked up at the invoke or when the call falls due.
    engine.run(2);
    EXPECT_TRUE(cap.containsPart("Recorder.Nope couldn't be called"));
}

// A dialog's static confirm event and two screens listening to it.
struct Dialog {
    static Event<> confirmed;
};
Event<> Dialog::confirmed;

class Screen : public Behaviour {
public:
    int calls = 0;
    bool removeSelf = false;
    // Borrowed from the test and null by default; when set, each confirm appends the name of its
    // listener, which exposes the calling order.
    std::vector<std::string>* order = nullptr;
    void OnConfirm() {
        ++calls;
        if (order) order->push_back(name());
        // Runs while the event is still being raised, so it changes the handler list in the middle
        // of a raise.
        if (removeSelf) Dialog::confirmed.remove(this, &Screen::OnConfirm);
    }
    void OnOther() { ++calls; }
};

TEST_F(CallsByName, StaticEventSkipsDestroyedOwnersAndSurvivesSelfRemoval) {
    Dialog::confirmed.clear();
    auto* a = GameObject::create("A")->addComponent<Screen>();
    auto* b = GameObject::create("B")->addComponent<Screen>();
    a->removeSelf = true;
    Dialog::confirmed.add(a, &Screen::OnConfirm);
    Dialog::confirmed.add(b, &Screen::OnConfirm);
    Dialog::confirmed.add(b, &Screen::OnConfirm); // the same handler twice is called twice
    Dialog::confirmed.raise();
    EXPECT_EQ(a->calls, 1);
    // Both entries after the one that removed itself are still called in the same raise; none is
    // skipped.
    EXPECT_EQ(b->calls, 2);
    Dialog::confirmed.raise();
    EXPECT_EQ(a->calls, 1); // removed itself
    EXPECT_EQ(b->calls, 4);
    Dialog::confirmed.remove(b, &Screen::OnConfirm); // takes one entry
    EXPECT_EQ(Dialog::confirmed.count(), 1);
    destroy(b->gameObject());
    // The second entry of b was never removed by hand; once the destruction has gone through, the
    // event must no longer count it.
    engine.step();
    EXPECT_FALSE(Dialog::confirmed.hasSubscribers());
    Dialog::confirmed.raise(); // must not touch the destroyed screen
}

TEST_F(CallsByName, StaticEventRemovesTheLastEqualHandler) {
    Dialog::confirmed.clear();
    std::vector<std::string> order;
    auto* a = GameObject::create("A")->addComponent<Screen>();
    auto* b = GameObject::create("B")->addComponent<Screen>();
    a->order = &order;
    b->order = &order;
    Dialog::confirmed.add(a, &Screen::OnConfirm);
    Dialog::confirmed.add(b, &Screen::OnConfirm);
    Dialog::confirmed.add(a, &Screen::OnConfirm);
    Dialog::confirmed.add(a, &Screen::OnOther); // same owner, another method: not equal
    Dialog::confirmed.remove(a, &Screen::OnConfirm);
    Dialog::confirmed.raise();
    // The entries were A, B, A, and removing the last equal one leaves A, B. Removing the first
    // would have given B, A.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(a->calls, 2); // OnConfirm once, OnOther once
    Dialog::confirmed.remove(a, &Screen::OnConfirm);
    Dialog::confirmed.remove(a, &Screen::OnConfirm); // nothing equal is left: no change
    order.clear();
    Dialog::confirmed.raise();
    EXPECT_EQ(order, (std::vector<std::string>{"B"}));
    // What remains is the OnConfirm of B and the OnOther of A.
    EXPECT_EQ(Dialog::confirmed.count(), 2);
    Dialog::confirmed.clear();
}

} // namespace

/*
 * Exercises the object lifecycle of the engine by running frames by hand and comparing a shared
 * journal of callback names with an exact list. Recorder components append "label:Callback"
 * entries to the journal, and their update counter shows how many frames reached them. Creating,
 * activating and destroying objects changes state between frames, while engine.step() or
 * engine.run() delivers Start, Update and the deferred destruction. Since the journal is shared, a
 * test that cares only about later entries clears it first. The quit test builds its own engines
 * over a temporary folder instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"

using namespace platform;
using testing_support::journal;
using testing_support::Recorder;

namespace {

using Lifecycle = testing_support::JournalTest;

// The four creation entries come in pairs, so the root is awake and enabled before its child
// wakes. The step then adds two Start entries, which makes six.
TEST_F(Lifecycle, TemplateInstanceWakesInHierarchyOrderBeforeInstantiateReturns) {
    auto tmpl = makeTemplate("Screen", [](GameObject& root) {
        root.addComponent<Recorder>()->label = "root";
        auto* child = GameObject::create("Child", root.transform());
        child->addComponent<Recorder>()->label = "child";
        // Template values set after addComponent are seen by Awake.
        root.getComponent<Recorder>()->label = "root";
    });
    GameObject* go = instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Screen");
    EXPECT_EQ(journal(), (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    // Start never inside the creating call.
    engine.step();
    EXPECT_EQ(journal().size(), 6u);
    EXPECT_EQ(journal()[4], "root:Start");
    EXPECT_EQ(journal()[5], "child:Start");
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::create("Hidden");
    // The object is made inactive before the component is added, because adding it to an active
    // object would wake it at once.
    go->setActive(false);
    go->addComponent<Recorder>();
    EXPECT_TRUE(journal().empty());
    go->setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Awake", "R:OnEnable"}));
    go->setActive(false);
    go->setActive(true);
    // Awake belongs to the first activation alone. Switching off and on again adds an OnDisable
    // and a second OnEnable, but no second Awake.
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Awake", "R:OnEnable", "R:OnDisable", "R:OnEnable"}));
}

TEST_F(Lifecycle, StartRunsOnceBeforeFirstUpdateInCreationOrder) {
    // At run time addComponent wakes the component at once, before any value is set.
    auto* a = GameObject::create("A")->addComponent<Recorder>();
    a->label = "a";
    auto* b = GameObject::create("B")->addComponent<Recorder>();
    b->label = "b";
    EXPECT_EQ(a->updates, 0);
    // The entries read "R" because they were written inside addComponent, before the labels "a"
    // and "b" were assigned.
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Awake", "R:OnEnable", "R:Awake", "R:OnEnable"}));
    journal().clear();
    engine.step();
    engine.step();
    // Two frames ran, yet each component has one Start entry. Both update counters reach 2, so the
    // frame that runs Start also runs Update.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:Start", "b:Start"}));
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(b->updates, 2);
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateAndStartsWhenEnabled) {
    auto* r = GameObject::create("A")->addComponent<Recorder>();
    r->setEnabled(false);
    engine.step();
    EXPECT_EQ(r->updates, 0);
    // Awake and OnEnable ran inside addComponent. The component was disabled before the frame, so
    // Start is held back and does not appear here.
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Awake", "R:OnEnable", "R:OnDisable"}));
    r->setEnabled(true);
    engine.step();
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(journal().back(), "R:Start");
}

TEST_F(Lifecycle, DestroyHappensAtEndOfFrameChildrenFirstAndHandlesEmptyAfter) {
    GameObject* parent = GameObject::create("P");
    parent->setTag("HUD");
    parent->addComponent<Recorder>()->label = "p";
    GameObject* child = GameObject::create("C", parent->transform());
    child->addComponent<Recorder>()->label = "c";
    // The handles are taken while both objects live. After the frame that destroys them the raw
    // pointers must not be dereferenced, and the handles are what can still be asked.
    Ref<GameObject> pref(parent);
    Ref<Recorder> cref(child->getComponent<Recorder>());
    engine.step();
    journal().clear();

    destroy(parent);
    EXPECT_TRUE(pref.valid());
    EXPECT_EQ(GameObject::findWithTag("HUD"), parent); // still found until the frame ends
    EXPECT_TRUE(journal().empty());
    engine.step();
    EXPECT_FALSE(pref.valid());
    EXPECT_FALSE(cref.valid());
    EXPECT_EQ(GameObject::findWithTag("HUD"), nullptr);
    // The child finishes both of its callbacks before the parent begins, so a parent's OnDestroy
    // runs when its children have already had theirs.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
    // An emptied handle throws when it is used, rather than reaching into the destroyed component.
    EXPECT_THROW(cref->Ping(), MissingReference);
}

TEST_F(Lifecycle, DestroyWithDelayUsesScaledTime) {
    GameObject* go = GameObject::create("Temp");
    Ref<GameObject> ref(go);
    // The delay counts game time. Twenty frames give about 0.33 s, the sixty frames at scale 0 add
    // nothing, and twelve more bring the total to 32/60 = 0.53 s, just past the 0.5 s asked for.
    destroy(go, 0.5f);
    engine.run(20); // 0.33 s
    EXPECT_TRUE(ref.valid());
    engine.setTimeScale(0.0f);
    engine.run(60);
    EXPECT_TRUE(ref.valid());
    engine.setTimeScale(1.0f);
    engine.run(12);
    EXPECT_FALSE(ref.valid());
}

// Asks for its own destruction while it is still being created. The base Awake is called first so
// that the journal entry is written as for a plain Recorder.
class SelfDestroyer : public Recorder {
public:
    void Awake() override {
        Recorder::Awake();
        destroy(gameObject());
    }
};

TEST_F(Lifecycle, DestroyedDuringCreationNeverStartsNorUpdates) {
    auto* r = GameObject::create("Gone")->addComponent<SelfDestroyer>();
    Ref<Recorder> ref(r);
    // The pointer may still be read here, as destruction waits for the end of the frame.
    EXPECT_EQ(r->updates, 0);
    engine.step();
    EXPECT_FALSE(ref.valid());
    // OnEnable still follows the Awake that asked for destruction, and OnDisable balances it. No
    // Start entry appears, because the object goes before it would have started.
    EXPECT_EQ(journal(), (std::vector<std::string>{"R:Awake", "R:OnEnable", "R:OnDisable", "R:OnDestroy"}));
}

// Notes the frame time that Update sees.
class DeltaProbe : public platform::Behaviour {
public:
    // Negative, so a probe whose Update has not run cannot match any delta in the table.
    float seen = -1.0f;
    void Update() override { seen = Time::deltaTime(); }
};

// A long frame (a stall, a breakpoint) advances the game by at most a third of a second, then
// the time scale applies; the real time is not capped.
TEST_F(Lifecycle, AFrameAdvancesGameTimeByAtMostAThirdOfASecond) {
    // The cap comes before the scale: 2 s at scale 0.5 is cut to 1/3 s and then halved to 1/6 s.
    // Scaling first would give 1 s, cut to 1/3 s.
    struct Case {
        float frame;
        float scale;
        float delta;
    } cases[] = {
        {0.1f, 1.0f, 0.1f}, {1.0f / 3.0f, 1.0f, 1.0f / 3.0f}, {0.5f, 1.0f, 1.0f / 3.0f},
        {2.0f, 1.0f, 1.0f / 3.0f}, {2.0f, 0.5f, 1.0f / 6.0f}, {0.1f, 0.5f, 0.05f},
    };
    auto* probe = GameObject::create("Clock")->addComponent<DeltaProbe>();
    engine.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s at scale " << c.scale);
        engine.setTimeScale(c.scale);
        // Both clocks keep running from case to case, so each case measures the difference over
        // its own frame.
        const double before = engine.time();
        const double realBefore = engine.unscaledTime();
        engine.step(c.frame);
        EXPECT_FLOAT_EQ(probe->seen, c.delta);
        EXPECT_NEAR(engine.time() - before, c.delta, 1e-6);
        EXPECT_NEAR(engine.unscaledTime() - realBefore, c.frame, 1e-6);
    }
}

// Writes a preference on the way out, as a screen that stores its state when the app quits.
class QuitWriter : public platform::Behaviour {
public:
    void OnApplicationQuit() override { PlayerPrefs::setInt("savedOnQuit", 1); }
};

TEST(EngineQuit, QuittingSavesThePreferencesNotSavedYet) {
    Log::setEcho(false);
    TempFolder folder;
    {
        Engine engine({0, folder.path()});
        GameObject::create("Screen")->addComponent<QuitWriter>();
        engine.step();
        PlayerPrefs::setInt("COINS_KEY", 140); // written, never saved by the game
        // No step follows, so the quit callback and the save must happen in quit() or as the
        // engine leaves its scope.
        engine.quit();
        EXPECT_TRUE(engine.quitRequested());
    }
    // The next launch drops whatever the last run left unsaved.
    {
        Engine relaunch({0, folder.path()});
        // The fallback of -1 differs from both stored values, so a lost preference cannot pass for
        // a saved one.
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 140);
        EXPECT_EQ(PlayerPrefs::getInt("savedOnQuit", -1), 1) << "what the quit callbacks write is saved too";
    }
    // Closed by hand while the folder is still in scope, since this test has no fixture to tidy up
    // after it.
    PlayerPrefs::close();
    Log::setEcho(true);
}

class Thrower : public platform::Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionEndsOnlyThatCallback) {
    LogCapture cap;
    GameObject::create("Bad")->addComponent<Thrower>();
    auto* good = GameObject::create("Good")->addComponent<Recorder>();
    engine.step();
    engine.step();
    EXPECT_EQ(good->updates, 2);
    // One error per frame: throwing does not disable the component, so it runs and throws again in
    // the second frame. The Recorder, created after it, still gets both updates.
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 2);
    EXPECT_TRUE(cap.containsPart("Thrower on 'Bad'"));
    EXPECT_TRUE(cap.containsPart("boom"));
}

TEST_F(Lifecycle, FindingSeesActiveObjectsOnlyButChildPathsIncludeInactive) {
    GameObject* root = GameObject::create("UI Root");
    GameObject* panel = GameObject::create("Panel", root->transform());
    GameObject* button = GameObject::create("Button", panel->transform());
    button->setTag("Header");
    // The button's own active flag is untouched. It becomes inactive through its parent, which is
    // enough to hide it from the global searches.
    panel->setActive(false);
    EXPECT_EQ(GameObject::find("Button"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Header"), nullptr);
    // A path given to a transform starts below that transform, so "UI Root" is left out. The
    // global find further down takes the path from the root's name.
    EXPECT_EQ(root->transform()->find("Panel/Button"), button->transform());
    EXPECT_EQ(root->transform()->find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->transform()->childCount(), 1);
    panel->setActive(true);
    EXPECT_EQ(GameObject::find("Button"), button);
    EXPECT_EQ(GameObject::find("UI Root/Panel/Button"), button);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Header").size(), 1u);
    button->addComponent<Recorder>();
    EXPECT_EQ(GameObject::findObjectOfType<Recorder>(), button->getComponent<Recorder>());
    EXPECT_EQ(root->getComponentInChildren<Recorder>(), button->getComponent<Recorder>());
    // The search upwards begins with the object itself, so the button's own Transform is found
    // before the panel's.
    EXPECT_EQ(button->getComponentInParent<Transform>(), button->transform());
}

} // namespace

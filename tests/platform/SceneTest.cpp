/*
 * Drives SceneManager, Resources, template listeners, scene time and Statics through a real Engine
 * and checks the outcome frame by frame. The Scenes fixture registers two small scenes before each
 * test. Tests ask for a load, step the engine so that the switch can happen, then look objects up
 * by name or read the journal that Recorder components write to. The last test stands outside the
 * fixture because it has to start two engines of its own.
 */
#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;
using testing_support::journal;
using testing_support::Recorder;

namespace {

// The build indices are 0 and 2 with a gap, so loading by number has to match the registered index
// and not the order of registration.
void registerTestScenes() {
    SceneManager::registerScene("TestBoot", 0, [] {
        GameObject* keeper = GameObject::create("Keeper");
        keeper->addComponent<Recorder>()->label = "keeper";
        dontDestroyOnLoad(keeper);
        // This root is not marked to be kept, so it must go when the next scene comes in.
        GameObject::create("BootOnly");
    });
    SceneManager::registerScene("TestMenu", 2, [] {
        GameObject::create("MenuRoot")->addComponent<Recorder>()->label = "menu";
    });
}

class Scenes : public testing_support::JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        registerTestScenes();
    }
};

TEST_F(Scenes, SwitchAtEndOfFrameKeepsKeptRoots) {
    SceneManager::loadScene("TestBoot");
    EXPECT_EQ(GameObject::find("Keeper"), nullptr); // not before the frame ends
    engine.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "TestBoot");
    ASSERT_NE(GameObject::find("Keeper"), nullptr);
    SceneManager::loadScene(2);
    engine.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "TestMenu");
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 2);
    EXPECT_NE(GameObject::find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::find("BootOnly"), nullptr);
    EXPECT_NE(GameObject::find("MenuRoot"), nullptr);
    // TestBoot was built once and the keeper carried over; a keeper made anew would leave a second
    // Awake in the journal.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "keeper:Awake"), 1);
}

TEST_F(Scenes, BackgroundLoadReportsProgressAndASecondRequestIsIgnored) {
    LogCapture cap;
    auto op = SceneManager::loadSceneAsync("TestMenu");
    ASSERT_TRUE(op);
    EXPECT_EQ(SceneManager::loadSceneAsync("TestBoot"), nullptr);
    // The blocking load is dropped too while TestMenu is on its way. The missing Keeper at the end
    // shows that TestBoot's builder did not run.
    SceneManager::loadScene("TestBoot");
    EXPECT_TRUE(cap.containsPart("is already loading"));
    float last = -1.0f;
    int frames = 0;
    // The limit of 10 frames lets a load that hangs fail the isDone check below instead of looping
    // for ever.
    while (!op->isDone() && frames < 10) {
        engine.step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "TestMenu");
    EXPECT_EQ(GameObject::find("Keeper"), nullptr);
}

TEST_F(Scenes, UnknownSceneAndResourceLog) {
    LogCapture cap;
    SceneManager::loadScene("Nowhere");
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_EQ(Resources::loadTemplate("Menus/Missing"), nullptr);
    EXPECT_TRUE(cap.containsPart("Nowhere"));
    EXPECT_TRUE(cap.containsPart("Menus/Missing"));
}

TEST_F(Scenes, InstantiatedListenersHearOfEveryTemplateInstanceAfterItsBuild) {
    std::vector<std::string> heard;
    Engine::current().addInstantiatedListener([&](const Template& made, GameObject& root) {
        // A root counts as built when it has exactly one child. Nested is made without a parent,
        // so it does not raise Screen's count to 2.
        heard.push_back(made.name + (root.transform()->childCount() == 1 ? " built" : " unbuilt"));
    });
    auto screen = makeTemplate("Screen", [](GameObject& root) {
        GameObject::create("Child", root.transform());
        instantiate(makeTemplate("Nested", [](GameObject& n) { GameObject::create("Inner", n.transform()); }));
    });
    instantiate(screen);
    instantiate(TemplateRef{}); // an empty template makes nothing and is not heard of
    // Nested comes first because it is made inside Screen's builder, and Screen is reported once
    // that builder has returned.
    EXPECT_EQ(heard, (std::vector<std::string>{"Nested built", "Screen built"}));
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsWithEachScene) {
    // Half a second passes first, so a clock that did not restart would show up in the check after
    // the switch.
    engine.run(30);
    SceneManager::loadScene("TestMenu");
    engine.step();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-5f);
    engine.run(60);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-3f);
}

// A holder of static game state, as the game's own holders are written.
struct Holder {
    static int counter;
    static void resetStatics() { counter = 7; }
};
int Holder::counter = 7;
// Initialising this constant is what registers the reset, before the test body starts its first
// engine.
const bool holderRegistered = Statics::add(&Holder::resetStatics);

TEST(Restart, StartingTheEnginePutsStaticsBackToTheirDefaults) {
    ASSERT_TRUE(holderRegistered);
    {
        Engine first;
        // Set after the first engine has started, so that only a later reset can bring back 7.
        Holder::counter = 42;
    }
    Engine second;
    EXPECT_EQ(Holder::counter, 7);
}

} // namespace

/*
 * Runs the boot scene, the prefab registry, the scene loads of ControllerScript and the
 * keep-one-instance base on a live engine. Tests that need a registry call boot() first. They then
 * request a load, check what the request changed at once, and call finishLoad() before looking at
 * the new scene. GameConstants, the time scale and the singletons are static state shared by the
 * calls, so each test puts in known values before the request it studies.
 */
#include <functional>
#include <string>
#include <vector>

#include "BootFixture.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GenericSingletonClass.hpp"
#include "state/PrefabsContainer.hpp"
#include "state/StateHooks.hpp"

using platform::GameObject;
using platform::PlayerPrefs;
using platform::SceneManager;
using platform::Time;
using state_testing::BootFixture;

namespace {

using GC = GameConstants;
using Entrance = GC::EntranceModes;

using Boot = BootFixture;

// ---- The boot scene and the registry --------------------------------------------------------

TEST_F(Boot, TheRegistryKeepsItselfAndHandsOverToBuildIndexTwo) {
    // The hand-over takes two frames, so the test steps twice and looks in between: after the
    // first step Boot is active and the registry is recorded, after the second the scene with
    // build index 2 is active.
    SceneManager::loadScene(0);
    engine->step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Boot");
    ASSERT_TRUE(PrefabsContainer::instance.valid());
    EXPECT_EQ(countNamed("LoadingMenu"), 1) << "the first music player puts up the overlay";

    engine->step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 2);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenuScene");
    ASSERT_TRUE(PrefabsContainer::instance.valid());
    EXPECT_EQ(PrefabsContainer::instance->gameObject()->name(), "PrefabsContainer");
    EXPECT_EQ(countNamed("LoadingMenu"), 0) << "the boot scene's overlay does not cover the first screen";
    // Comparing with the template loaded by its path shows which resource the field holds, not
    // just that it holds one.
    EXPECT_EQ(PrefabsContainer::instance->LoadingMenu, platform::Resources::loadTemplate("SubMenus/LoadingMenu"));

    // The raw pointer is kept so that each comparison in the loop proves the very same object
    // survived the load. Checking valid() alone would also pass for a replacement registry.
    PrefabsContainer* registry = PrefabsContainer::instance.get();
    for (auto load : {&ControllerScript::LoadGamePlayScene, &ControllerScript::LoadVictoryMenuScene,
                      &ControllerScript::loadMapScene, &ControllerScript::LoadMainMenuScene}) {
        load();
        finishLoad();
        EXPECT_EQ(PrefabsContainer::instance.get(), registry) << SceneManager::activeSceneName();
        EXPECT_TRUE(BackgroundMusicController::mInstance.valid()) << SceneManager::activeSceneName();
    }
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenuScene");
}

// The later registry is added while Victory Scene is active. Arriving in MainMenuScene afterwards
// therefore shows that the second copy started the index-two load itself, although the first one
// stays recorded as the instance.
TEST_F(Boot, ALaterRegistryLeavesTheFirstInPlaceAndStillLoadsIndexTwo) {
    boot();
    PrefabsContainer* first = PrefabsContainer::instance.get();
    ControllerScript::LoadVictoryMenuScene();
    finishLoad();
    ASSERT_EQ(SceneManager::activeSceneName(), "Victory Scene");

    auto* second = GameObject::create("SecondRegistry")->addComponent<PrefabsContainer>();
    // A Ref can still be asked whether its object lives after that object is destroyed, which the
    // raw pointer cannot answer.
    platform::Ref<PrefabsContainer> kept(second);
    engine->step();
    EXPECT_EQ(PrefabsContainer::instance.get(), first);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_TRUE(kept.valid()) << "the later copy is not destroyed";
}

TEST_F(Boot, AFieldWithoutItsTemplateLogsItsNameWhenUsed) {
    boot();
    // The capture has to exist before the template is used, because the log line is written during
    // instantiate.
    platform::LogCapture log;
    GameObject* stand = platform::instantiate(PrefabsContainer::instance->AdController);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->name(), "AdController");
    EXPECT_TRUE(log.contains("PrefabsContainer.AdController has no template yet: an empty object stands in"));
}

TEST_F(Boot, TheMenuFigureFollowsTheMenuRoutersScreen) {
    boot();
    PrefabsContainer& prefabs = *PrefabsContainer::instance;
    for (int i = 0; i < 3; ++i) {
        // The number in the name tells which array slot a figure came from, and the tag on the
        // root is what the search below finds it by.
        prefabs.mainPlayerPrefab[static_cast<std::size_t>(i)] = platform::makeTemplate(
            "Figure" + std::to_string(i), [](GameObject& root) { root.setTag("MenuPlayer"); });
    }
    // States 0, 5 and 9 pick slots 0, 1 and 2, while 2 and 10 show no figure. The closing 0 checks
    // that a figure comes back after a state that had none.
    struct Case {
        int state;
        const char* figure; // nullptr: none
    } cases[] = {{0, "Figure0"}, {5, "Figure1"}, {9, "Figure2"}, {2, nullptr}, {10, nullptr}, {0, "Figure0"}};
    int state = 0;
    // The hook captures the variable by reference, so assigning state in the loop changes the
    // screen it reports without setting the hook again.
    StateHooks::menuState = [&] { return state; };
    for (const Case& c : cases) {
        state = c.state;
        prefabs.instantiateMenuPlayers();
        engine->step(); // the old figure goes at the end of the frame
        std::vector<GameObject*> figures = GameObject::findGameObjectsWithTag("MenuPlayer");
        if (c.figure) {
            ASSERT_EQ(figures.size(), 1u) << "state " << c.state;
            EXPECT_EQ(figures[0]->name(), c.figure) << "state " << c.state;
        } else {
            EXPECT_TRUE(figures.empty()) << "state " << c.state;
        }
    }
}

// ---- Scene changes through ControllerScript --------------------------------------------------

TEST_F(Boot, EachLoadPutsUpTheOverlayAndSetsTheTimeScaleExceptTheMapScenes) {
    boot();
    // The first three loads turn a paused time scale of 0 into 1, while the map load leaves it at
    // 0. No two neighbouring rows name the same scene, so the check that the target is not yet
    // active has meaning in each round.
    struct Case {
        void (*load)();
        const char* scene;
        float timeScaleAfter; // from a paused game
    } cases[] = {
        {&ControllerScript::LoadGamePlayScene, "Wrestling_Match", 1.0f},
        {&ControllerScript::LoadMainMenuScene, "MainMenuScene", 1.0f},
        {&ControllerScript::LoadVictoryMenuScene, "Victory Scene", 1.0f},
        {&ControllerScript::loadMapScene, "MapScene", 0.0f},
    };
    for (const Case& c : cases) {
        // Pausing again before each request is needed because the load before it may have left the
        // scale at 1, which would hide a load that sets nothing.
        Time::setTimeScale(0.0f);
        c.load();
        EXPECT_EQ(Time::timeScale(), c.timeScaleAfter) << c.scene;
        EXPECT_EQ(countNamed("LoadingMenu"), 1) << c.scene;
        EXPECT_TRUE(SceneManager::loadPending()) << c.scene;
        // One frame is not enough to complete a load, so the old scene must still be active here.
        engine->step();
        EXPECT_NE(SceneManager::activeSceneName(), c.scene) << c.scene << " loads in the background";
        finishLoad();
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        EXPECT_EQ(countNamed("LoadingMenu"), 0) << c.scene << ": the overlay goes with the old scene";
    }
}

TEST_F(Boot, ASecondRequestWhileALoadIsPendingIsIgnored) {
    boot();
    GC::mode = GC::GameMode::QUICK_MATCH;
    GC::entranceMode = Entrance::Boss;
    ControllerScript::LoadVictoryMenuScene();
    // The accepted load has already set the time scale to 1. Putting it back to 0 makes any change
    // by the two refused requests visible.
    Time::setTimeScale(0.0f);
    platform::LogCapture log;
    // One refused request names a different scene and the other repeats the pending one. Both must
    // be turned away, each with its own scene in the log line.
    ControllerScript::LoadGamePlayScene(); // a double tap on another button
    ControllerScript::LoadVictoryMenuScene();
    EXPECT_EQ(log.count("Load of \"Wrestling_Match\" ignored: a scene is already loading"), 1);
    EXPECT_EQ(log.count("Load of \"Victory Scene\" ignored: a scene is already loading"), 1);
    EXPECT_EQ(countNamed("LoadingMenu"), 1) << "one overlay";
    EXPECT_EQ(GC::entranceMode, Entrance::Boss) << "the ignored request changed nothing";
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the ignored request changed nothing";
    finishLoad();
    EXPECT_EQ(SceneManager::activeSceneName(), "Victory Scene");

    ControllerScript::LoadGamePlayScene(); // once the load is done, the next one goes ahead
    finishLoad();
    EXPECT_EQ(SceneManager::activeSceneName(), "Wrestling_Match");
}

// boot() is left out on purpose, so there is no registry. The request has to find that out before
// it touches the time scale, the entrance or the overlay, and the values set here show that all of
// them stay as they were.
TEST_F(Boot, WithoutTheBootSceneALoadIsSkippedWithALogLine) {
    Time::setTimeScale(0.0f);
    GC::entranceMode = Entrance::Boss;
    platform::LogCapture log;
    ControllerScript::LoadGamePlayScene();
    ControllerScript::LoadMainMenuScene();
    EXPECT_TRUE(log.contains("There is no PrefabsContainer (the boot scene did not run): the load of "
                             "\"Wrestling_Match\" skipped"));
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(GC::entranceMode, Entrance::Boss);
    EXPECT_EQ(countNamed("LoadingMenu"), 0);
}

TEST_F(Boot, TheMatchLoadSetsTheEntranceByModeAndLevel) {
    boot();
    // Tutorial levels 0 and 1 force Boss whatever was set before. At tutorial level 2 and in the
    // map match a leftover Boss becomes Car, while Dance at tutorial level 2 stays Dance. The
    // remaining rows keep the entrance they started with.
    struct Case {
        GC::GameMode mode;
        int level;
        Entrance before;
        Entrance after;
    } cases[] = {
        {GC::GameMode::TUTORIAL, 0, Entrance::Dance, Entrance::Boss},
        {GC::GameMode::TUTORIAL, 1, Entrance::Bike, Entrance::Boss},
        {GC::GameMode::TUTORIAL, 2, Entrance::Boss, Entrance::Car},
        {GC::GameMode::TUTORIAL, 2, Entrance::Dance, Entrance::Dance},
        {GC::GameMode::MAP_MATCH, 0, Entrance::Boss, Entrance::Car},
        {GC::GameMode::QUICK_MATCH, 1, Entrance::Dance, Entrance::Dance},
        {GC::GameMode::WORLDCUP, 4, Entrance::Car, Entrance::Car},
        {GC::GameMode::SUDDEN_DEATH, 0, Entrance::Bike, Entrance::Bike},
    };
    for (const Case& c : cases) {
        GC::mode = c.mode;
        GC::MapLevelNo = c.level;
        GC::entranceMode = c.before;
        ControllerScript::LoadGamePlayScene();
        // The entrance is decided by the request itself, so it is checked before the load
        // completes.
        EXPECT_EQ(GC::entranceMode, c.after) << "mode " << static_cast<int>(c.mode) << ", level " << c.level;
        // Completing the load is part of the loop's work: with one still pending, the next row's
        // request would be ignored and its entrance never set.
        finishLoad();
    }
}

TEST_F(Boot, TheTutorialStoresItsTeamsAndLoadsTheMatch) {
    boot();
    // Two players give the slots 0 and 1 that are read back after the relaunch.
    GC::TotalPlayers = 2;
    ControllerScript::displayTutorial();
    EXPECT_EQ(ControllerScript::team2, 1);
    EXPECT_EQ(GC::mode, GC::GameMode::TUTORIAL);
    EXPECT_TRUE(GC::tutorialStarted);
    EXPECT_EQ(GC::entranceMode, Entrance::Boss);
    finishLoad();
    EXPECT_EQ(SceneManager::activeSceneName(), "Wrestling_Match");

    killAndRelaunch(); // each slot was saved as it was stored
    // The relaunch drops unsaved writes, so these values can only come from a save made on the
    // way. The default of -1 would give away a missing key.
    EXPECT_EQ(PlayerPrefs::getInt("SelectedEnemy_0", -1), 12);
    EXPECT_EQ(PlayerPrefs::getInt("SelectedEnemy_1", -1), 11);
    EXPECT_EQ(PlayerPrefs::getInt("SelectedPlayer_0", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("SelectedPlayer_1", -1), 2);
}

TEST_F(Boot, TheRandomEntranceIsDanceCarOrBikeWithBikeTwiceAsLikely) {
    // The entrance's enum value is the index: 0 is Dance, 1 is Car and 2 is Bike. The spare places
    // catch other values, which would make the sum of the first three fall short of 600.
    int counts[6] = {};
    for (int draw = 0; draw < 600; ++draw) {
        ControllerScript::SaveRandomEntranceMode();
        ++counts[static_cast<int>(GC::entranceMode)];
    }
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 600) << "only Dance, Car and Bike";
    // With Bike twice as likely, 600 draws give about 150, 150 and 300. The limits of 100 lie well
    // below the expected counts and the expected gap of 150, so ordinary random spread passes
    // while an even 200 each fails.
    EXPECT_GT(counts[0], 100);
    EXPECT_GT(counts[1], 100);
    EXPECT_GT(counts[2], counts[0] + 100);
    EXPECT_GT(counts[2], counts[1] + 100);
}

TEST_F(Boot, TheMusicPlayerIsFoundByItsTag) {
    // Before the boot scene has run there is no music player, and the lookup answers null instead
    // of failing.
    EXPECT_EQ(ControllerScript::getBGMController(), nullptr);
    boot();
    EXPECT_EQ(ControllerScript::getBGMController(), BackgroundMusicController::mInstance.get());
    // Without this check the comparison above would also pass if both sides were null.
    EXPECT_NE(ControllerScript::getBGMController(), nullptr);
}

// ---- The keep-one-instance base ----------------------------------------------------------------

class KeptService : public GenericSingletonClass<KeptService> {};

TEST_F(Boot, ASingletonKeepsItsFirstInstanceAcrossLoadsAndMakesOneWhenAskedForNone) {
    boot();
    // The first request finds no instance and creates an object named after the class. The second
    // request must return that same one.
    KeptService* made = KeptService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "KeptService");
    EXPECT_EQ(KeptService::Instance(), made);

    // The Ref watches the object, not the component, because a duplicate takes its whole object
    // down with it.
    platform::Ref<GameObject> second(GameObject::create("SecondService"));
    second->addComponent<KeptService>();
    ControllerScript::LoadVictoryMenuScene();
    finishLoad();
    EXPECT_FALSE(second.valid()) << "a second instance destroys its own object";
    EXPECT_EQ(KeptService::Instance(), made) << "the first lives across the load";
    EXPECT_EQ(countNamed("KeptService"), 1);
}

// An instance found in the scene is taken over before a new one is made. A created object would be
// called KeptService, so a count of 0 under that name proves nothing was added.
TEST_F(Boot, ASingletonTakesAnInstanceAlreadyInTheScene) {
    GameObject* placed = GameObject::create("PlacedService");
    auto* service = placed->addComponent<KeptService>();
    // Only the record is cleared; the placed object stays in the scene for the search to find.
    KeptService::resetInstance(); // as if nothing had been recorded
    EXPECT_EQ(KeptService::Instance(), service);
    EXPECT_EQ(countNamed("KeptService"), 0);
}

} // namespace

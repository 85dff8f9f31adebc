// The career's episode menu, episode map, ring placement and "MapScene", worked from the
// main menu as the player meets them.
#include <string>
#include <vector>

#include "frontend/ComboSelectionMenuManager.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "modes/CanvasManager.hpp"
#include "modes/EnvironmentMover.hpp"
#include "modes/EpisodeLocking.hpp"
#include "modes/EpisodeMenuListener.hpp"
#include "modes/LevelsOfPlayer.hpp"
#include "modes/MapMenuListner.hpp"
#include "modes/WatchVideo.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/levelmap/LevelMapView.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/CanvasButton.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using platform::Vector3;
using State = MenuManager::MenuState;
using Sub = MenuManager::SubMenuState;

// Walks the career from the episode menu over the map to the combo shop, and covers the hall's
// placement in the match scene as well. Taps go through object paths, and the choices they make
// are read from the static GameConstants and MenuManager fields. Several tests relaunch the app
// within a loop, so that each case starts from its stored values alone.
class CareerMap : public frontend_testing::MenuFixture {
protected:
    void openEpisodeMenu() {
        openMenuScene(State::MAIN_MENU);
        tap("MainMenu/MainPanel/CareerButton");
        engine->step(); // the episode menu's start
    }
    // The open face of an entry holds a button named after the episode number, so episode 1 is
    // tapped at "Episode1/Open/1".
    void openMap(int episode = 1) {
        openEpisodeMenu();
        const std::string n = std::to_string(episode);
        tap("EpisodeMenu/Episodes/Episode" + n + "/Open/" + n);
        engine->step();
    }
    // Child 0 is the face of a locked entry and child 1 the face of an open one. Taking them by
    // index works whichever of the two is hidden.
    static GameObject* entryFace(int episode, int child) {
        return GameObject::find("EpisodeMenu/Episodes/Episode" + std::to_string(episode))->transform()->child(child)->gameObject();
    }
    // There is no null check, so the map has to be open and the level has to be on it.
    static platform::Transform* level(int n) { return GameObject::find("mapMenu/Scroll/Content/Level_" + std::to_string(n))->transform(); }
};

// Checks which entries are open for a stored episode. With nothing stored the first is open, with
// 2 the first two, and with 5 all four, since the value may exceed the number of entries.
TEST_F(CareerMap, TheStoredEpisodeOpensTheEntriesUpToIt) {
    struct Case {
        int episode; // 0: no stored "Episode"
        int open;
    } cases[] = {{0, 1}, {2, 2}, {5, 4}};
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        if (c.episode > 0) PlayerPrefs::setInt("Episode", c.episode);
        else PlayerPrefs::deleteKey("Episode");
        PlayerPrefs::save();
        openEpisodeMenu();
        ASSERT_TRUE(exists("EpisodeMenu")) << c.episode;
        for (int e = 1; e <= 4; ++e) {
            const bool open = e <= c.open;
            EXPECT_EQ(entryFace(e, 1)->activeSelf(), open) << "stored " << c.episode << ", episode " << e;
            // Exactly one of the two faces may show, so the locked face is checked as the opposite
            // of the open one.
            EXPECT_EQ(entryFace(e, 0)->activeSelf(), !open) << "stored " << c.episode << ", episode " << e;
            auto* main = entryFace(e, 1)->transform()->child(0)->gameObject()->getComponent<platform::CanvasButton>();
            EXPECT_EQ(main->interactable, open) << "a locked entry's button is inert";
        }
    }
}

TEST_F(CareerMap, ALockedEntrySaysHowToOpenItAndItsButtonDoesNothing) {
    openEpisodeMenu();
    auto* main = entryFace(2, 1)->transform()->child(0)->gameObject()->getComponent<platform::CanvasButton>();
    // The button sits under the hidden open face, so it is clicked through its component instead
    // of by a tap on the screen.
    main->click();
    engine->step();
    EXPECT_TRUE(exists("EpisodeMenu")) << "the inert button opened no map";
    EXPECT_FALSE(wasOpened("mapMenu"));
    // Cleared between the two halves, so the alert is credited to the tap on the locked face and
    // not to the click before it.
    opened.clear();
    tap("EpisodeMenu/Episodes/Episode2/Locked");
    EXPECT_TRUE(wasOpened("AlertDialog"));
    // The alert takes its text and switches from static fields, which can be read here whether or
    // not the dialog still stands.
    EXPECT_EQ(AlertDialogManager::descriptionText, "Complete previous level to Unlock this mode");
    EXPECT_FALSE(AlertDialogManager::enableCloseButton);
    EXPECT_FALSE(AlertDialogManager::shouldShowCoinWidget);
}

// A reward raises the stored episode to its own level or leaves it: medium means 2, hard 3 and
// expert 4. With 4 stored, "hard" keeps 4, and an unknown word such as "legendary" changes
// nothing.
TEST_F(CareerMap, ARewardNeverLowersTheOpenEpisodesAndIsSaved) {
    struct Case {
        int stored;
        const char* reward;
        int after;
    } cases[] = {{4, "hard", 4}, {1, "hard", 3}, {1, "medium", 2}, {2, "expert", 4}, {2, "legendary", 2}};
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        PlayerPrefs::setInt("Episode", c.stored);
        PlayerPrefs::save();
        openEpisodeMenu();
        GameObject::find("EpisodeMenu")->getComponent<EpisodeMenuListener>()->unlockDifficulty(c.reward);
        EXPECT_EQ(entryFace(c.after, 1)->activeSelf(), true) << c.reward;
        // Relaunching before the read shows that the new value was saved by the reward itself.
        killAndRelaunch();
        EXPECT_EQ(PlayerPrefs::getInt("Episode", 1), c.after) << c.stored << " " << c.reward;
    }
}

// Opening one episode's map also marks level 2 in the preferences, and not just for that episode.
TEST_F(CareerMap, AnEpisodeOpensItsMapWhichPutsTheGameInCareerModeAndMarksLevelTwo) {
    openMap(1);
    EXPECT_FALSE(exists("EpisodeMenu"));
    ASSERT_TRUE(exists("mapMenu"));
    EXPECT_EQ(GameConstants::EpisodeNumber, 1);
    EXPECT_EQ(GameConstants::SelectedEpisode, 1);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP_MATCH);
    killAndRelaunch();
    // The key puts the episode before the level, as in "0_Level_2". The prefixes 0 to 3 are marked
    // and 4 is not, which the next check pins down.
    for (int e = 0; e <= 3; ++e) EXPECT_EQ(PlayerPrefs::getInt(std::to_string(e) + "_Level_2", 0), 1) << e;
    EXPECT_EQ(PlayerPrefs::getInt("4_Level_2", 0), 0);
}

TEST_F(CareerMap, EachLevelShowsItsOpponentsAndThePointerAndBadgeStandOnTheLast) {
    openEpisodeMenu();
    // The avatars are replaced by 13 named ones before the map opens, because the map fills its
    // frames from this list as it comes up. Number n sits at index n - 1, so the first entry is
    // "face_1".
    PrefabsContainer::instance->playerAvatars.clear();
    for (int n = 1; n <= 13; ++n) PrefabsContainer::instance->playerAvatars.push_back("face_" + std::to_string(n));
    tap("EpisodeMenu/Episodes/Episode1/Open/1");
    for (int n = 1; n <= 10; ++n) {
        platform::Transform* frame = level(n)->child(0);
        const auto& pair = CanvasManager::Enemies[static_cast<std::size_t>(n - 1)];
        // A level with one opponent still has a pair in the table. Its second face gets a sprite
        // like the others but is hidden, and the first one moves to the middle of the frame.
        const bool single = GameConstants::LevelPlayers[static_cast<std::size_t>(n - 1)] == 1;
        EXPECT_EQ(frame->child(0)->gameObject()->getComponent<platform::Sprite>()->spriteName(), "face_" + std::to_string(pair[0])) << n;
        EXPECT_EQ(frame->child(1)->gameObject()->getComponent<platform::Sprite>()->spriteName(), "face_" + std::to_string(pair[1])) << n;
        EXPECT_EQ(frame->child(1)->gameObject()->activeSelf(), !single) << n;
        if (single) {
            EXPECT_EQ(frame->child(0)->localPosition(), Vector3(0.0f, -31.0f, 0.0f)) << n;
        }
        EXPECT_FALSE(level(n)->child(1)->gameObject()->activeSelf()) << "every level is open: " << n;
    }
    EXPECT_EQ(level(1)->child(0)->childCount(), 2);
    // Both markers are attached to the level they stand on, so their parent tells the level
    // without comparing positions.
    EXPECT_EQ(GameObject::find("Pointer")->transform()->parent(), level(10));
    EXPECT_EQ(GameObject::find("TlcBadge")->transform()->parent(), level(10)) << "level 10 has ring props";
}

// Samples on both sides of the limit: at 0.3 seconds the animator still runs, and at 0.45 it has
// been switched off.
TEST_F(CareerMap, TheSlidersIntroStopsAfterFourTenthsOfASecond) {
    openMap(1);
    auto* intro = GameObject::find("mapMenu/Slider")->getComponent<platform::Animator>();
    run(0.3f);
    EXPECT_TRUE(intro->enabled());
    run(0.15f);
    EXPECT_FALSE(intro->enabled());
}

// Taps a level and follows what it leaves for the match: the level number, the number of players
// and the state in which the shop opens. Levels 1 and 6 are single matches, level 2 has two
// players.
TEST_F(CareerMap, ALevelSetsTheMatchUpAndOpensTheComboShop) {
    struct Case {
        int level;
        int players;
    } cases[] = {{1, 1}, {2, 2}, {6, 1}};
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        openMap(1);
        // Created once the map is open, so the message it must contain comes from the tap on the
        // level.
        platform::LogCapture log;
        opened.clear();
        tap("mapMenu/Scroll/Content/Level_" + std::to_string(c.level));
        EXPECT_TRUE(log.contains("Opening Level" + std::to_string(c.level)));
        EXPECT_EQ(GameConstants::MapLevelNo, c.level);
        EXPECT_EQ(GameConstants::TotalPlayers, c.players) << c.level;
        EXPECT_EQ(MenuManager::state, State::COMBO_SELECTION);
        EXPECT_EQ(MenuManager::subState, Sub::VERSUS) << "a map level opens the shop as VERSUS";
        EXPECT_TRUE(wasOpened("ComboSelectionMenu"));
        EXPECT_FALSE(exists("mapMenu"));
        engine->step();
        EXPECT_TRUE(GameObject::find("ComboSelectionMenu/Holder/StartMatchButton") != nullptr) << "shown for a map level";
    }
}

TEST_F(CareerMap, TheVersusScreensBackButtonReopensTheShopWithTheSameCombos) {
    openMap(1);
    tap("mapMenu/Scroll/Content/Level_1");
    engine->step();
    // Adds one combo to the one already held, which gives the list {0, 1} and the text "2 / 3"
    // checked after the return.
    tap("ComboSelectionMenu/Holder/AddButton");
    tap("ComboSelectionMenu/Holder/StartMatchButton");
    run(0.5f);
    ASSERT_TRUE(exists("VersusMenuPrefab/BackButton"));
    opened.clear();
    tap("VersusMenuPrefab/BackButton");
    engine->step();
    EXPECT_TRUE(wasOpened("ComboSelectionMenu"));
    EXPECT_EQ(MenuManager::state, State::COMBO_SELECTION);
    EXPECT_EQ(MenuManager::subState, Sub::VERSUS);
    // The shop is looked up again, as the one used before the versus screen was a different
    // object. The same combos must therefore have been kept outside of it.
    auto* shop = GameObject::find("ComboSelectionMenu")->getComponent<ComboSelectionMenuManager>();
    EXPECT_EQ(shop->myCombos, (std::vector<int>{0, 1}));
    EXPECT_EQ(shop->inventoryRemainingCombos->text(), "2 / 3");
    EXPECT_TRUE(GameObject::find("ComboSelectionMenu/Holder/StartMatchButton") != nullptr);
}

// Opens the shop from the match HUD. The sub state GAME sets it apart from the map's VERSUS: it
// has no preview and no start button, and it stands over a match that is stopped, not left.
TEST_F(CareerMap, TheMatchsComboButtonOpensTheShopOverTheFrozenMatch) {
    boot();
    finishLoad();
    PlayerPrefs::setInt("ComboTutorial", 1);
    platform::SceneManager::loadScene("Wrestling_Match");
    finishLoad();
    engine->step();
    ASSERT_TRUE(LevelManager::lInstance && LevelManager::lInstance->HUD);
    auto* hud = LevelManager::lInstance->HUD->getComponent<HUDMenu>();
    ASSERT_NE(hud, nullptr);
    hud->ComboSelectionMenu(); // the HUD's combo button
    engine->step();
    EXPECT_EQ(MenuManager::subState, Sub::GAME);
    // The match is frozen through the global time scale. The back button has to set it to 1 again,
    // or the match would stay frozen after the shop is gone.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    auto* shop = GameObject::find("ComboSelectionMenu")->getComponent<ComboSelectionMenuManager>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->player1->activeSelf()) << "no preview in a match";
    EXPECT_FALSE(GameObject::find("ComboSelectionMenu/Holder/StartMatchButton"));
    tap("ComboSelectionMenu/Holder/BackButton");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(exists("ComboSelectionMenu"));
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match") << "the match goes on";
}

// Steps back twice, from the map to the episode menu and from there to the main menu. The list of
// opened screens is cleared before each tap, so each check names the screen that very tap opened.
TEST_F(CareerMap, BackFromTheMapAndFromTheEpisodeMenu) {
    openMap(1);
    opened.clear();
    tap("mapMenu/BackButton");
    EXPECT_TRUE(wasOpened("EpisodeMenu"));
    EXPECT_FALSE(exists("mapMenu"));
    engine->step();
    opened.clear();
    tap("EpisodeMenu/BackButton");
    EXPECT_TRUE(wasOpened("MainMenu"));
    EXPECT_FALSE(exists("EpisodeMenu"));
}

// Runs the hall's mover against a table of levels. Level 6 takes the third spot, level 3 the
// second and level 1 the first. Level 0 falls back to the first spot, and level 12 is treated as
// level 10, which also has the first. Outside career mode the hall does not move.
TEST_F(CareerMap, TheHallTakesTheRingSpotOfTheCareerLevel) {
    struct Case {
        GameConstants::GameMode mode;
        int level;
        int entry; // -1: stays where the scene put it
    } cases[] = {
        {GameConstants::GameMode::MAP_MATCH, 6, 2},  {GameConstants::GameMode::MAP_MATCH, 3, 1},
        {GameConstants::GameMode::MAP_MATCH, 1, 0},  {GameConstants::GameMode::MAP_MATCH, 0, 0},
        {GameConstants::GameMode::MAP_MATCH, 12, 0}, // past the table: level 10's spot 1
        {GameConstants::GameMode::QUICK_MATCH, 6, -1},
    };
    const std::vector<Vector3> spots{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        GameConstants::mode = c.mode;
        GameConstants::MapLevelNo = c.level;
        GameObject* hall = GameObject::create("Hall");
        // A position that matches none of the spots, so a hall that was never moved cannot be
        // mistaken for one that was.
        hall->transform()->setPosition({9, 9, 9});
        // The spots are assigned before the first step, because the mover reads them when it
        // starts.
        hall->addComponent<EnvironmentMover>()->RingPositions = spots;
        engine->step();
        EXPECT_EQ(hall->transform()->position(), c.entry < 0 ? Vector3(9, 9, 9) : spots[static_cast<std::size_t>(c.entry)])
            << "level " << c.level;
        platform::destroy(hall);
    }
    // A scene with too few spots keeps its hall in place.
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    // Level 6 asks for the third spot while only one is given. The hall must stay at the origin,
    // where it was created, and must not fall back to the single spot at {1, 0, 0}.
    GameConstants::MapLevelNo = 6;
    GameObject* hall = GameObject::create("Hall");
    hall->addComponent<EnvironmentMover>()->RingPositions = {{1, 0, 0}};
    platform::LogCapture log;
    engine->step();
    EXPECT_EQ(hall->transform()->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(log.containsPart("no ring spot 3"));
}

// Repeats the level 3 case with the real match scene and compares with the positions set in that
// scene, so it stays valid when the spots are moved. Mode and level are set before the load, since
// the mover reads them at its start.
TEST_F(CareerMap, TheMatchSceneHallMovesForACareerLevel) {
    boot();
    finishLoad();
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    GameConstants::MapLevelNo = 3;
    platform::SceneManager::loadScene("Wrestling_Match");
    finishLoad();
    engine->step();
    GameObject* hall = GameObject::find("Environment");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->transform()->position(), hall->getComponent<EnvironmentMover>()->RingPositions[1]);
}

// ---- "MapScene" -------------------------------------------------------------------------

class MapSceneTest : public CareerMap {
protected:
    // Loads the scene directly, without the menus before it, and steps once so that its components
    // have started before a test uses them.
    void openMapScene() {
        boot();
        finishLoad();
        platform::SceneManager::loadScene("MapScene");
        finishLoad();
        engine->step();
    }
};

TEST_F(MapSceneTest, TheFirstLevelReachedGoesToTheVersusScreenWithOneOverlay) {
    openMapScene();
    platform::LevelMapView* map = platform::LevelMapView::current();
    ASSERT_NE(map, nullptr);
    // Completing level 1 is what makes level 2 selectable. The map is refreshed afterwards so that
    // it picks up the new stars.
    platform::LevelMapView::completeLevel(1, 2);
    map->refresh();
    opened.clear();
    ASSERT_TRUE(map->selectLevel(2));
    run(1.0f);
    EXPECT_EQ(GameConstants::MapLevelNo, 2);
    EXPECT_EQ(GameConstants::MapLevelStar, 2);
    EXPECT_EQ(GameConstants::TotalPlayers, 2) << "the level's team size is set on this road too";
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP_MATCH);
    int overlays = 0;
    // The comparison counts as 1 or 0, so the sum is the number of loading overlays opened. Two
    // would mean that the level was handled twice.
    for (const std::string& name : opened) overlays += name == "LoadingMenu";
    EXPECT_EQ(overlays, 1);
    finishLoad();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_TRUE(wasOpened("VersusMenuPrefab") || wasOpened("VersusMenu")) << "the router opens the versus screen";
}

TEST_F(MapSceneTest, ASecondLevelReachedIsIgnored) {
    openMapScene();
    auto* listener = GameObject::find("UI Root/LevelsMap")->getComponent<MapMenuListner>();
    // The event is raised directly, which allows two arrivals in a row without waiting for the
    // map.
    platform::LevelMapView::levelReached.raise(platform::LevelMapView::current(), platform::LevelEventArgs{1});
    EXPECT_EQ(GameConstants::MapLevelNo, 1);
    EXPECT_TRUE(listener->calledToLoadLevel);
    // A marker value that level 2 would overwrite with its own team size of 2. Finding 7
    // afterwards shows that the second event was dropped before it changed anything.
    GameConstants::TotalPlayers = 7;
    platform::LevelMapView::levelReached.raise(platform::LevelMapView::current(), platform::LevelEventArgs{2});
    EXPECT_EQ(GameConstants::MapLevelNo, 1);
    EXPECT_EQ(GameConstants::TotalPlayers, 7);
}

TEST_F(MapSceneTest, TheVideoObjectFindsTheHighestReachableLevelByTheStarsKey) {
    EXPECT_EQ(platform::MapProgressStore::starsKey(7), "Level.007.StarsCount0");
    // Stars for levels 1 to 3 are stored before the scene loads, because the level number is
    // worked out when the scene comes up. Three completed levels make 4 the highest one within
    // reach.
    for (int level = 1; level <= 3; ++level) PlayerPrefs::setInt(platform::MapProgressStore::starsKey(level), 2);
    openMapScene();
    EXPECT_EQ(WatchVideo::currentLevelNumber, 4);
    EXPECT_TRUE(WatchVideo::IsLevelLocked(5));
    EXPECT_FALSE(WatchVideo::IsLevelLocked(4));
    platform::LogCapture log;
    GameObject::find("UI Root/WatchVideo")->getComponent<WatchVideo>()->OnVideoComplete();
    EXPECT_TRUE(log.contains("Video completed: Unlock Level"));
    EXPECT_EQ(PlayerPrefs::getInt("Level.004.StarsCount0", 0), 3);
    // The video gave level 4 its stars, and level 5 opens as a result. The lock is thus read from
    // the store at each call and not from the number found at the start.
    EXPECT_FALSE(WatchVideo::IsLevelLocked(5));
}

TEST_F(MapSceneTest, ATapOnTheVideoObjectAsksForARewardedVideo) {
    openMapScene();
    // Reset first, so that the state OnRewarded found below must have been set by the tap.
    AdConstants::currentState = AdConstants::States::Default;
    platform::LogCapture log;
    tap("UI Root/WatchVideo");
    EXPECT_TRUE(log.contains("Watch video button clicked"));
    EXPECT_EQ(GameConstants::rewardCurrentState, GameConstants::AdRewardStates::MapLevel);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnRewarded);
}

TEST_F(MapSceneTest, TheWrestlersOwnProgressReplacesTheMapsStars) {
    openMapScene(); // after the first launch's own "SelectedPlayer"
    PlayerPrefs::setInt("SelectedPlayer", 3);
    // The wrestler has completed two levels but has stars stored for level 1 alone. The map,
    // meanwhile, holds stars for four levels that do not match.
    PlayerPrefs::setInt("LevelCompletedByPlayer_3", 2);
    PlayerPrefs::setInt("StarsOfLevel_1SelectedPlayer3", 3);
    PlayerPrefs::setInt(platform::MapProgressStore::starsKey(1), 1);
    PlayerPrefs::setInt(platform::MapProgressStore::starsKey(2), 2);
    PlayerPrefs::setInt(platform::MapProgressStore::starsKey(3), 2);
    PlayerPrefs::setInt(platform::MapProgressStore::starsKey(4), 2);
    auto* progress = GameObject::find("UI Root/LevelsMap")->getComponent<LevelsOfPlayer>();
    // Clears the map's stars and writes the wrestler's in their place. Level 1 gets its 3 stars,
    // level 2 has none stored and gets 1, and level 4 loses its key because it lies beyond the two
    // completed levels.
    progress->SetProgressOfThisPlayer();
    EXPECT_EQ(progress->levelsCompleted_By_ThisPlayer, 2);
    EXPECT_EQ(PlayerPrefs::getInt("Level.001.StarsCount0", 0), 3);
    EXPECT_EQ(PlayerPrefs::getInt("Level.002.StarsCount0", 0), 1) << "a level without stars is completed with one";
    EXPECT_FALSE(PlayerPrefs::hasKey("Level.004.StarsCount0")) << "the map's own progress is cleared first";
}

TEST_F(MapSceneTest, BackGoesToTheMainMenuAsAQuickMatch) {
    openMapScene();
    // Set to career mode first, so that the change to a quick match is visible.
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    opened.clear();
    tap("UI Root/BackButton");
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::QUICK_MATCH);
    // Checked before the load has finished: the state is set by the tap itself, and the main menu
    // then opens once the scene is there.
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU);
    finishLoad();
    engine->step();
    EXPECT_TRUE(wasOpened("MainMenu"));
}

} // namespace

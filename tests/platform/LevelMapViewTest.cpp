#include <gtest/gtest.h>

#include <memory>

#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/levelmap/LevelMapView.hpp"
#include "platform/services/PlayerPrefs.hpp"

using namespace platform;

namespace {

// Listens to the map as the map scene's listener does: subscribed while enabled.
class MapListener : public Behaviour {
public:
    std::vector<int> selected;
    std::vector<int> reached;
    bool confirmationAsked = false;
    void OnEnable() override {
        LevelMapView::levelSelected.add(this, &MapListener::onSelected);
        LevelMapView::levelReached.add(this, &MapListener::onReached);
    }
    void OnDisable() override {
        LevelMapView::levelSelected.remove(this, &MapListener::onSelected);
        LevelMapView::levelReached.remove(this, &MapListener::onReached);
    }
    void onSelected(LevelMapView* sender, const LevelEventArgs& args) {
        selected.push_back(args.number);
        confirmationAsked = sender && sender->requireConfirmation;
    }
    void onReached(LevelMapView*, const LevelEventArgs& args) { reached.push_back(args.number); }
};

class LevelMap : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        start();
    }
    void TearDown() override {
        engine.reset();
        PlayerPrefs::close(); // before the folder goes
        Log::setEcho(true);
    }
    // A launch of the game on the same data folder (what was not saved is gone).
    void start() {
        engine.reset();
        engine = std::make_unique<Engine>(EngineConfig{0, folder.path()});
    }
    LevelMapView* makeMap(int levels = 10) {
        auto* map = GameObject::create("Map")->addComponent<LevelMapView>();
        map->levelCount = levels;
        map->refresh();
        listener = GameObject::create("Listener")->addComponent<MapListener>();
        return map;
    }

    TempFolder folder;
    std::unique_ptr<Engine> engine;
    MapListener* listener = nullptr;
};

TEST_F(LevelMap, StarsKeyHasTheLevelInThreeDigitsThenTheEpisode) {
    struct Case {
        int level;
        int episode;
        const char* key;
    };
    const Case cases[] = {
        {1, 0, "Level.001.StarsCount0"},   {7, 0, "Level.007.StarsCount0"},  {12, 0, "Level.012.StarsCount0"},
        {123, 0, "Level.123.StarsCount0"}, {1000, 0, "Level.1000.StarsCount0"}, {3, 2, "Level.003.StarsCount2"},
        {-5, 0, "Level.-005.StarsCount0"},
    };
    // Nothing sets the episode: it is 0.
    EXPECT_EQ(MapProgressStore::episode, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MapProgressStore::episode = c.episode;
        EXPECT_EQ(MapProgressStore::starsKey(c.level), c.key);
    }
    // A relaunch puts it back to 0.
    start();
    EXPECT_EQ(MapProgressStore::episode, 0);
}

TEST_F(LevelMap, CompletionIsStoredUnderTheExactKeyAndSurvivesARelaunch) {
    LevelMapView* map = makeMap();
    ASSERT_TRUE(map->level(2)->locked);
    LevelMapView::completeLevel(1, 2);
    EXPECT_EQ(PlayerPrefs::getInt("Level.001.StarsCount0", -1), 2);
    // The map shows it at once: level 1 has its stars, level 2 is open.
    EXPECT_EQ(map->level(1)->stars, 2);
    EXPECT_FALSE(map->level(2)->locked);
    EXPECT_TRUE(map->level(3)->locked);
    // Completing raises neither event.
    EXPECT_TRUE(listener->selected.empty());
    EXPECT_TRUE(listener->reached.empty());

    // The progress store's own save only writes; completion saves the store as well.
    LevelMapView::progress().saveLevelStars(5, 3);
    start();
    EXPECT_EQ(PlayerPrefs::getInt("Level.001.StarsCount0", -1), 2);
    EXPECT_FALSE(PlayerPrefs::hasKey("Level.005.StarsCount0"));
    EXPECT_FALSE(LevelMapView::isLevelLocked(2));
    EXPECT_TRUE(LevelMapView::isLevelLocked(3));
}

TEST_F(LevelMap, StarCountsAreHeldToTheRangeAndTheBestIsKept) {
    makeMap();
    struct Case {
        int stars;      // passed to completeLevel (-1: completed without stars)
        int stored;     // then stored for level 4
        bool warns;
    };
    const Case cases[] = {
        {-1, 1, false}, // without stars: one star marks it done
        {0, 1, false},
        {2, 2, false},
        {1, 2, false},  // a worse replay keeps the better result
        {3, 3, false},
        {7, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        LogCapture log;
        if (c.stars < 0) {
            LevelMapView::completeLevel(4);
        } else {
            LevelMapView::completeLevel(4, c.stars);
        }
        EXPECT_EQ(PlayerPrefs::getInt("Level.004.StarsCount0"), c.stored);
        EXPECT_EQ(log.countLevel(LogLevel::Warning), c.warns ? 1 : 0);
    }
    LogCapture log;
    LevelMapView::completeLevel(0, 3);
    EXPECT_FALSE(PlayerPrefs::hasKey("Level.000.StarsCount0"));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 1);
}

TEST_F(LevelMap, SelectingALevelRaisesSelectedOnceAndReachedOnArrival) {
    LevelMapView* map = makeMap();
    for (int n = 1; n <= 3; ++n) LevelMapView::completeLevel(n, 3);
    engine->step(); // Start: the character waits on the furthest open level, 4
    EXPECT_EQ(map->characterLevel(), 4);

    ASSERT_TRUE(map->selectLevel(2));
    EXPECT_EQ(listener->selected, std::vector<int>{2});
    EXPECT_TRUE(map->walking());
    // Two levels at 0.25 s each: 30 frames of 1/60 s.
    engine->run(29);
    EXPECT_TRUE(listener->reached.empty());
    engine->step();
    EXPECT_EQ(listener->reached, std::vector<int>{2});
    EXPECT_EQ(map->characterLevel(), 2);
    engine->run(60);
    EXPECT_EQ(listener->selected.size(), 1u);
    EXPECT_EQ(listener->reached.size(), 1u);

    // A locked level, or one not on the map, cannot be chosen.
    EXPECT_FALSE(map->selectLevel(5));
    EXPECT_FALSE(map->selectLevel(11));
    EXPECT_FALSE(map->selectLevel(0));
    engine->run(60);
    EXPECT_EQ(listener->selected.size(), 1u);
    EXPECT_EQ(listener->reached.size(), 1u);
}

TEST_F(LevelMap, WithConfirmationTheWalkWaitsForIt) {
    LevelMapView* map = makeMap();
    map->requireConfirmation = true;
    engine->step();
    ASSERT_TRUE(map->selectLevel(1));
    EXPECT_TRUE(listener->confirmationAsked);
    EXPECT_TRUE(map->awaitingConfirmation());
    engine->run(60);
    EXPECT_TRUE(listener->reached.empty());
    map->cancelSelection();
    EXPECT_EQ(map->selectedLevel(), 0);
    // Chosen again and confirmed (by name, as the dialog's button calls it).
    map->gameObject()->sendMessage("SelectLevel", 1);
    map->gameObject()->sendMessage("ConfirmSelection");
    engine->step();
    EXPECT_EQ(listener->selected, (std::vector<int>{1, 1}));
    EXPECT_EQ(listener->reached, std::vector<int>{1});
}

TEST_F(LevelMap, TheWalkRunsWhileTheGameIsPaused) {
    LevelMapView* map = makeMap();
    LevelMapView::completeLevel(1, 3);
    LevelMapView::completeLevel(2, 3);
    engine->step();
    Time::setTimeScale(0.0f);
    ASSERT_TRUE(map->selectLevel(1)); // from level 3: 0.5 s
    engine->run(30);
    EXPECT_EQ(listener->reached, std::vector<int>{1});
}

TEST_F(LevelMap, ClearAllDeletesEveryLevelsStarsAndSavesIt) {
    LevelMapView* map = makeMap(3);
    // Stored past the map's own levels, in an unbroken run from level 1.
    for (int n = 1; n <= 5; ++n) LevelMapView::completeLevel(n, 2);
    LevelMapView::completeLevel(9, 2); // apart from the run: not the map's, not reached
    LevelMapView::clearAllProgress();
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(PlayerPrefs::hasKey(MapProgressStore::starsKey(n))) << n;
    EXPECT_TRUE(PlayerPrefs::hasKey("Level.009.StarsCount0"));
    EXPECT_EQ(map->level(1)->stars, 0);
    EXPECT_TRUE(map->level(2)->locked);
    start();
    EXPECT_FALSE(PlayerPrefs::hasKey("Level.001.StarsCount0"));
    // The progress of one wrestler is rebuilt as the wrestler-progress loader does it.
    LevelMapView::clearAllProgress();
    for (int n = 1; n <= 2; ++n) LevelMapView::completeLevel(n, 3);
    EXPECT_FALSE(LevelMapView::isLevelLocked(3));
    EXPECT_TRUE(LevelMapView::isLevelLocked(4));
}

TEST_F(LevelMap, ADisabledListenerHearsNothing) {
    LevelMapView* map = makeMap();
    engine->step();
    listener->setEnabled(false);
    ASSERT_TRUE(map->selectLevel(1));
    engine->step();
    EXPECT_TRUE(listener->selected.empty());
    EXPECT_TRUE(listener->reached.empty());
    EXPECT_EQ(LevelMapView::current(), map);
    destroy(map->gameObject());
    engine->step();
    EXPECT_EQ(LevelMapView::current(), nullptr);
}

} // namespace

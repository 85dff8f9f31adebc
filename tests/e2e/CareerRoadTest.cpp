// The career road as a player meets it, from a fresh data folder: the main menu's career
// button, episode 1, a level, the combo shop (buys and slots), the versus screen, the fight
// (played by the pilot), the knock-out summary and the reward dialog back to the main menu,
// and the career button back to the map. What the road saved is read back from the store
// after a relaunch, and from the analytics file; a second run on the same data folder plays
// the next level.
#include <fstream>
#include <string>
#include <vector>

#include "FightPilot.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/LevelManager.hpp"
#include "modes/CanvasManager.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Json.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

class CareerRoad : public frontend_testing::MenuFixture {
protected:
    // The game started on the data folder as the executable starts it.
    void start() {
        boot();
        finishLoad();
        engine->step();
    }
    // Taps the widget once it shows, and lets the screens that it opens start.
    void press(const std::string& path, float within = 10.0f) {
        for (int frame = 0; frame < static_cast<int>(within * 60.0f) && !exists(path); ++frame) engine->step();
        ASSERT_TRUE(exists(path)) << "nothing to tap at " << path;
        tap(path);
        finishLoad();
        run(0.5f);
    }
    // The pilot plays the human side, frame by frame, until the match has its result.
    bool fightToTheResult(std::uint64_t seed, float longest = 600.0f) {
        FightPilot pilot(seed);
        for (int frame = 0; frame < static_cast<int>(longest * 60.0f); ++frame) {
            pilot.beforeFrame();
            engine->step();
            LevelManager* driver = LevelManager::lInstance.get();
            if (driver && !driver->matchResults.empty()) {
                pilot.letGoOfTheControls();
                return true;
            }
        }
        return false;
    }
    // From the main menu to the won fight of career level `level` of episode 1, buying
    // combos 1 and 2 on the way; then through the end screens back to the main menu.
    void playLevel(int level, std::uint64_t seed) {
        ASSERT_TRUE(exists("MainMenu"));
        press("MainMenu/MainPanel/CareerButton");
        press("EpisodeMenu/Episodes/Episode1/Open/1");
        press("mapMenu/Scroll/Content/Level_" + std::to_string(level));
        ASSERT_TRUE(exists("ComboSelectionMenu"));
        EXPECT_EQ(GameConstants::MapLevelNo, level);
        EXPECT_EQ(GameConstants::TotalPlayers, GameConstants::LevelPlayers[static_cast<std::size_t>(level - 1)]);
        EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP_MATCH);

        // Combo 0 is given; the add button buys combos 1 and 2, 10 coins each.
        const int coins = PlayerPrefs::getInt("COINS_KEY", -1);
        press("ComboSelectionMenu/Holder/AddButton");
        press("ComboSelectionMenu/Holder/AddButton");
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), coins - 20);
        opened.clear();
        press("ComboSelectionMenu/Holder/StartMatchButton");
        EXPECT_FALSE(exists("ComboSelectionMenu"));
        EXPECT_TRUE(wasOpened("VersusMenuPrefab")) << "the versus screen takes over";
        EXPECT_EQ(GameConstants::SelectedCombos, (std::vector<int>{0, 1, 2}));
        const auto& pair = CanvasManager::Enemies[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(GameConstants::GetSelectedEnemy(0), pair[0] - 1) << "the level's first opponent, counted from 0";

        // The versus screen starts the match; the pilot fights it.
        press("VersusMenuPrefab/StartButton");
        finishLoad();
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
        ASSERT_TRUE(fightToTheResult(seed)) << "the fight has a result";
        ASSERT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER) << "the pilot wins with this seed";
        EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);

        // The knock-out summary, the reward dialog, and back to the menu scene.
        press("KoMatchSummary/Body/ContinueButton", 20.0f);
        press("QuickMatchEndMenuManager/Body/ResumeButton", 20.0f);
        finishLoad();
        run(0.5f);
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
        ASSERT_TRUE(exists("MainMenu"));
        EXPECT_TRUE(GameConstants::SelectedCombos.empty()) << "the match used the combos up";

        // The career button leads back to the map.
        press("MainMenu/MainPanel/CareerButton");
        press("EpisodeMenu/Episodes/Episode1/Open/1");
        EXPECT_TRUE(exists("mapMenu"));
        press("mapMenu/BackButton");
        press("EpisodeMenu/BackButton");
        ASSERT_TRUE(exists("MainMenu"));
    }
    // The analytics lines of the data folder with that event name: their data, in order.
    std::vector<std::string> analyticsEvents(const std::string& name) const {
        std::vector<std::string> values;
        std::ifstream lines(folder.path() / platform::Analytics::fileName);
        for (std::string line; std::getline(lines, line);) {
            platform::JsonValue v;
            std::string error;
            if (!platform::Json::parse(line, v, error)) continue;
            if (v["event"] == name) values.push_back(v["data"].dump());
        }
        return values;
    }
};

TEST_F(CareerRoad, LevelOneThenLevelTwoOfEpisodeOneFromAFreshDataFolder) {
    start();
    ASSERT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100) << "a fresh data folder";
    playLevel(1, 1);
    if (HasFatalFailure()) return;

    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100 - 20 + 40) << "two combos bought, the win paid";
    EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("1_Level_2", 0), 1);
    EXPECT_EQ(PlayerPrefs::getInt("1_Level_3", 0), 0);
    EXPECT_EQ(PlayerPrefs::getInt("ComboTutorial", 0), 1);
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(PlayerPrefs::getString("SelectedCombo_" + std::to_string(slot), "x"), "") << "used up: slot " << slot;
    }
    EXPECT_EQ(analyticsEvents("Combo"), (std::vector<std::string>{R"({"Combo Name":"SPB : 0"})", R"({"Combo Name":"NFB : 1"})",
                                                                   R"({"Combo Name":"FBP : 2"})"}));

    // A second run on the same data folder plays level 2, two wrestlers a side.
    listen();
    start();
    playLevel(2, 2);
    if (HasFatalFailure()) return;
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("1_Level_3", 0), 1) << "the knock-out summary opened level 3";
    EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", -1), 2);
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 120 - 20 + 40);
    EXPECT_EQ(analyticsEvents("Combo").size(), 6u) << "three more items, combo 0 given again";
}

} // namespace

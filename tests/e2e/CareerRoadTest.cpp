// The career road as a player meets it, from a fresh data folder: the main menu's career
// button, episode 1, its first level, the combo shop (buys and slots), the versus screen and
// the fight, which the pilot plays; what the road saved is read back from the store after a
// relaunch, and from the analytics file.
#include <fstream>
#include <string>
#include <vector>

#include "FightPilot.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Json.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

class CareerRoad : public frontend_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        boot();
        finishLoad();
        engine->step();
    }
    // Taps the widget and lets the screens that it opens start.
    void press(const std::string& path) {
        ASSERT_TRUE(exists(path)) << "nothing to tap at " << path;
        tap(path);
        run(0.5f);
    }
    // The pilot plays the human side, frame by frame, until the match has its result.
    bool fightToTheResult(std::uint64_t seed, float longest = 600.0f) {
        FightPilot pilot(seed);
        for (int frame = 0; frame < static_cast<int>(longest * 60.0f); ++frame) {
            pilot.beforeFrame();
            engine->step();
            LevelManager* driver = LevelManager::lInstance.get();
            if (driver && !driver->matchResults.empty()) return true;
        }
        return false;
    }
    // The analytics lines of the data folder: the event names in order.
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

TEST_F(CareerRoad, FromTheMainMenuThroughTheMapTheComboShopAndTheVersusScreenIntoAWonFight) {
    ASSERT_TRUE(exists("MainMenu"));
    ASSERT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100) << "a fresh data folder";
    press("MainMenu/MainPanel/CareerButton");
    ASSERT_TRUE(exists("EpisodeMenu"));
    press("EpisodeMenu/Episodes/Episode1/Open/1");
    ASSERT_TRUE(exists("mapMenu"));
    press("mapMenu/Scroll/Content/Level_1");
    ASSERT_TRUE(exists("ComboSelectionMenu"));
    EXPECT_EQ(GameConstants::MapLevelNo, 1);
    EXPECT_EQ(GameConstants::TotalPlayers, 1);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP_MATCH);

    // Combo 0 is given; combos 1 and 2 are bought, 10 coins each.
    press("ComboSelectionMenu/Holder/AddButton");
    press("ComboSelectionMenu/Holder/AddButton");
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 80);
    opened.clear();
    press("ComboSelectionMenu/Holder/StartMatchButton");
    EXPECT_FALSE(exists("ComboSelectionMenu"));
    EXPECT_TRUE(wasOpened("VersusMenuPrefab") || wasOpened("VersusMenu")) << "the versus screen takes over";
    EXPECT_EQ(GameConstants::SelectedCombos, (std::vector<int>{0, 1, 2}));
    run(1.0f);
    ASSERT_TRUE(exists("VersusMenuPrefab/StartButton"));
    EXPECT_EQ(GameConstants::GetSelectedEnemy(0), 12) << "level 1's opponent, wrestler 13, stored counted from 0";

    // The versus screen starts the match; the pilot fights it.
    tap("VersusMenuPrefab/StartButton");
    finishLoad();
    run(0.5f);
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    ASSERT_TRUE(fightToTheResult(1)) << "the fight has a result";
    EXPECT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER) << "the pilot wins level 1 with this seed";
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);

    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 80);
    EXPECT_EQ(PlayerPrefs::getString("SelectedCombo_0", ""), R"({"counts":1,"name":"SPB","comboNumber":0})");
    EXPECT_EQ(PlayerPrefs::getString("SelectedCombo_1", ""), R"({"counts":1,"name":"NFB","comboNumber":1})");
    EXPECT_EQ(PlayerPrefs::getString("SelectedCombo_2", ""), R"({"counts":1,"name":"FBP","comboNumber":2})");
    EXPECT_EQ(PlayerPrefs::getString("SelectedCombo_3", "x"), "");
    EXPECT_EQ(PlayerPrefs::getInt("1_Level_2", 0), 1) << "the map marks level 2 reached";
    EXPECT_EQ(PlayerPrefs::getInt("ComboTutorial", 0), 1);
    EXPECT_EQ(analyticsEvents("Combo"), (std::vector<std::string>{R"({"Combo Name":"SPB : 0"})", R"({"Combo Name":"NFB : 1"})",
                                                                   R"({"Combo Name":"FBP : 2"})"}));
}

} // namespace

// A store of extreme values: every key the game reads holds the largest or the smallest
// number of its type (or -1, or text that is not what the key should hold), as a doctored
// or damaged preference file may. The game starts on it and is played through its screens
// and a fight as a player would; under the sanitizers any overflow or read outside a table
// stops the test. Coins read into 0 and the top, an index outside its table reads as the
// table's default (with one log line), and what the game writes back is in range.
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FightPilot.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/LevelManager.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/Json.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

struct Flavour {
    const char* what;
    int number;
    float real;
    const char* text;
};

std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> keys;
    for (int n = from; n <= to; ++n) keys.push_back(prefix + std::to_string(n) + suffix);
    return keys;
}

// Every int key the game reads (numbered ones over the numbers the game uses and a few more).
std::vector<std::string> intKeys() {
    std::vector<std::string> keys = {
        "COINS_KEY", "soundEnabled", "isSuddenMatchWinner", "clashMatchNumber", "SuddenDeathMatchNumber",
        "MaximumLevelPlayed", "initialMaximumLevelPlayed ", "MatchedPlayed", "MatchedWon", "ClashMatchPending",
        "wcMatchNumber", "wcKOMatchNumber", "playerLevel", "playerAge", "mySelectedTeam",
        "isUserPlayingMatchFirstTime", "isUserCompleteingMatchFirstTime", "isRatesUS", "gloves_", "Body_",
        "clashTournamentSave", "WorldCupUnlock", "Welcome", "TimeSpend", "TOURNAMENT", "SelectedTop8",
        "SelectedTop4", "SelectedTop1", "SelectedPlayer", "SecondaryPlayer", "SavedDistances",
        "NumberOfUnlockedAchievements", "MyLanguage", "KO_Unlock", "KNOCKOUT", "HIGHEST_UNLOCKED_MAP", "Finalist",
        "FacebookSharing", "Episode", "Distance_Simple", "Distance_Combo", "Distance_GetupCombo", "ClashWinner",
        "ClashModeStarted", "Tutorial", "ComboTutorial", "clashSave", "wcFilesPending",
    };
    for (const auto& list : {numbered("SelectedPlayer_", 0, 4), numbered("SelectedEnemy_", 0, 4),
                             numbered("Player_", 0, 24), numbered("Players", 0, 14), numbered("Opponent_", 0, 12),
                             numbered("1_Level_", 1, 21), numbered("2_Level_", 1, 21),
                             numbered("HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_", 0, 8),
                             numbered("LevelCompletedByPlayer_", 0, 12)}) {
        keys.insert(keys.end(), list.begin(), list.end());
    }
    for (int row = 0; row < 16; ++row) {
        for (int slot = 0; slot < 2; ++slot) keys.push_back("ClashPlayers_" + std::to_string(row) + "_" + std::to_string(slot));
    }
    return keys;
}

std::vector<std::string> floatKeys() {
    std::vector<std::string> keys = {"Volume", "Strength", "Stamina", "Defence", "AverageSkills"};
    for (const auto& list : {numbered("Stamina_", 1, 10), numbered("Defence_", 1, 10), numbered("Strength_", 1, 10)}) {
        keys.insert(keys.end(), list.begin(), list.end());
    }
    return keys;
}

std::vector<std::string> stringKeys() {
    return {"playerName", "SELECTED_OWN_TEAM", "WinningTeam", "Version", "Tattoo", "Skin", "Shorts", "Shoes",
            "Shirt", "PlayDate", "NextDate", "Moustache", "Hairs", "Gloves", "Beard"};
}

// The store's file: the flavour's value under every key; the combo slots hold records of
// the flavour's numbers.
std::string hostileStore(const Flavour& f) {
    platform::JsonValue store = platform::JsonValue::object();
    for (const std::string& key : intKeys()) store[key] = {{"int", f.number}};
    for (const std::string& key : floatKeys()) store[key] = {{"float", f.real}};
    for (const std::string& key : stringKeys()) store[key] = {{"string", f.text}};
    for (int slot = 0; slot < 10; ++slot) {
        const std::string record = "{\"counts\":" + std::to_string(f.number) + ",\"name\":\"" + f.text +
                                   "\",\"comboNumber\":" + std::to_string(f.number) + "}";
        store["SelectedCombo_" + std::to_string(slot)] = {{"string", record}};
    }
    // The first launch is over, so that its defaults do not replace the values.
    store["ValuesInitialised"] = {{"int", 1}};
    return platform::Json::dump(store);
}

class HostileStore : public frontend_testing::MenuFixture {
protected:
    // Taps the widget when it shows within a few seconds; a screen the store's values keep
    // shut (a locked level, a fee too high) is passed over.
    bool press(const std::string& path, float within = 3.0f) {
        for (int frame = 0; frame < static_cast<int>(within * 60.0f) && !exists(path); ++frame) engine->step();
        if (!exists(path)) return false;
        tap(path);
        finishLoad();
        run(0.5f);
        return true;
    }
    // Back to the main menu the way the game goes there (whatever screen or dialog is open).
    void home() {
        MenuManager::state = MenuManager::MenuState::MAIN_MENU;
        platform::SceneManager::loadScene("MainMenuScene");
        finishLoad();
        run(0.5f);
    }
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
    // The balance the game reads, and what it stored if it stored one, lie within range.
    void expectCoinsInRange(const char* when) const {
        const int coins = PlayerPrefs::getInt("COINS_KEY", 0);
        if (coins != hostileCoins) {
            EXPECT_GE(coins, 0) << when;
            EXPECT_LE(coins, GameConstants::MaxCoins) << when;
        }
        EXPECT_GE(GameConstants::getCoins(), 0) << when;
        EXPECT_LE(GameConstants::getCoins(), GameConstants::MaxCoins) << when;
    }
    // From a versus screen the match starts; its result is set where the fight would end and
    // the end screens are tapped through (the mode's screen, then its way out).
    void forcedMatchEnd(const std::string& leave) {
        if (!press("VersusMenuPrefab/StartButton")) return;
        finishLoad();
        if (platform::SceneManager::activeSceneName() != "Wrestling_Match") return;
        GameConstants::winner = GameConstants::Winner::PLAYER;
        GameConstants::winStatus = GameConstants::WinStatus::KO;
        platform::instantiate(platform::Resources::loadTemplate("PrefabsContainer/KoMatchSummary"));
        run(2.5f);
        press("KoMatchSummary/Body/ContinueButton");
        press(leave);
        finishLoad();
        run(0.5f);
        expectCoinsInRange(leave.c_str());
    }
    // The screens of the main menu, each opened and left.
    void everyScreen() {
        for (const char* screen : {"ComboButton", "EntranceButton", "LineUpButton", "SettingsButton", "ProgressButton",
                                   "ClashButton"}) {
            SCOPED_TRACE(screen);
            home();
            press(std::string("MainMenu/MainPanel/") + screen);
            run(1.0f);
            expectCoinsInRange(screen);
        }
        for (const char* header : {"ProfileButton", "SettingsButton"}) {
            SCOPED_TRACE(header);
            home();
            press(std::string("Header/") + header);
            run(1.0f);
        }
        // The combo shop's add button, then back.
        home();
        if (press("MainMenu/MainPanel/ComboButton")) {
            press("ComboSelectionMenu/Holder/AddButton");
            press("ComboSelectionMenu/Holder/AddButton");
            press("ComboSelectionMenu/Holder/BackButton");
        }
        expectCoinsInRange("the combo shop");
        // The tournaments: the hub, its ladder and its cup (each asks its fee), the daily
        // challenge.
        home();
        if (press("MainMenu/MainPanel/TournamentsButton")) {
            if (press("CareerMenu/KnockOutButton")) press("EntryFeeDialog/Body/OkButton");
            run(1.0f);
            press("SuddenDeathTournament/NextButton");
            run(1.0f);
            forcedMatchEnd("KOMatchEndMenuManager/Body/NextButton");
        }
        expectCoinsInRange("the ladder");
        home();
        if (press("MainMenu/MainPanel/TournamentsButton")) {
            if (press("CareerMenu/ChampionShipButton")) press("EntryFeeDialog/Body/OkButton");
            press("wcGroupStage/NextButton");
            run(1.0f);
            forcedMatchEnd("WCMatchEndMenuManager/NextButton");
        }
        expectCoinsInRange("the world cup");
        home();
        press("MainMenu/DailyChallenge/DailyChallengeButton");
        run(1.0f);
        home();
    }
    // Career level 1: the map, the combo shop, the versus screen, the fight, the end screens.
    void careerFight() {
        home();
        ASSERT_TRUE(press("MainMenu/MainPanel/CareerButton"));
        ASSERT_TRUE(press("EpisodeMenu/Episodes/Episode1/Open/1"));
        ASSERT_TRUE(press("mapMenu/Scroll/Content/Level_1"));
        press("ComboSelectionMenu/Holder/AddButton");
        ASSERT_TRUE(press("ComboSelectionMenu/Holder/StartMatchButton"));
        ASSERT_TRUE(press("VersusMenuPrefab/StartButton"));
        finishLoad();
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
        ASSERT_TRUE(fightToTheResult(1)) << "the fight has a result";
        ASSERT_TRUE(press("KoMatchSummary/Body/ContinueButton", 20.0f));
        ASSERT_TRUE(press("QuickMatchEndMenuManager/Body/ResumeButton", 20.0f));
        finishLoad();
        run(0.5f);
        EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
        expectCoinsInRange("after the fight");
    }
    int hostileCoins = 0; // the stored balance as the doctored store holds it
};

TEST_F(HostileStore, ExtremeValuesStartAndPlayWithoutOverflow) {
    const Flavour flavours[] = {
        {"the largest numbers", INT_MAX, std::numeric_limits<float>::max(), "99/99/99999 99:99:99"},
        {"the smallest numbers", INT_MIN, std::numeric_limits<float>::lowest(), ""},
        {"minus one", -1, -1.0f, "-1"},
    };
    for (const Flavour& f : flavours) {
        SCOPED_TRACE(f.what);
        engine.reset();
        platform::PlayerPrefs::close();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        TempFolder::write(folder.path() / "prefs.json", hostileStore(f));
        hostileCoins = f.number;
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{1, folder.path()});
        listen();
        platform::LogCapture log;
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
        ASSERT_TRUE(exists("MainMenu"));
        expectCoinsInRange("at start");
        everyScreen();
        careerFight();
        for (const char* screen : {"ComboSelectionMenu", "EntranceSelectionMenu", "CareerMenu", "EpisodeMenu", "mapMenu",
                                   "VersusMenuPrefab", "KoMatchSummary", "QuickMatchEndMenuManager"}) {
            EXPECT_TRUE(wasOpened(screen)) << screen;
        }
        if (f.number == INT_MAX) {
            // The entry fees are paid from the largest balance: a ladder match and a world-cup
            // match end on their own screens.
            EXPECT_TRUE(wasOpened("KOMatchEndMenuManager"));
            EXPECT_TRUE(wasOpened("WCMatchEndMenuManager"));
        }
        // What the run saved reads back in range.
        killAndRelaunch();
        expectCoinsInRange("after a relaunch");
    }
}

} // namespace

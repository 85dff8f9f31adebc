// Every mode of the game played from boot on a fresh data folder, one row each, by taps as a
// player would: the way in from the main menu, the fight (played by the pilot through the
// touch controls, the tutorial's lessons too), the match's end screens and the mode's own,
// and the screen the road leaves the player on, whose way on is tapped to show that it leads
// somewhere. What the roads saved is read back after a relaunch. In the daily challenge the
// player's landed punches are counted as they land and must come back as the cash on the
// match's counter, on the reward dialog and in the balance.
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FightPilot.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/CashScript.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerCombat.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using Winner = GameConstants::Winner;

// One match of a road: the taps from where the road stands into the match scene, the fight,
// and the taps from its result on.
struct Leg {
    std::vector<std::string> in;
    std::uint64_t seed = 1; // the pilot's; chosen so the fight ends with `winner`
    Winner winner = Winner::PLAYER;
    std::vector<std::string> out;
};

struct ModeRoad {
    const char* name;
    int coins; // the balance the road starts with (a fresh data folder has 100)
    std::vector<Leg> legs;
    std::string screen; // where the road leaves the player
    std::string wayOn;  // a button of that screen
    std::string opens;  // the template it opens
    std::vector<std::pair<std::string, int>> saved; // stored values the road leaves on disk
    bool paysCash = false; // the daily challenge: landed punches are cash, paid with the win
};

void PrintTo(const ModeRoad& road, std::ostream* os) { *os << road.name; }

const std::string kHub = "MainMenu/MainPanel/TournamentsButton";
const std::string kFee = "EntryFeeDialog/Body/OkButton";
const std::string kStart = "VersusMenuPrefab/StartButton";
const std::string kSummary = "KoMatchSummary/Body/ContinueButton";
const std::string kReward = "QuickMatchEndMenuManager/Body/ResumeButton";
const std::string kCupResult = "WCMatchEndMenuManager/NextButton";
const std::string kBracket = "VersusMenuPrefab/ModePanel/TournamentMode/TournamentButton";

const ModeRoad kRoads[] = {
    // Level 1 of episode 1, from the main menu's career button through the combo shop.
    {"CareerLevel", 100,
     {{{"MainMenu/MainPanel/CareerButton", "EpisodeMenu/Episodes/Episode1/Open/1", "mapMenu/Scroll/Content/Level_1",
        "ComboSelectionMenu/Holder/StartMatchButton", kStart},
       1, Winner::PLAYER, {kSummary, kReward}}},
     "MainMenu", "MainMenu/MainPanel/CareerButton", "EpisodeMenu", {{"1_Level_2", 1}, {"MatchedWon", 1}, {"COINS_KEY", 140}}},
    // The career hub's knock-out button, its entry fee (100) and the ladder's first match.
    {"SuddenDeathLadder", 100,
     {{{kHub, "CareerMenu/KnockOutButton", kFee, "SuddenDeathTournament/NextButton", kStart},
       3, Winner::PLAYER, {kSummary, "KOMatchEndMenuManager/Body/NextButton"}}},
     "SuddenDeathTournament", "SuddenDeathTournament/NextButton", "VersusMenuPrefab",
     {{"SuddenDeathMatchNumber", 2}, {"KO_Unlock", 1}, {"COINS_KEY", 20}}},
    // Its only way in is the versus screen of the ladder; its matches end as the ladder's do.
    // After the match the player goes back in and quits it through its back button.
    {"FourStageTournament", 100,
     {{{kHub, "CareerMenu/KnockOutButton", kFee, "SuddenDeathTournament/NextButton", kBracket,
        "TorunamentLevelsMenu/NextButton", kStart},
       1, Winner::PLAYER,
       {kSummary, "KOMatchEndMenuManager/Body/NextButton", "SuddenDeathTournament/NextButton", kBracket,
        "TorunamentLevelsMenu/BackButton", "AlertDialog/Body/OkButton"}}},
     "CareerMenu", "CareerMenu/KnockOutButton", "SuddenDeathTournament", {{"SuddenDeathMatchNumber", 2}, {"COINS_KEY", 20}}},
    // The three group matches, then the step into the knock-out stage and its first match.
    // The entry fee (150) is paid from the coins of matches won before.
    {"WorldCup", 400,
     {{{kHub, "CareerMenu/ChampionShipButton", kFee, "wcGroupStage/NextButton", kStart}, 3, Winner::PLAYER, {kSummary, kCupResult}},
      {{"CareerMenu/ChampionShipButton", "wcGroupStage/NextButton", kStart}, 1, Winner::PLAYER, {kSummary, kCupResult}},
      {{"CareerMenu/ChampionShipButton", "wcGroupStage/NextButton", kStart}, 1, Winner::PLAYER, {kSummary, kCupResult}},
      {{"CareerMenu/ChampionShipButton", "wcGroupStage/NextButton", "AlertDialog/Body/OkButton", "wcKnockOuts/NextButton", kStart},
       4, Winner::PLAYER, {kSummary, kCupResult}}},
     "CareerMenu", "CareerMenu/ChampionShipButton", "wcGroupStage", {{"wcMatchNumber", 3}, {"wcKOMatchNumber", 1}, {"WorldCupUnlock", 1}}},
    // The challenge of the day, accepted from the main menu's daily panel.
    {"DailyChallenge", 100,
     {{{"MainMenu/MainPanel/DailyPanel/DailyChallengeButton", kStart}, 3, Winner::PLAYER, {kSummary, kReward}}},
     "MainMenu", "MainMenu/MainPanel/CareerButton", "EpisodeMenu", {{"MatchedWon", 1}}, true},
    // The briefcase bracket's first match: after the knock-out the briefcase is taken from
    // over the ring (a ladder fetched, set up under it and climbed); the reward dialog's end
    // button records the bracket's result.
    {"Briefcase", 100,
     {{{"MainMenu/MainPanel/ClashButton", "clashModeMenu/NextButton", kStart},
       1, Winner::PLAYER, {kSummary, "QuickMatchEndMenuManager/Body/EndMatchButton"}}},
     "MainMenu", "MainMenu/MainPanel/ClashButton", "clashModeMenu", {{"clashMatchNumber", 1}, {"ClashWinner", 1}}},
    // The pilot takes the lessons (it taps the button each lesson shows); then the tutorial's
    // champion (strength, stamina and quickness 100) fights, and beats it; the end of the
    // tutorial's fight has its own dialog.
    {"Tutorial", 100,
     {{{"MainMenu/MainPanel/SettingsButton", "SettingsMenu/Body/TutorialButton", "AlertDialog/Body/OkButton"},
       1, Winner::AI, {kSummary, "youLoseMenu/Body/OkButton", kReward}}},
     "MainMenu", "MainMenu/MainPanel/CareerButton", "EpisodeMenu", {{"Tutorial", 1}}},
};

class ModeRoads : public frontend_testing::MenuFixture, public ::testing::WithParamInterface<ModeRoad> {
protected:
    // Steps until the widget shows (a dialog pops in, a bar fills), taps it, and lets what it
    // opens start (a scene load included).
    void press(const std::string& path, float within = 20.0f) {
        for (int frame = 0; frame < static_cast<int>(within * 60.0f) && !exists(path); ++frame) engine->step();
        ASSERT_TRUE(exists(path)) << "nothing to tap at " << path;
        tap(path);
        finishLoad();
        run(0.7f);
        finishLoad();
    }
    // The pilot plays the human side until the match has its result (15 simulated minutes
    // at most). Counts the human's landed punches: each one the opponent starts to reel from
    // while the human attacks.
    bool fightToTheResult(std::uint64_t seed) {
        FightPilot pilot(seed);
        landedPunches = 0;
        bool reeling = false;
        for (int frame = 0; frame < 60 * 900; ++frame) {
            pilot.beforeFrame();
            engine->step();
            const bool nowReeling = AiScript::currentState == AiScript::EnemyState::impact &&
                                    playerCombat::currentState == playerCombat::myPlayerState::attack;
            if (nowReeling && !reeling) ++landedPunches;
            reeling = nowReeling;
            LevelManager* driver = LevelManager::lInstance.get();
            if (driver && !driver->matchResults.empty()) {
                pilot.letGoOfTheControls();
                EXPECT_GT(pilot.taps(), 0) << "the pilot fought";
                return true;
            }
        }
        return false;
    }
    static std::string labelText(const std::string& path) {
        GameObject* o = findAny(path);
        platform::Label* label = o ? o->getComponent<platform::Label>() : nullptr;
        return label ? label->text() : "(no label at " + path + ")";
    }

    int landedPunches = 0;
};

TEST_P(ModeRoads, FromBootThroughTheFightAndTheEndScreensToAScreenWithAWayOn) {
    const ModeRoad& road = GetParam();
    boot();
    finishLoad();
    engine->step();
    ASSERT_TRUE(exists("MainMenu"));
    PlayerPrefs::setInt("COINS_KEY", road.coins);
    PlayerPrefs::save();

    int leg = 0;
    int cash = 0;
    for (const Leg& l : road.legs) {
        SCOPED_TRACE("match " + std::to_string(++leg));
        for (const std::string& path : l.in) {
            press(path);
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
        ASSERT_TRUE(fightToTheResult(l.seed)) << "the fight has a result";
        EXPECT_EQ(GameConstants::winner, l.winner) << "the pilot's seed " << l.seed;
        if (road.paysCash) {
            ASSERT_NE(CashScript::instance.get(), nullptr);
            cash = CashScript::instance->cashValue;
            EXPECT_GT(landedPunches, 0) << "the pilot landed punches";
            EXPECT_EQ(cash, landedPunches) << "one unit of cash for each landed punch";
            EXPECT_EQ(labelText("InGameEffects/CashCounter/CashBg/Value"), std::to_string(cash)) << "the match's counter";
        }
        for (const std::string& path : l.out) {
            if (road.paysCash && path == kReward) {
                for (int frame = 0; frame < 20 * 60 && !exists(path); ++frame) engine->step();
                EXPECT_EQ(labelText("QuickMatchEndMenuManager/Body/BonusWidget/Bonus"), std::to_string(cash)) << "the reward dialog's cash";
            }
            press(path);
            if (HasFatalFailure()) return;
        }
    }

    // The screen the road ends on, and its way on.
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    ASSERT_TRUE(exists(road.screen)) << "the road ends on " << road.screen;
    GameObject* wayOn = GameObject::find(road.wayOn);
    ASSERT_NE(wayOn, nullptr) << road.wayOn;
    ASSERT_NE(wayOn->getComponent<platform::Button>(), nullptr);
    opened.clear();
    press(road.wayOn);
    EXPECT_TRUE(wasOpened(road.opens)) << road.wayOn << " leads on";

    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", -1), static_cast<int>(road.legs.size())) << "every match counted";
    for (const auto& [key, value] : road.saved) EXPECT_EQ(PlayerPrefs::getInt(key, -1), value) << key;
    if (road.paysCash) {
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), road.coins + GameConstants::CoinsEarnQuickMatchWin + cash)
            << "the win's coins and the cash paid";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ModeRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<ModeRoad>& info) { return std::string(info.param.name); });

} // namespace

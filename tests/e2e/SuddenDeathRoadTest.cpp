// The career hub's tournaments as a player meets them, from a fresh data folder: the hub's
// entry fee, the eight matches of the sudden-death ladder (the first one fought by the
// pilot, the others with their result set where the fight ends) to the victory scene and
// its prize; a kill right after a paid win; and a daily challenge accepted, won and locked
// until the next day. What the roads saved is read back after a relaunch.
#include <string>

#include "FightPilot.hpp"
#include "frontend/MenuFixture.hpp"
#include "match/LevelManager.hpp"
#include "modes/SuddenDeathTournamentScript.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/DateTime.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

class TournamentRoads : public frontend_testing::MenuFixture {
protected:
    static constexpr std::uint64_t kDailySeed = 3;
    void SetUp() override {
        MenuFixture::SetUp();
        boot();
        finishLoad();
        engine->step();
    }
    void TearDown() override {
        platform::DateTime::useSystemClock();
        MenuFixture::TearDown();
    }
    // Taps the widget and lets the screens that it opens start.
    void press(const std::string& path) {
        ASSERT_TRUE(exists(path)) << "nothing to tap at " << path;
        tap(path);
        run(0.7f);
    }
    // Lets a scene load that a tap asked for finish.
    void settle() {
        finishLoad();
        run(0.5f);
    }
    // The pilot plays the human side, frame by frame, until the match has its result.
    bool fightToTheResult(std::uint64_t seed, float longest = 900.0f) {
        FightPilot pilot(seed);
        for (int frame = 0; frame < static_cast<int>(longest * 60.0f); ++frame) {
            pilot.beforeFrame();
            engine->step();
            LevelManager* driver = LevelManager::lInstance.get();
            if (driver && !driver->matchResults.empty()) return true;
        }
        return false;
    }
    static std::string text(const std::string& path) {
        GameObject* g = GameObject::find(path);
        auto* label = g ? g->getComponent<platform::Label>() : nullptr;
        return label ? label->text() : "<nothing at " + path + ">";
    }
    // From the ladder's next button through the versus screen into the match scene.
    void startLadderMatch() {
        press("SuddenDeathTournament/NextButton");
        ASSERT_TRUE(exists("VersusMenuPrefab/StartButton"));
        tap("VersusMenuPrefab/StartButton");
        settle();
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    }
    // After a fought match: the knock-out summary's continue button (shown once its bar is
    // full) hands over to the mode's end screen.
    void continueFromTheSummary() {
        for (int frame = 0; frame < 60 * 20 && !exists("KoMatchSummary/Body/ContinueButton"); ++frame) engine->step();
        press("KoMatchSummary/Body/ContinueButton");
    }
    // A match whose result is set where the fight would end: the end screen the match's end
    // screens open in the ladder's mode.
    void leaveMatch(bool won) {
        GameConstants::winner = won ? GameConstants::Winner::PLAYER : GameConstants::Winner::AI;
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/KOMatchEndMenuManager"));
        run(0.5f);
        ASSERT_TRUE(exists("KOMatchEndMenuManager"));
    }
};

TEST_F(TournamentRoads, TheHubsFeeThenEightLadderWinsToTheVictorySceneAndItsPrize) {
    ASSERT_TRUE(exists("MainMenu"));
    ASSERT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100) << "a fresh data folder";
    press("MainMenu/MainPanel/TournamentsButton");
    ASSERT_TRUE(exists("CareerMenu"));
    EXPECT_EQ(text("CareerMenu/KoProgress/Count"), "<nothing at CareerMenu/KoProgress/Count>") << "no entry yet";
    press("CareerMenu/KnockOutButton");
    press("EntryFeeDialog/Body/OkButton");
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 0);
    EXPECT_EQ(text("SuddenDeathTournament/Message"), "knockout all teams.");

    // Match 1 is fought.
    startLadderMatch();
    EXPECT_EQ(ControllerScript::team2, 8);
    ASSERT_TRUE(fightToTheResult(3)) << "the fight has a result";
    ASSERT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER) << "the pilot wins match 1 with this seed";
    continueFromTheSummary();
    ASSERT_TRUE(exists("KOMatchEndMenuManager")) << "the knock-out summary opens the ladder's end screen";
    EXPECT_EQ(text("KOMatchEndMenuManager/Body/Bonus"), "reward");
    press("KOMatchEndMenuManager/Body/NextButton");
    settle();
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(text("SuddenDeathTournament/Won"), "1");
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 20);

    // Matches 2 to 8: the result is set when the match scene stands.
    int expected = 20;
    for (int n = 2; n <= 8; ++n) {
        startLadderMatch();
        EXPECT_EQ(ControllerScript::team2, 9 - n) << n;
        leaveMatch(true);
        expected += 20 + 10 * (n - 1);
        if (n == 8) expected += 100; // the eighth win pays the ladder's prize with its bonus
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), expected) << n;
        EXPECT_EQ(exists("KOMatchEndMenuManager/Body/RestartButton"), n < 8) << n;
        press("KOMatchEndMenuManager/Body/NextButton");
        settle();
        if (n < 8) {
            ASSERT_TRUE(exists("SuddenDeathTournament")) << n;
            EXPECT_EQ(text("SuddenDeathTournament/Won"), std::to_string(n)) << n;
        }
    }
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Victory Scene");
    EXPECT_EQ(text("koFinalDialog/Body/Message"), "congratulations!!! you win the knockout tournament");
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), expected) << "the final dialog shows the prize, paid once";
    press("koFinalDialog/Body/CloseButton");
    settle();
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(text("SuddenDeathTournament/Message"), "congratulations!!! you win the tournament.");
    EXPECT_EQ(text("SuddenDeathTournament/Won"), "8");
    press("SuddenDeathTournament/BackButton");
    EXPECT_EQ(text("CareerMenu/KoProgress/Count"), "8/8");

    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 540);
    EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 9);
    EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", -1), 8);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", -1), 8);
}

TEST_F(TournamentRoads, AKillRightAfterAPaidLadderWinKeepsTheBonusAndTheAdvance) {
    press("MainMenu/MainPanel/TournamentsButton");
    press("CareerMenu/KnockOutButton");
    press("EntryFeeDialog/Body/OkButton");
    startLadderMatch();
    leaveMatch(true); // the bonus is paid as the screen opens; the app dies before next
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 20);
    EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 2);
    EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", -1), 1);
    listen();
    MenuManager::state = State::MAIN_MENU;
    boot();
    settle();
    press("MainMenu/MainPanel/TournamentsButton");
    EXPECT_EQ(text("CareerMenu/KoProgress/Count"), "1/8");
    press("CareerMenu/KnockOutButton");
    EXPECT_FALSE(exists("EntryFeeDialog")) << "the paid entry is kept";
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(text("SuddenDeathTournament/Won"), "1");
    EXPECT_EQ(ControllerScript::team2, 7) << "match 2 is next, not the paid match 1 again";
}

TEST_F(TournamentRoads, QuittingALadderMatchFromThePauseMenuEndsTheRunAsALoss) {
    press("MainMenu/MainPanel/TournamentsButton");
    press("CareerMenu/KnockOutButton");
    press("EntryFeeDialog/Body/OkButton");
    startLadderMatch();
    // The entrances skipped (the warm-up screen covers the fight's buttons): the fight's pause
    // button shows at the bell.
    run(1.0f);
    ASSERT_TRUE(exists("WarmUpPlayersMenuPrefab/StartButton"));
    tap("WarmUpPlayersMenuPrefab/StartButton");
    run(3.0f);
    ASSERT_FALSE(exists("WarmUpPlayersMenuPrefab"));
    ASSERT_TRUE(exists("PauseButton"));
    tap("PauseButton");
    engine->step();
    ASSERT_TRUE(exists("PauseMenu/Body/QuitMatchButton"));
    tap("PauseMenu/Body/QuitMatchButton");
    engine->step();
    ASSERT_TRUE(exists("KOMatchEndMenuManager")) << "the pause menu's quit opens the ladder's end screen";
    EXPECT_EQ(text("KOMatchEndMenuManager/Body/Bonus"), "match loss");
    EXPECT_FALSE(exists("KOMatchEndMenuManager/Body/NextButton"));
    press("KOMatchEndMenuManager/Body/MainMenuButton");
    settle();
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(text("SuddenDeathTournament/Message"), "you are knocked out !!!");
    EXPECT_EQ(text("SuddenDeathTournament/Won"), "0");
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 0);
}

TEST_F(TournamentRoads, ADailyChallengeAcceptedWonAndLockedUntilTheNextDay) {
    using platform::DateTime;
    DateTime::setNow(DateTime(2026, 3, 10, 10, 0, 0));
    run(0.2f);
    const std::string panel = "MainMenu/MainPanel/DailyPanel/";
    ASSERT_EQ(text(panel + "RemainingTime"), "new challenge available");
    press(panel + "DailyChallengeButton");
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::DAILY_CHALLENGE);
    ASSERT_TRUE(exists("VersusMenuPrefab/StartButton"));
    tap("VersusMenuPrefab/StartButton");
    settle();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    ASSERT_TRUE(fightToTheResult(kDailySeed)) << "the fight has a result";
    ASSERT_EQ(GameConstants::winner, GameConstants::Winner::PLAYER) << "the pilot wins with this seed";
    continueFromTheSummary();
    ASSERT_TRUE(exists("QuickMatchEndMenuManager")) << "the reward dialog pays the daily challenge";
    const int paid = PlayerPrefs::getInt("COINS_KEY", -1) - 100;
    EXPECT_GE(paid, 40) << "40 coins and the cash picked up";
    press("QuickMatchEndMenuManager/Body/ResumeButton");
    settle();
    ASSERT_TRUE(exists("MainMenu"));

    // Locked for the rest of the day, with the countdown to the same time tomorrow.
    DateTime::setNow(DateTime(2026, 3, 11, 9, 0, 0));
    run(0.1f);
    EXPECT_EQ(text(panel + "RemainingTime"), "Time Left: 1:0:0");
    opened.clear();
    tap(panel + "DailyChallengeButton");
    EXPECT_FALSE(wasOpened("VersusMenuPrefab"));

    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getString("PlayDate", ""), "03/10/2026 10:00:00") << "saved with the coins";
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100 + paid);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", -1), 1);
    listen();
    boot();
    settle();
    EXPECT_EQ(text(panel + "RemainingTime"), "Time Left: 1:0:0");
    DateTime::setNow(DateTime(2026, 3, 11, 10, 0, 0));
    run(0.1f);
    EXPECT_EQ(text(panel + "RemainingTime"), "new challenge available");
    press(panel + "DailyChallengeButton");
    EXPECT_TRUE(exists("VersusMenuPrefab"));
}

} // namespace

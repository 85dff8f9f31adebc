// The sudden-death ladder: its screen, its match-end screen (bonus, advance, loss, paid
// replay) and its end in the victory scene with the tournament prize.
#include <string>

#include "ModesFixture.hpp"
#include "match/CountingLabelScript.hpp"
#include "modes/SuddenDeathTournamentScript.hpp"
#include "modes/TournamentPostMatchSummary.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "state/ControllerScript.hpp"

namespace modes_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Plays the knockout ladder from the outside: a run is written to the preferences, the menu scene
// is opened, buttons are tapped, and labels, statics and preferences are read back. storeRun and
// openLadder bring a run onto the screen, and endMatch stands in for a played match by setting the
// result the match-end screen works from. The run lives both in static members and in the
// preferences, so the tests that need to know what was really saved call killAndRelaunch before
// they read.
class SuddenDeathLadder : public ModesFixture {
protected:
    // The stored run: the next match and whether the run is alive.
    static void storeRun(int next, int alive) {
        // The number is that of the next match, counted from 1, so next - 1 matches are won: 5
        // shows "4" wins, and 9 stands for a ladder with its eight matches won.
        PlayerPrefs::setInt("SuddenDeathMatchNumber", next);
        PlayerPrefs::setInt("isSuddenMatchWinner", alive);
        // Marks the entry as paid. A reset puts this back to 0 together with the run.
        PlayerPrefs::setInt("KO_Unlock", 1);
        PlayerPrefs::save();
    }
    void openLadder() {
        // Cleared before the scene opens, so that wasOpened answers for this entry and what
        // follows it, not for an earlier one.
        opened.clear();
        openMenuScene(State::SUDDEN_DEATH_MENU);
        // A fatal assertion leaves this helper but not the test that called it. It also needs a
        // function returning void, which is why tests fetch the screen through ladder() instead of
        // getting it from here.
        ASSERT_NE(ladder(), nullptr);
    }
    // Looked up on each call rather than kept, because scene loads and relaunches replace the
    // screen and would leave a stored pointer dangling.
    static SuddenDeathTournamentScript* ladder() { return screen<SuddenDeathTournamentScript>("SuddenDeathTournament"); }
    // Slots count from 0 and matches from 1: match n belongs to slot n - 1.
    static bool lockShown(int slot) { return ladder()->locked[static_cast<std::size_t>(slot)]->activeSelf(); }
    // The match-end screen as the match leaves it after match n.
    TournamentPostMatchSummary* endMatch(int n, bool won) {
        // The result has to be in place before the screen is created, because creating it settles
        // the match: tests find the coins paid and the counters raised as soon as endMatch
        // returns.
        GameConstants::suddenDeathMatchNumber = n;
        GameConstants::mode = GameConstants::GameMode::SUDDEN_DEATH;
        GameConstants::winner = won ? GameConstants::Winner::PLAYER : GameConstants::Winner::AI;
        create("SubMenus/KOMatchEndMenuManager");
        return screen<TournamentPostMatchSummary>("KOMatchEndMenuManager");
    }
    // A plain character pointer, so callers wrap it in std::string before appending a widget's
    // name; two pointers cannot be added.
    static constexpr const char* kEnd = "KOMatchEndMenuManager/Body/";
};

TEST_F(SuddenDeathLadder, TheFirstEntryHighlightsMatchOneAgainstTeamEight) {
    openLadder();
    EXPECT_EQ(GameConstants::suddenDeathMatchNumber, 1);
    // The opponents run downwards: team2 is 9 minus the match number, so match 1 meets team 8 and
    // match 8 meets team 1.
    EXPECT_EQ(ControllerScript::team2, 8);
    EXPECT_EQ(ladder()->message->text(), "knockout all teams.");
    EXPECT_EQ(ladder()->totalKOTeamsLabel->text(), "0");
    EXPECT_FALSE(ladder()->cup->activeSelf());
    EXPECT_FALSE(lockShown(0));
    // One lock is open per match reached, here slot 0 for match 1; the other seven stay shut.
    for (int slot = 1; slot < 8; ++slot) EXPECT_TRUE(lockShown(slot)) << slot;
    // Each slot names the wrestler of its team's country (the quick-match opponents).
    const char* names[] = {"Craig", "Bruce", "Angelo", "Ahmed", "George", "Shang", "Jack", "Ali"};
    for (int slot = 0; slot < 8; ++slot) {
        // Slot s belongs to match s + 1, whose opponent is 9 - (s + 1) = 8 - s. Slot 0 carries the
        // flag of team 8 and slot 7 that of team 1.
        EXPECT_EQ(ladder()->flags[static_cast<std::size_t>(slot)]->spriteName(), ControllerScript::getTeamNameInt(8 - slot))
            << slot;
        EXPECT_EQ(ladder()->playerNames[static_cast<std::size_t>(slot)]->text(), names[slot]) << slot;
    }
    GameObject* highlight = ladder()->flags[0]->transform()->child(0)->gameObject();
    EXPECT_EQ(highlight->getComponent<platform::Sprite>()->color(), platform::Color::yellow());
    // Exactly one tween: none would mean a still highlight, and two would pull at the same scale.
    EXPECT_EQ(platform::Tween::count(highlight), 1) << "the current slot pulses";
    // It pulses on real time, also while the game is paused.
    platform::Time::setTimeScale(0.0f);
    // At time scale 0 game time stands still, so growth seen after these 0.3 seconds can only come
    // from a tween on real time.
    run(0.3f);
    EXPECT_GT(highlight->transform()->localScale().x, 1.0f);
    // The scale is global, so it is put back before anything else depends on game time.
    platform::Time::setTimeScale(1.0f);
    EXPECT_EQ(platform::Tween::count(ladder()->flags[1]->transform()->child(0)->gameObject()), 0);
}

TEST_F(SuddenDeathLadder, TheStoredRunDecidesLocksMessageCountAndCup) {
    // The columns follow from next: won is next - 1, team2 is 9 - next, and openLocks is next but
    // at most 8. For next 5 that gives "4", team 4 and slots 0 to 4 open. A lost run keeps its
    // progress and changes the message; the cup needs next 9 on a living run.
    struct Case {
        int next;
        int alive;
        const char* message;
        const char* won;
        int team2;
        int openLocks; // slots 0 .. openLocks - 1 have their lock hidden
        bool cup;
    } cases[] = {
        {3, 1, "knockout all teams.", "2", 6, 3, false},
        {5, 0, "you are knocked out !!!", "4", 4, 5, false},
        {8, 1, "knockout all teams.", "7", 1, 8, false},
        {9, 1, "congratulations!!! you win the tournament.", "8", 0, 8, true},
    };
    for (const Case& c : cases) {
        // The relaunch drops the statics of the previous case, so the ladder has to take its state
        // from the run stored below.
        killAndRelaunch();
        listen();
        storeRun(c.next, c.alive);
        openLadder();
        EXPECT_EQ(ladder()->message->text(), c.message) << c.next;
        EXPECT_EQ(ladder()->totalKOTeamsLabel->text(), c.won) << c.next;
        EXPECT_EQ(ControllerScript::team2, c.team2) << c.next;
        EXPECT_EQ(ladder()->cup->activeSelf(), c.cup) << c.next;
        // With openLocks 3, slots 0 to 2 must be open and 3 to 7 locked; with 8 no slot is left
        // locked.
        for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(lockShown(slot), slot >= c.openLocks) << c.next << " slot " << slot;
    }
}

TEST_F(SuddenDeathLadder, NextStartsTheMatchOrOffersTheResetOfAFinishedRun) {
    openLadder();
    // A living run with matches left goes straight on to the versus screen, without a question.
    tap("SuddenDeathTournament/NextButton");
    EXPECT_TRUE(wasOpened("VersusMenuPrefab"));
    EXPECT_FALSE(exists("SuddenDeathTournament"));

    // The two ways a run can be over, lost at match 5 or won past match 8. Both lead to the same
    // reset and differ in the question.
    struct Case {
        int next;
        int alive;
        const char* question;
    } cases[] = {{5, 0, "tournament lost. Reset current data?"}, {9, 1, "current tournament will be reset?"}};
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        storeRun(c.next, c.alive);
        // A known balance that the reset must leave alone; it is compared again after the
        // relaunch.
        setCoins(40);
        openLadder();
        tap("SuddenDeathTournament/NextButton");
        EXPECT_FALSE(wasOpened("VersusMenuPrefab")) << c.next;
        ASSERT_TRUE(exists("AlertDialog")) << c.next;
        EXPECT_EQ(labelText("AlertDialog/Body/Message"), c.question) << c.next;
        EXPECT_FALSE(GameObject::find("AlertDialog/Body/CoinWidget")) << c.next << ": no coin widget";
        platform::LogCapture log;
        tapDialog("AlertDialog/Body/OkButton");
        EXPECT_TRUE(log.contains("onclick Event recieved in button listener")) << c.next;
        // The state changes with the tap, while the hub itself appears once the scene load has
        // been settled.
        EXPECT_EQ(MenuManager::state, State::CAREER_MENU) << c.next;
        settle();
        EXPECT_TRUE(exists("CareerMenu")) << c.next << ": the menu scene opens the hub";
        // labelText answers with the path in angle brackets when it finds no label, so this line
        // expects the label to be missing.
        EXPECT_EQ(labelText("CareerMenu/KoProgress/Count"), "<no CareerMenu/KoProgress/Count>")
            << "the entry is gone, so its progress group is hidden";
        // The reset is on disk: the next entry asks the fee again.
        killAndRelaunch();
        // The default -1 tells a missing key from a stored value: the reset must write a new run
        // at match 1, not just delete the old one.
        EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 1) << c.next;
        EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", -1), 0) << c.next;
        // The flag returns to 1, since a new run starts alive; left at 0 it would show as knocked
        // out before its first match.
        EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 1) << c.next;
        EXPECT_EQ(coins(), 40) << c.next;
    }
}

TEST_F(SuddenDeathLadder, BackReturnsToTheHub) {
    openLadder();
    tap("SuddenDeathTournament/BackButton");
    // No settle is needed here, unlike after the reset: the hub has taken the ladder's place as
    // soon as the tap returns.
    EXPECT_EQ(MenuManager::state, State::CAREER_MENU);
    EXPECT_TRUE(exists("CareerMenu"));
    EXPECT_FALSE(exists("SuddenDeathTournament"));
}

TEST_F(SuddenDeathLadder, AWonMatchPaysItsRisingBonusAndCountsTheWin) {
    openLadder();
    for (int n = 1; n <= 8; ++n) {
        // Read anew in each round, because the balance and both counters keep growing over the
        // eight matches.
        const int before = coins();
        const int played = GameConstants::totalNumberOfMatchesPlayed();
        const int won = GameConstants::totalNumberOfMatchesWon();
        platform::LogCapture log;
        TournamentPostMatchSummary* end = endMatch(n, true);
        ASSERT_NE(end, nullptr) << n;
        // The bonus grows by 10 a match: 20 for the first, 40 for the third, 90 for the eighth.
        const int bonus = 20 + 10 * (n - 1);
        const int prize = n == 8 ? GameConstants::coinsToWinSuddenDeathTournament : 0;
        EXPECT_EQ(coins(), before + bonus + prize) << n << ": the eighth win also pays the ladder's prize";
        EXPECT_TRUE(log.contains("Win Bonus: " + std::to_string(bonus))) << n;
        EXPECT_EQ(GameConstants::totalNumberOfMatchesPlayed(), played + 1) << n;
        EXPECT_EQ(GameConstants::totalNumberOfMatchesWon(), won + 1) << n;
        auto* counter = end->coinLabel->gameObject()->getComponent<CountingLabelScript>();
        ASSERT_NE(counter, nullptr);
        // The label counts to the bonus alone. After match 8 the balance has grown by bonus and
        // prize, yet the label still ends at 90.
        EXPECT_EQ(counter->endingValue, bonus) << n;
        run(2.0f); // the label counts up to the bonus
        EXPECT_EQ(end->coinLabel->text(), std::to_string(bonus)) << n;
        EXPECT_EQ(labelText(std::string(kEnd) + "Bonus"), "reward") << n;
        EXPECT_TRUE(end->isPlayerWonMatch) << n;
        EXPECT_TRUE(end->nextMatchButton->activeSelf()) << n;
        // After match 8 there is nothing to replay and no ladder to return to before the
        // celebration, so both buttons must be gone.
        EXPECT_EQ(exists(std::string(kEnd) + "MainMenuButton"), n < 8) << n << ": only next is left after the last match";
        EXPECT_EQ(exists(std::string(kEnd) + "RestartButton"), n < 8) << n;
        EXPECT_EQ(log.contains("//////////////-condition true"), n == 8) << n;
        // The next round creates a screen of the same name. This one is destroyed and a frame is
        // run first, so that lookups by name cannot find the old one.
        platform::destroy(end->gameObject());
        engine->step();
    }
}

TEST_F(SuddenDeathLadder, NextAfterAWinMovesTheLadderOnAndTheEighthReachesTheVictoryScene) {
    storeRun(7, 1);
    openLadder();
    // Starting from zero makes the later totals exact: 80 for match 7, then 80 + 90 + 100 = 270
    // after match 8.
    setCoins(0);
    ControllerScript::LoadGamePlayScene(); // the versus screen starts match 7
    settle();
    endMatch(7, true);
    tap(std::string(kEnd) + "NextButton");
    // The tap itself moves the state and the match number on; the scene and the ladder follow with
    // settle.
    EXPECT_EQ(MenuManager::state, State::SUDDEN_DEATH_MENU);
    EXPECT_EQ(GameConstants::suddenDeathMatchNumber, 8);
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(ControllerScript::team2, 1);
    EXPECT_EQ(ladder()->totalKOTeamsLabel->text(), "7");
    // The bonus of match 7, 20 + 10 * 6. Moving on to the next match must not pay it again.
    EXPECT_EQ(coins(), 80);

    ControllerScript::LoadGamePlayScene();
    settle();
    endMatch(8, true);
    EXPECT_EQ(coins(), 270) << "the eighth win pays its bonus and the ladder's prize together";
    // The same button now leads to the victory scene, because no ninth match exists.
    tap(std::string(kEnd) + "NextButton");
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Victory Scene");
    EXPECT_TRUE(wasOpened("koFinalDialog"));
    EXPECT_FALSE(wasOpened("wcFinalDialog"));
    EXPECT_EQ(labelText("koFinalDialog/Body/Message"), "congratulations!!! you win the knockout tournament");
    // Time for the coin label to count up; before that it may show a smaller number.
    run(2.0f);
    EXPECT_EQ(labelText("koFinalDialog/Body/Coins"), "100");
    EXPECT_EQ(coins(), 270) << "the final dialog shows the prize the eighth win paid, and pays nothing";
    platform::LogCapture log;
    // Close leads back to the ladder, while OK would leave the player in the victory scene.
    tapDialog("koFinalDialog/Body/CloseButton");
    EXPECT_TRUE(log.contains("cancel button click"));
    settle();
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(ladder()->message->text(), "congratulations!!! you win the tournament.");
    // The stored number is now 9, so the ladder shows eight wins and the cup.
    EXPECT_EQ(ladder()->totalKOTeamsLabel->text(), "8");
    EXPECT_TRUE(ladder()->cup->activeSelf());
    EXPECT_EQ(coins(), 270);
}

TEST_F(SuddenDeathLadder, ALossEndsTheRunUntilTheReset) {
    storeRun(5, 1);
    openLadder();
    const int before = coins();
    TournamentPostMatchSummary* end = endMatch(5, false);
    EXPECT_EQ(coins(), before);
    // Without the next button the player is left with the paid replay or the way back to the menu.
    EXPECT_FALSE(end->nextMatchButton->activeSelf());
    EXPECT_EQ(end->coinLabel->text(), "0");
    EXPECT_EQ(labelText(std::string(kEnd) + "Bonus"), "match loss");
    // Plain totals are enough here, because this is the only match the test ends.
    EXPECT_EQ(GameConstants::totalNumberOfMatchesWon(), 0);
    EXPECT_EQ(GameConstants::totalNumberOfMatchesPlayed(), 1);
    // The game is stopped on purpose: leaving the screen has to set the scale back to 1, or the
    // next scene would start frozen.
    platform::Time::setTimeScale(0.0f);
    tap(std::string(kEnd) + "MainMenuButton");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    settle();
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    EXPECT_EQ(ladder()->message->text(), "you are knocked out !!!");
    // A loss leaves the match number at 5, so the four earlier wins still count on the ladder.
    EXPECT_EQ(ladder()->totalKOTeamsLabel->text(), "4");
    tap("SuddenDeathTournament/NextButton");
    EXPECT_EQ(labelText("AlertDialog/Body/Message"), "tournament lost. Reset current data?");
    tapDialog("AlertDialog/Body/OkButton");
    EXPECT_EQ(MenuManager::state, State::CAREER_MENU);
    EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 1);
    settle();
    EXPECT_TRUE(exists("CareerMenu"));
}

TEST_F(SuddenDeathLadder, AReplayCostsAHundredCoinsAndReplaysTheSameMatch) {
    // The balances sit around the price of 100: one coin short is refused, the exact price is
    // enough and leaves 0, and 500 leaves 400.
    struct Case {
        int balance;
        bool replays;
        int left;
    } cases[] = {{99, false, 99}, {100, true, 0}, {500, true, 400}};
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        storeRun(4, 1);
        openLadder();
        TournamentPostMatchSummary* end = endMatch(4, false);
        // Set after the match-end screen exists, so that the replay's price is the only thing left
        // to change the balance.
        setCoins(c.balance);
        tap(std::string(kEnd) + "RestartButton");
        // The flag is raised by the tap, before the player has confirmed or paid.
        EXPECT_TRUE(end->isRestartButtonClicked) << c.balance;
        ASSERT_TRUE(exists("AlertDialog")) << c.balance;
        EXPECT_EQ(labelText("AlertDialog/Body/Message"), "restart match?") << c.balance;
        EXPECT_EQ(labelText("AlertDialog/Body/CoinWidget/Coins"), "100") << c.balance;
        tapDialog("AlertDialog/Body/OkButton");
        EXPECT_EQ(coins(), c.left) << c.balance;
        // The event is static and outlives the dialog. A handler left on it would run again at the
        // next confirmed dialog, so it must be gone whether the replay was paid or refused.
        EXPECT_FALSE(AlertDialogManager::AlertDialogConfirmButtonClicked.hasSubscribers()) << c.balance;
        if (!c.replays) {
            // The shortfall, 100 - 99.
            EXPECT_EQ(GameConstants::neededCoins, 1);
            EXPECT_EQ(InsufficientAmountDialogListener::descriptionText, "InSufficient Coins");
            // The dialog's name is spelled this way in the lookups; correcting it here alone would
            // make them miss.
            ASSERT_TRUE(exists("InsufficientAmoutDialog"));
            EXPECT_TRUE(exists("KOMatchEndMenuManager")) << "the match-end screen stays";
            platform::LogCapture log;
            tapDialog("InsufficientAmoutDialog/Body/OkButton");
            EXPECT_TRUE(log.contains("Event Count: "));
            // The coin dialog has an event of its own, which must be released just like the
            // alert's.
            EXPECT_FALSE(InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.hasSubscribers());
            continue;
        }
        settle();
        EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match") << c.balance;
        EXPECT_EQ(GameConstants::suddenDeathMatchNumber, 4) << c.balance << ": the same match";
        // Match 4 meets team 9 - 4 = 5, as before the loss.
        EXPECT_EQ(ControllerScript::team2, 5) << c.balance << ": against the same team";
        // Won this time: the same bonus as a first win, and the ladder moves on.
        const int beforeWin = coins();
        endMatch(4, true);
        // 20 + 10 * 3, with nothing taken off for the earlier loss.
        EXPECT_EQ(coins(), beforeWin + 50) << c.balance;
        tap(std::string(kEnd) + "NextButton");
        EXPECT_EQ(GameConstants::suddenDeathMatchNumber, 5) << c.balance;
        // The loss had marked the run as over, so the win has to bring it back to life; otherwise
        // the ladder would stand at match 5 and still be knocked out.
        EXPECT_EQ(GameConstants::isSuddenMatchWinner, 1) << c.balance;
    }
}

TEST_F(SuddenDeathLadder, AKilledAppKeepsTheBonusTheAdvanceAndTheLoss) {
    storeRun(3, 1);
    openLadder();
    const int before = coins();
    endMatch(3, true); // paid; the app dies before next is tapped
    killAndRelaunch();
    listen();
    // The bonus of match 3 is 20 + 10 * 2. It must be saved when the match-end screen is created,
    // since no button was tapped.
    EXPECT_EQ(coins(), before + 40);
    // Bonus and advance have to reach the disk together: with the number still at 3, the match
    // could be won and paid again.
    EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 4) << "the paid match is not offered again";
    EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 1);
    openLadder();
    EXPECT_EQ(ControllerScript::team2, 5);

    endMatch(4, false);
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("isSuddenMatchWinner", -1), 0) << "a loss is not undone by a kill";
    // The number stays at the lost match, which is what a replay would need.
    EXPECT_EQ(PlayerPrefs::getInt("SuddenDeathMatchNumber", -1), 4);
    // One win and one loss, counted across two relaunches.
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", -1), 2);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", -1), 1);
}

TEST_F(SuddenDeathLadder, ARestartDialogAskedTwiceChargesOnce) {
    storeRun(2, 1);
    openLadder();
    TournamentPostMatchSummary* end = endMatch(2, false);
    setCoins(300);
    // Called directly, so that two requests arrive with no frame between them.
    end->restartButtonClicked();
    end->restartButtonClicked();
    // The second request must not subscribe again: with two handlers one OK would charge twice and
    // leave 100 instead of 200.
    EXPECT_EQ(AlertDialogManager::AlertDialogConfirmButtonClicked.count(), 1);
    // Lets the dialog pop in before its button is tapped.
    run(0.7f);
    tap("AlertDialog/Body/OkButton");
    EXPECT_EQ(coins(), 200);
}

} // namespace
} // namespace modes_testing

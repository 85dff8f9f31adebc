// The career hub: the tournaments' progress, their entry fees and the hand-over to their
// screens.
#include "ModesFixture.hpp"
#include "modes/CareerMenuListener.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/MatchFeeDialogListener.hpp"
#include "state/GameModeManager.hpp"

namespace modes_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Opens the career hub from a menu scene and checks the progress it shows, the fee it takes and
// the screen it hands over to. Paying a fee touches several things together: the coin balance, the
// entry flag, both game mode variables and the static confirm event of the fee dialog, so the
// tests look at them side by side.
class CareerHub : public ModesFixture {
protected:
    // The fatal assertion ends only this helper when it fails; the calling test goes on after it.
    void openHub() {
        opened.clear();
        openMenuScene(State::CAREER_MENU);
        ASSERT_NE(hub(), nullptr);
    }
    // Looks the screen up on each call, so a hub that was closed and reopened is found anew and no
    // old pointer is used.
    static CareerMenuListener* hub() { return screen<CareerMenuListener>("CareerMenu"); }
    // Taps the ladder's button and pays its fee in the dialog.
    void payLadderFee() {
        tap("CareerMenu/KnockOutButton");
        ASSERT_TRUE(exists("EntryFeeDialog"));
        tapDialog("EntryFeeDialog/Body/OkButton");
    }
};

// Checks the empty progress of a new install, then opens and cancels both fee dialogs.
TEST_F(CareerHub, AFreshInstallShowsNoProgressAndAsksBothFees) {
    openHub();
    EXPECT_EQ(MenuManager::state, State::CAREER_MENU);
    EXPECT_EQ(hub()->totalKOteamsLabel->text(), "0/8");
    EXPECT_EQ(hub()->wcTotalMatchesPlayedLabel->text(), "0/5");
    EXPECT_FLOAT_EQ(hub()->KOMatchProgress->value(), 0.0f);
    EXPECT_FLOAT_EQ(hub()->wcMatchprogress->value(), 0.0f);
    EXPECT_FALSE(hub()->KoProgressWidget->activeSelf());
    EXPECT_FALSE(hub()->WcProgressWidget->activeSelf());

    struct Case {
        const char* button;
        const char* fee;
        const char* prize;
        const char* reward;
    } cases[] = {{"KnockOutButton", "100", "100", "350"}, {"ChampionShipButton", "150", "300", "100"}};
    // Both dialogs are opened in one visit to the hub, so the second also shows that the first
    // left neither its texts nor its handler behind.
    for (const Case& c : cases) {
        tap(std::string("CareerMenu/") + c.button);
        ASSERT_TRUE(exists("EntryFeeDialog")) << c.button;
        EXPECT_EQ(labelText("EntryFeeDialog/Body/Fee"), c.fee) << c.button;
        EXPECT_EQ(labelText("EntryFeeDialog/Body/Prize"), c.prize) << c.button;
        EXPECT_EQ(labelText("EntryFeeDialog/Body/Reward"), c.reward) << c.button;
        EXPECT_TRUE(exists("EntryFeeDialog/Body/CloseButton")) << c.button;
        tapDialog("EntryFeeDialog/Body/CloseButton"); // a cancelled fee leaves no handler
        // The event is static and outlives the dialog. A handler left on it would also run when a
        // later fee is confirmed.
        EXPECT_FALSE(MatchFeeDialogListener::AlertDialogConfirmButtonClicked.hasSubscribers()) << c.button;
        EXPECT_TRUE(exists("CareerMenu")) << c.button;
    }
    // Both fees were cancelled, so the 100 coins are untouched.
    EXPECT_EQ(coins(), 100);
}

// Tries balances on both sides of the 100 coin fee. With 100 the fee is paid and 0 remain, with
// 250 there are 150 left, and with 99 nothing is taken and the shortfall is 1.
TEST_F(CareerHub, TheLadderFeeIsPaidFromExactlyAHundredAndAShortfallPaysNothing) {
    struct Case {
        int balance;
        bool pays;
        int left;
        int shortfall;
    } cases[] = {{100, true, 0, 0}, {99, false, 99, 1}, {250, true, 150, 0}, {0, false, 0, 100}};
    for (const Case& c : cases) {
        // Each balance starts from a fresh store, as an entry paid in one case would otherwise
        // keep the next from being asked.
        killAndRelaunch();
        freshStore();
        listen();
        setCoins(c.balance);
        // Set to a value no shortfall can have, so the number checked below must have been written
        // by this attempt.
        GameConstants::neededCoins = -1;
        openHub();
        payLadderFee();
        EXPECT_EQ(coins(), c.left) << c.balance;
        EXPECT_EQ(GameConstants::isKO_Unlocked(), c.pays ? 1 : 0) << c.balance;
        EXPECT_FALSE(MatchFeeDialogListener::AlertDialogConfirmButtonClicked.hasSubscribers()) << c.balance;
        if (c.pays) {
            // The mode is kept in two places, GameConstants and GameModeManager, and paying has to
            // set both alike.
            EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::SUDDEN_DEATH) << c.balance;
            EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::SUDDEN_DEATH) << c.balance;
            EXPECT_TRUE(wasOpened("SuddenDeathTournament")) << c.balance;
            EXPECT_FALSE(exists("CareerMenu")) << c.balance;
            // The entry flag went to disk with the coins: a killed app keeps the paid entry.
            killAndRelaunch();
            EXPECT_EQ(PlayerPrefs::getInt("KO_Unlock", 0), 1) << c.balance;
            EXPECT_EQ(coins(), c.left) << c.balance;
        } else {
            EXPECT_EQ(GameConstants::neededCoins, c.shortfall) << c.balance;
            // The screen is registered under this exact spelling, so the text must match it letter
            // for letter.
            EXPECT_TRUE(wasOpened("InsufficientAmoutDialog")) << c.balance;
            EXPECT_EQ(InsufficientAmountDialogListener::descriptionText, "Insufficient Coins") << c.balance;
            EXPECT_TRUE(exists("CareerMenu")) << c.balance;
            EXPECT_FALSE(wasOpened("SuddenDeathTournament")) << c.balance;
        }
    }
}

// Leaves the paid ladder without playing and returns. The progress widget now shows, though the
// count is still 0/8, so it follows the entry flag and not the matches won.
TEST_F(CareerHub, ThePaidLaddersBackButtonReturnsToTheHubWithItsProgressShown) {
    openHub();
    payLadderFee();
    ASSERT_TRUE(exists("SuddenDeathTournament"));
    tap("SuddenDeathTournament/BackButton");
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(hub()->KoProgressWidget->activeSelf());
    EXPECT_FALSE(hub()->WcProgressWidget->activeSelf());
    EXPECT_EQ(labelText("CareerMenu/KoProgress/Count"), "0/8");
    tap("CareerMenu/KnockOutButton");
    EXPECT_FALSE(exists("EntryFeeDialog")) << "paid once per run";
    EXPECT_TRUE(exists("SuddenDeathTournament"));
}

// Pays the 150 coin fee out of 160 and checks that the ladder's flag stays at 0, so the two
// entries are bought separately.
TEST_F(CareerHub, TheWorldCupFeeSetsItsOwnModePairAndFlag) {
    setCoins(160);
    openHub();
    tap("CareerMenu/ChampionShipButton");
    tapDialog("EntryFeeDialog/Body/OkButton");
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(GameConstants::isWC_Unlocked(), 1);
    EXPECT_EQ(GameConstants::isKO_Unlocked(), 0);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::WORLDCUP);
    EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::WORLDCUP);
    EXPECT_FALSE(exists("CareerMenu"));
    killAndRelaunch();
    // Read after a relaunch, which shows that the flag was written to disk and not just held in
    // memory.
    EXPECT_EQ(PlayerPrefs::getInt("WorldCupUnlock", 0), 1);

    // 149 coins: a shortfall of 1 with the same message.
    killAndRelaunch();
    freshStore();
    listen();
    setCoins(149);
    openHub();
    tap("CareerMenu/ChampionShipButton");
    tapDialog("EntryFeeDialog/Body/OkButton");
    EXPECT_EQ(GameConstants::neededCoins, 1);
    EXPECT_EQ(coins(), 149);
    EXPECT_EQ(GameConstants::isWC_Unlocked(), 0);
}

TEST_F(CareerHub, AWonLadderShowsEightOfEightAndTheFeeDependsOnTheEntryFlagAlone) {
    // A stored match number of 9 means eight matches are behind the player, shown as 8/8 and a
    // full bar.
    PlayerPrefs::setInt("SuddenDeathMatchNumber", 9);
    PlayerPrefs::setInt("KO_Unlock", 1);
    PlayerPrefs::save();
    openHub();
    EXPECT_EQ(hub()->totalKOteamsLabel->text(), "8/8");
    EXPECT_FLOAT_EQ(hub()->KOMatchProgress->value(), 1.0f);
    EXPECT_TRUE(hub()->KoProgressWidget->activeSelf());
    tap("CareerMenu/KnockOutButton");
    EXPECT_FALSE(wasOpened("EntryFeeDialog"));
    EXPECT_TRUE(wasOpened("SuddenDeathTournament"));
    EXPECT_EQ(coins(), 100);

    // The same progress after the reset of the entry flag asks the fee again.
    killAndRelaunch();
    listen();
    // Only the entry flag changes; the match number stays at 9. The count therefore still reads
    // 8/8 while the widget hides and the fee is due again.
    PlayerPrefs::setInt("KO_Unlock", 0);
    PlayerPrefs::save();
    openHub();
    EXPECT_EQ(hub()->totalKOteamsLabel->text(), "8/8");
    EXPECT_FALSE(hub()->KoProgressWidget->activeSelf());
    tap("CareerMenu/KnockOutButton");
    EXPECT_TRUE(exists("EntryFeeDialog"));
}

TEST_F(CareerHub, AFeeDialogAskedTwiceChargesOnceOnOneOk) {
    setCoins(300);
    openHub();
    // The handler is called directly, so the second request arrives while the first dialog is
    // still waiting for an answer.
    hub()->KnockOutButtonClicked();
    hub()->KnockOutButtonClicked();
    EXPECT_EQ(MatchFeeDialogListener::AlertDialogConfirmButtonClicked.count(), 1);
    run(0.7f);
    tap("EntryFeeDialog/Body/OkButton");
    // One fee leaves 200 of the 300 coins. A handler subscribed twice would have taken a second
    // hundred.
    EXPECT_EQ(coins(), 200);
}

// Adds the two counters: 3 group matches and 1 knockout match give 4/5, and the bar stands at 4 /
// 5 = 0.8.
TEST_F(CareerHub, PartlyPlayedWorldCupCountsGroupAndKnockOutMatches) {
    GameConstants::wcMatchNumber = 3;
    GameConstants::wcknockoutMatch = 1;
    openHub();
    EXPECT_EQ(hub()->wcTotalMatchesPlayedLabel->text(), "4/5");
    EXPECT_FLOAT_EQ(hub()->wcMatchprogress->value(), 0.8f);
}

// Goes out and back in through the buttons and checks at each end that one screen replaces the
// other, so the two never stand together.
TEST_F(CareerHub, BackReturnsToTheMainMenuAndTheMainMenuLeadsBackHere) {
    openHub();
    tap("CareerMenu/BackButton");
    EXPECT_FALSE(exists("CareerMenu"));
    ASSERT_TRUE(exists("MainMenu"));
    tap("MainMenu/MainPanel/TournamentsButton");
    EXPECT_TRUE(exists("CareerMenu"));
    EXPECT_FALSE(exists("MainMenu"));
    EXPECT_EQ(MenuManager::state, State::CAREER_MENU);
}

} // namespace
} // namespace modes_testing

// The line-up's substitutes list and skills panel: unlocking, upgrading and swapping.
#include <string>

#include "SquadFixture.hpp"
#include "frontend/PlayerLineUpManager.hpp"
#include "frontend/SubstitutePlayersList.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Drives the substitutes list and the skills panel of the line-up screen through taps and named
// messages, then checks coins, stored preferences, the squad file and what is on screen. The tests
// open the list with openSubstitutes, which writes the squad and picks a starter, and many go on
// to a member's card with openCard. Squad entries, row locks and wrestler numbers are three
// different countings: squad entry 6 has lock 4 and is stored in a slot as wrestler 7. Unlock
// marks and the squad have to be in place before the list is opened.
const std::string kRoot = "PlayerLineUpMenu";

// Builds member n with the id "n" and the name "Mn". The four skills go in the order defense,
// quickness, stamina, strength, so the case tables below read in that order.
TeamManagement member(int n, float defense, float quickness, float stamina, float strength) {
    return TeamManagement(std::to_string(n), "M" + std::to_string(n), defense, quickness, stamina, strength);
}

// Twelve members whose defense alone rises, from 40 to 51, so entry i averages 47.5 + i / 4. Entry
// 4 gives 48.5 and entry 8 gives 49.5, the two halves that the rounding checks rely on.
std::vector<TeamManagement> squad() {
    std::vector<TeamManagement> s;
    for (int i = 0; i < 12; ++i) s.push_back(member(i, 40.0f + static_cast<float>(i), 50, 50, 50));
    return s;
}

class Substitutes : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // The line-up with the squad on file, the manager panel closed and starter `starter`
    // picked, so the substitutes list is up.
    void openSubstitutes(const std::vector<TeamManagement>& members, int starter = 0) {
        // The file is written before the button is tapped, so the screen opens on these members.
        writeSquad(members);
        tap("MainMenu/MainPanel/LineUpButton");
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may only follow from this one.
        ASSERT_TRUE(exists(kRoot));
        if (shown(kRoot + "/TeamManager")) tap(kRoot + "/TeamManager");
        tap(kRoot + "/LineUp/" + std::to_string(starter));
        ASSERT_TRUE(shown(kRoot + "/Substitutes"));
    }
    // Opens the skills card of a squad entry from the list. Entries below 7 are on the first page,
    // the others one NextPage tap further, so the list must stand on page 1 when this is called.
    // The row's lock must already be open, because a locked row lies under its lock.
    void openCard(int squadIndex) {
        const std::string page = squadIndex < 7 ? "Page1" : "Page2";
        if (page == "Page2") tap(kRoot + "/Substitutes/NextPage");
        tap(kRoot + "/Substitutes/" + page + "/" + std::to_string(squadIndex));
        ASSERT_TRUE(shown(kRoot + "/Skills"));
    }
};

// Tries both sides of the price: 199 coins fail with a shortfall of 200 - 199 = 1 and leave
// everything as it was, while exactly 200 are enough and leave 0.
TEST_F(Substitutes, UnlockingARowCostsTwoHundredAndTooFewCoinsShowTheShortfall) {
    openSubstitutes(squad());
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page1Locks/0"));
    EXPECT_FALSE(shown(kRoot + "/Substitutes/BuyDialogue"));

    setCoins(199);
    tap(kRoot + "/Substitutes/Page1Locks/0");
    EXPECT_TRUE(shown(kRoot + "/Substitutes/BuyDialogue"));
    tap(kRoot + "/Substitutes/BuyDialogue/Yes");
    EXPECT_FALSE(shown(kRoot + "/Substitutes/BuyDialogue"));
    EXPECT_EQ(coinDialogShortfall(), "1");
    EXPECT_EQ(coins(), 199);
    EXPECT_FALSE(SubstitutePlayersList::isRowUnlocked(0));
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page1Locks/0"));
    // The first attempt's dialog is closed here, so that the next shortfall check speaks for the
    // second purchase alone.
    tap("InsufficientAmoutDialog/Body/CloseButton");

    setCoins(200);
    tap(kRoot + "/Substitutes/Page1Locks/0");
    tap(kRoot + "/Substitutes/BuyDialogue/Yes");
    EXPECT_EQ(coinDialogShortfall(), "");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(PlayerPrefs::getInt("SubstitutePlayer_0", 0), 1);
    EXPECT_FALSE(shown(kRoot + "/Substitutes/Page1Locks/0"));
    // Only the row that was paid for opens; its neighbour keeps its lock.
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page1Locks/1"));
    // The substitute's mark is not a wrestler's: the carousel's wrestler 1 and wrestler 0 keys
    // are untouched by it.
    EXPECT_EQ(PlayerPrefs::getInt("Player_0", -1), 1) << "as the first launch left it";
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 0);
    EXPECT_EQ(PlayerPrefs::getInt("SubstitutePlayer_0", 0), 1) << "coins and unlock reach the disk together";
}

TEST_F(Substitutes, ThePageButtonsSwitchPagesWithTheirOwnLocks) {
    // Lock 6 belongs to squad entry 8 on the second page. It is opened before the list is built,
    // and its neighbour, lock 5, stays shut for comparison.
    PlayerPrefs::setInt("SubstitutePlayer_6", 1);
    openSubstitutes(squad());
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page1/2"));
    EXPECT_EQ(labelText(kRoot + "/Substitutes/Page1/4/Skill"), "48%"); // 48.5 goes to the even neighbour
    EXPECT_FALSE(shown(kRoot + "/Substitutes/Page2"));
    tap(kRoot + "/Substitutes/NextPage");
    EXPECT_FALSE(shown(kRoot + "/Substitutes/Page1"));
    // The locks are a separate group beside the rows, so they have to be hidden along with their
    // page.
    EXPECT_FALSE(shown(kRoot + "/Substitutes/Page1Locks"));
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page2/11"));
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page2Locks/5"));
    EXPECT_FALSE(shown(kRoot + "/Substitutes/Page2Locks/6"));
    EXPECT_EQ(labelText(kRoot + "/Substitutes/Page2/8/Name"), "M8");
    // Together with entry 4 this pins rounding to the even neighbour: always rounding halves up
    // would give 49% for entry 4, and cutting the fraction off would give 49% here.
    EXPECT_EQ(labelText(kRoot + "/Substitutes/Page2/8/Skill"), "50%"); // (48 + 50 + 50 + 50) / 4 = 49.5
    tap(kRoot + "/Substitutes/PreviousPage");
    EXPECT_TRUE(shown(kRoot + "/Substitutes/Page1"));
}

// The limit is tested skill by skill. In the first case 90 becomes 92 and 89 becomes 91, while 91
// and 95 stay, and the price is 20 however many skills rise. In the second case no skill is 90 or
// less, so nothing changes and nothing is charged.
TEST_F(Substitutes, TheUpgradeRaisesEverySkillOfNinetyOrLessByTwoForTwentyCoins) {
    struct Case {
        TeamManagement before;
        TeamManagement after;
        int coins;
        int cost;
    } cases[] = {
        {member(2, 90, 91, 89, 95), member(2, 92, 91, 91, 95), 100, 20},
        {member(2, 91, 95, 99, 92), member(2, 91, 95, 99, 92), 100, 0},
        {member(2, 10, 50, 88, 90), member(2, 12, 52, 90, 92), 100, 20},
        {member(2, 40, 40, 40, 40), member(2, 42, 42, 42, 42), 20, 20}, // exactly the price
    };
    // Lock 0 covers squad entry 2, the member that each case replaces.
    PlayerPrefs::setInt("SubstitutePlayer_0", 1);
    for (const Case& c : cases) {
        // The defense values 90, 91, 10 and 40 differ, so the trace tells which case failed.
        SCOPED_TRACE(c.before.Defense);
        std::vector<TeamManagement> members = squad();
        members[2] = c.before;
        setCoins(c.coins);
        openSubstitutes(members);
        openCard(2);
        tap(kRoot + "/Skills/UpgradeButton");
        run(0.4f);
        const std::vector<TeamManagement> saved = savedSquad();
        ASSERT_EQ(saved.size(), 12u);
        EXPECT_EQ(saved[2], c.after);
        EXPECT_EQ(coins(), c.coins - c.cost);
        // The bar is a fraction of 100, so a defense of 92 fills it to 0.92.
        EXPECT_NEAR(barOf(kRoot + "/Skills/Defense"), c.after.Defense / 100.0f, 1e-6f);
        // Three steps back undo the card, the list and the line-up. The next case starts again
        // from the main menu's line-up button, so the loop must end there.
        platform::GameObject::find("PlayerLineUpMenu")->sendMessage("BackButtonClicked");
        engine->step();
        tap(kRoot + "/BackButton");
        tap(kRoot + "/BackButton");
        engine->step();
    }
}

TEST_F(Substitutes, AnUpgradeWithTooFewCoinsShowsTheShortfallAndChangesNothing) {
    PlayerPrefs::setInt("SubstitutePlayer_0", 1);
    std::vector<TeamManagement> members = squad();
    openSubstitutes(members);
    openCard(2);
    // The dialog has to work out 20 - 15 = 5 afresh; a leftover 77 would show up in the shortfall
    // check.
    GameConstants::neededCoins = 77; // a stale value of an earlier dialog
    setCoins(15);
    platform::LogCapture log;
    tap(kRoot + "/Skills/UpgradeButton");
    EXPECT_EQ(coinDialogShortfall(), "5");
    EXPECT_TRUE(log.contains("uncomment these line on import"));
    EXPECT_EQ(coins(), 15);
    // The whole squad is compared, so a change to another member would be noticed too.
    EXPECT_EQ(savedSquad(), members);
}

TEST_F(Substitutes, TheCardShowsTheMemberAndHidesTheUpgradeOfATopMember) {
    PlayerPrefs::setInt("SubstitutePlayer_0", 1);
    PlayerPrefs::setInt("SubstitutePlayer_1", 1);
    std::vector<TeamManagement> members = squad();
    members[2] = member(2, 59, 60, 60, 60);   // 59.75: shows 60 but is still weak
    members[3] = member(3, 90, 90, 90, 90);
    openSubstitutes(members);
    openCard(2);
    // The average is (59 + 60 + 60 + 60) / 4 = 59.75, which the label rounds to 60%.
    EXPECT_EQ(labelText(kRoot + "/Skills/Card/Skill"), "60%");
    EXPECT_EQ(spriteOf(kRoot + "/Skills/Card/Face"), "w_3");
    EXPECT_TRUE(shown(kRoot + "/Skills/Pointer"));
    EXPECT_TRUE(shown(kRoot + "/Skills/UpgradeButton"));
    // Wrestlers count from 1 and squad entries from 0, so entry 2 is wrestler 3, with the face
    // w_3.
    EXPECT_EQ(GameConstants::SubstitutedPlayer, 3);
    // Back closes the card and returns to the list, where openCard can pick the next row.
    tap(kRoot + "/BackButton");
    openCard(3);
    EXPECT_FALSE(shown(kRoot + "/Skills/Pointer"));
    EXPECT_FALSE(shown(kRoot + "/Skills/UpgradeButton"));
}

// Starter 1 changes places with squad entry 6. The data is checked straight after the tap, the
// panels at steps of the timed sequence, so both the immediate saving and the order on screen are
// covered.
TEST_F(Substitutes, ASwapExchangesTheMembersStoresTheSlotAtOnceAndRebuildsTheFigures) {
    PlayerPrefs::setInt("SubstitutePlayer_4", 1); // squad entry 6
    // Two slots are in play, so starter 1 is a real slot with a figure of its own.
    GameConstants::TotalPlayers = 2;
    const std::vector<TeamManagement> members = squad();
    openSubstitutes(members, 1);
    openCard(6);
    platform::LogCapture log;
    // Slot 1 must now hold wrestler 7, which is entry 6 counted from 1, and the two entries must
    // have changed places in the file.
    tap(kRoot + "/Skills/SwapButton");
    // The file and the slot agree from the tap on, before the screen's sequence runs.
    EXPECT_EQ(PlayerPrefs::getInt("SelectedPlayer_1", 0), 7);
    std::vector<TeamManagement> saved = savedSquad();
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved[1], members[6]);
    EXPECT_EQ(saved[6], members[1]);
    EXPECT_TRUE(PlayerLineUpManager::showTeamManager);

    // The checks straddle the change: at about 0.75 s the card is still up, at 0.85 s the line-up
    // has replaced it, and at 0.95 s the manager panel with its advice has followed.
    run(0.75f);
    EXPECT_TRUE(shown(kRoot + "/Skills")) << "the panels change after 0.8 s";
    run(0.1f);
    EXPECT_TRUE(shown(kRoot + "/LineUp"));
    EXPECT_FALSE(shown(kRoot + "/Skills"));
    EXPECT_EQ(labelText(kRoot + "/LineUp/1/Name"), "M6");
    EXPECT_TRUE(log.contains("Player[0]Wrestler_1"));
    EXPECT_TRUE(log.contains("Player[1]Wrestler_2"));
    EXPECT_TRUE(exists("LineUpMenuPlayers/Wrestler_7")) << "slot 1's figure is the new wrestler";
    EXPECT_FALSE(shown(kRoot + "/TeamManager"));
    run(0.1f);
    EXPECT_TRUE(shown(kRoot + "/TeamManager"));
    EXPECT_EQ(labelText(kRoot + "/TeamManager/Advice"), "successfully changed");
}

// Entry 5 lies under lock 3, which is why the log speaks of row 3. The swap itself has to refuse,
// since the message gets past the lock that covers the row.
TEST_F(Substitutes, ALockedSubstituteIsNeverSwappedIn) {
    const std::vector<TeamManagement> members = squad();
    openSubstitutes(members, 0);
    // The row lies under its lock; a call by name still reaches the list and the panel.
    platform::GameObject* row = anyObject(kRoot + "/Substitutes/Page1/5");
    ASSERT_NE(row, nullptr);
    object(kRoot)->sendMessage("selectedSubPlayer", platform::Value{platform::Ref<platform::GameObject>(row)});
    // A frame runs so that the panel has taken in the chosen member before the swap button is
    // tapped.
    engine->step();
    platform::LogCapture log;
    tap(kRoot + "/Skills/SwapButton");
    // One second outlasts the 0.8 s sequence of a successful swap, so a late change would still be
    // caught.
    run(1.0f);
    EXPECT_TRUE(log.contains("The substitute of row 3 is locked: he cannot be swapped in"));
    EXPECT_EQ(savedSquad(), members);
    EXPECT_EQ(PlayerPrefs::getInt("SelectedPlayer_0", 0), 1);
}

// The unlock message carries no row, so it acts on the member chosen by the message before it.
// Entry 3 has lock 1, and the 50 coins, too few for the list's price of 200, stay untouched.
TEST_F(Substitutes, TheSkillsPanelUnlockOpensTheMembersOwnLockForNothing) {
    openSubstitutes(squad(), 0);
    platform::GameObject* row = anyObject(kRoot + "/Substitutes/Page1/3");
    object(kRoot)->sendMessage("selectedSubPlayer", platform::Value{platform::Ref<platform::GameObject>(row)});
    engine->step();
    setCoins(50);
    object(kRoot)->sendMessage("unlockPlayerNow");
    engine->step();
    EXPECT_TRUE(SubstitutePlayersList::isRowUnlocked(1));
    EXPECT_EQ(coins(), 50);
}

} // namespace
} // namespace frontend_testing

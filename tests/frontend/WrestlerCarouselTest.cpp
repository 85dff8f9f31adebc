// The wrestler carousel: picking the wrestler of each team slot and buying locked ones.
#include <string>

#include "SquadFixture.hpp"
#include "frontend/PlayerSelectionManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Carousel.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Drives the wrestler carousel as a player would: it opens it from the main menu, turns it with
// the next and previous buttons, and picks or buys the wrestler in front. Picks fill the team
// slots in order and the last one closes the screen. Slots, unlock marks and coins are read back
// from the stored preferences, so the tests check what is saved as well as what is shown. The
// number of slots and extra unlocks are set before the carousel opens.
const std::string kRoot = "PlayerSelectionMenu";

class Carousel : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // The carousel as the main menu's stats panel opens it.
    void openCarousel() {
        tap("MainMenu/MainPanel/StatsPanel/WrestlerButton");
        ASSERT_TRUE(exists(kRoot));
        engine->step();
    }
    // Turns the carousel one tap at a time until the given wrestler is in front. The focused index
    // counts from 0 and wrestlers from 1, hence the + 1. The limit of 40 taps ends the loop if the
    // buttons stop working, and the assertion then reports it.
    void focus(int wrestler) {
        auto* carousel = object(kRoot + "/Carousel")->getComponent<platform::Carousel>();
        // The player's fingers: the next and previous buttons until the wrestler is in front.
        for (int guard = 0; guard < 40 && carousel->focusedIndex() + 1 != wrestler; ++guard) {
            tap(kRoot + (carousel->focusedIndex() + 1 < wrestler ? "/NextButton" : "/PreviousButton"));
        }
        ASSERT_EQ(carousel->focusedIndex() + 1, wrestler);
    }
    // Writes the unlock mark directly, at no cost in coins.
    static void unlock(int wrestler) { PlayerPrefs::setInt("Player_" + std::to_string(wrestler), 1); }
    // Returns the stored wrestler number of a slot, or -1 if nothing was ever stored there.
    static int slot(int s) { return PlayerPrefs::getInt("SelectedPlayer_" + std::to_string(s), -1); }
};

// Covers the picks that must not count as well as those that do: after slot 0 is filled, a
// wrestler already in a slot and a locked one both leave slot 1 at its starting wrestler 2 and the
// screen open.
TEST_F(Carousel, PicksFillTheSlotsInTurnAndTheLastOneClosesTheScreen) {
    GameConstants::TotalPlayers = 2;
    unlock(5);
    unlock(6);
    openCarousel();
    EXPECT_EQ(spriteOf(kRoot + "/Slot0/Frame/Avatar"), "w_1");
    EXPECT_EQ(spriteOf(kRoot + "/Slot1/Frame/Avatar"), "w_2");
    focus(5);
    tap(kRoot + "/SelectButton");
    EXPECT_EQ(slot(0), 5);
    EXPECT_EQ(spriteOf(kRoot + "/Slot0/Frame/Avatar"), "w_5");
    // The marker stands on the slot that the next pick will fill.
    EXPECT_EQ(object(kRoot + "/Marker")->transform()->position(), object(kRoot + "/Slot1")->transform()->position());

    tap(kRoot + "/SelectButton"); // wrestler 5 is already in a slot
    EXPECT_EQ(slot(1), 2);
    EXPECT_TRUE(exists(kRoot));

    focus(7); // locked
    tap(kRoot + "/SelectButton");
    EXPECT_EQ(slot(1), 2);
    EXPECT_TRUE(exists(kRoot));

    focus(6);
    // Emptied just before the last pick, so the main menu found afterwards is the one this pick
    // opened.
    opened.clear();
    tap(kRoot + "/SelectButton");
    engine->step();
    EXPECT_EQ(slot(1), 6);
    EXPECT_FALSE(exists(kRoot));
    EXPECT_TRUE(wasOpened("MainMenu"));
}

TEST_F(Carousel, WithOneSlotTheFirstValidPickCloses) {
    GameConstants::TotalPlayers = 1;
    openCarousel();
    EXPECT_FALSE(shown(kRoot + "/Slot1"));
    // Wrestler 2 costs nothing and is open from the start, so no unlock is needed.
    focus(2);
    tap(kRoot + "/SelectButton");
    engine->step();
    EXPECT_EQ(slot(0), 2);
    EXPECT_FALSE(exists(kRoot));
}

// Values are shown for locked wrestlers too, as a fraction of 100: a strength of 63 fills the bar
// to 0.63. Wrestlers 14 and 20 share one set of values because both lie past the end of the table.
// The price is compared only where the buy button is shown.
TEST_F(Carousel, TheFocusedWrestlerShowsHisValuesAndPrice) {
    struct Case {
        int wrestler;
        float strength;
        float stamina;
        const char* price;
        bool buyShown;
    } cases[] = {
        {1, 42, 65, "0", false},
        {6, 63, 68, "100", true},
        {14, 90, 80, "100", true}, // past the table: its entry 12
        {20, 90, 80, "100", true},
    };
    openCarousel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrestler);
        focus(c.wrestler);
        EXPECT_NEAR(barOf(kRoot + "/Strength"), c.strength / 100.0f, 1e-6f);
        EXPECT_NEAR(barOf(kRoot + "/Stamina"), c.stamina / 100.0f, 1e-6f);
        EXPECT_EQ(shown(kRoot + "/BuyButton"), c.buyShown);
        if (c.buyShown) {
            EXPECT_EQ(labelText(kRoot + "/BuyButton/Price"), c.price);
        }
    }
}

// Wrestler 6 costs 100, so 60 coins leave a shortfall of 40 and change nothing, while exactly 100
// buy him and leave 0.
TEST_F(Carousel, BuyingALockedWrestlerTakesHisPriceOrShowsTheShortfall) {
    openCarousel();
    EXPECT_TRUE(shown(kRoot + "/Locks/Lock6"));
    focus(6);
    setCoins(60);
    tap(kRoot + "/BuyButton");
    EXPECT_EQ(coinDialogShortfall(), "40");
    EXPECT_EQ(coins(), 60);
    EXPECT_FALSE(GameConstants::IsPlayerUnlocked(6));
    tap("InsufficientAmoutDialog/Body/CloseButton");

    setCoins(100);
    tap(kRoot + "/BuyButton");
    EXPECT_EQ(coinDialogShortfall(), "");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(PlayerPrefs::getInt("Player_6", 0), 1) << "the wrestler's own number";
    // Wrestler 6 sits at index 5 of the carousel; storing the index in place of the number would
    // open wrestler 5 instead.
    EXPECT_EQ(PlayerPrefs::getInt("Player_5", 0), 0);
    EXPECT_FALSE(shown(kRoot + "/Locks/Lock6"));
    EXPECT_TRUE(shown(kRoot + "/Locks/Lock5"));
    EXPECT_FALSE(shown(kRoot + "/BuyButton"));

    // An open wrestler is never charged again, whatever calls the purchase.
    setCoins(500);
    // The message reaches the purchase although the buy button is now hidden, so the purchase
    // itself has to notice that the wrestler is open.
    object(kRoot)->sendMessage("PurchaseItem");
    EXPECT_EQ(coins(), 500);
    // After the restart the values come from storage, which shows that the purchase was saved.
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 500);
    EXPECT_EQ(PlayerPrefs::getInt("Player_6", 0), 1);
}

TEST_F(Carousel, OpeningFreesOnlyTheWrestlersThatCostNothing) {
    openCarousel();
    EXPECT_TRUE(GameConstants::IsPlayerUnlocked(1));
    EXPECT_TRUE(GameConstants::IsPlayerUnlocked(2));
    EXPECT_FALSE(GameConstants::IsPlayerUnlocked(3));
    EXPECT_FALSE(GameConstants::IsPlayerUnlocked(4));
    EXPECT_FALSE(shown(kRoot + "/Locks/Lock2"));
    EXPECT_TRUE(shown(kRoot + "/Locks/Lock3"));
    // The locks follow their wrestlers as the carousel turns.
    focus(4);
    // Gives the carousel time to come to rest before the positions of lock and wrestler are
    // compared.
    run(1.0f);
    EXPECT_EQ(object(kRoot + "/Locks/Lock4")->transform()->position(), object(kRoot + "/Carousel/4")->transform()->position());
}

TEST_F(Carousel, BackReturnsToTheMainMenuOrTheBriefcaseBracket) {
    for (State from : {State::MAIN_MENU, State::CLASH_MENU}) {
        openMenuScene(State::MAIN_MENU);
        openCarousel();
        // The way back depends on this state. It is set after opening, because the carousel is
        // reached through the main menu in both passes.
        MenuManager::state = from;
        // Drops the screens opened on the way here, so that an earlier main menu cannot satisfy
        // the check.
        opened.clear();
        tap(kRoot + "/BackButton");
        engine->step();
        EXPECT_FALSE(exists(kRoot));
        EXPECT_TRUE(wasOpened(from == State::CLASH_MENU ? "clashModeMenu" : "MainMenu"));
    }
}

} // namespace
} // namespace frontend_testing

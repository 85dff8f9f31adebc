// The gym screen and the efficiency screen.
#include <string>

#include "SquadFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/TapCollider.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace frontend_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;
using Sub = MenuManager::SubMenuState;

// The tests drive the gym and efficiency screens through taps and read the result in three places:
// the row's labels and bars, the coin balance, and the stored skill. The average and the coins are
// written before a screen opens, because an untrained row takes its starting value from
// "AverageSkills" as it opens. SetUp leaves the main menu on screen, which is where openGym()
// begins.
class Gym : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // The gym as the carousel's gym button opens it.
    void openGym() {
        // Needs the main menu on screen. A frame passes after each tap so that the next screen
        // stands before anything on it is tapped.
        tap("MainMenu/MainPanel/StatsPanel/WrestlerButton");
        engine->step();
        tap(std::string("PlayerSelectionMenu/GymButton"));
        engine->step();
        ASSERT_TRUE(exists(kGym));
    }
    // Compares one skill row. The value is text in points while both bars are fractions of 1, so
    // an untrained row is "50", 0.5 and 0.6. An empty price means the row must have no buy button.
    void row(const std::string& screen, const std::string& name, const std::string& value, float current, float next,
             const std::string& price) {
        // The helper is called from loops and for several rows, so the trace tells which screen
        // and row failed.
        SCOPED_TRACE(screen + "/" + name);
        EXPECT_EQ(labelText(screen + "/" + name + "/Value"), value);
        EXPECT_NEAR(barOf(screen + "/" + name + "/Current"), current, 1e-5f);
        EXPECT_NEAR(barOf(screen + "/" + name + "/Next"), next, 1e-5f);
        if (price.empty()) {
            EXPECT_FALSE(exists(screen + "/" + name + "/BuyButton"));
        } else {
            EXPECT_EQ(labelText(screen + "/" + name + "/BuyButton/Price"), price);
        }
    }
    static constexpr const char* kGym = "PlayerGymMenu";
    static constexpr const char* kEfficiency = "PlayerEfficiencyMenu";
};

TEST_F(Gym, WithNoStoredAverageEveryRowStartsAtFifty) {
    // Without the key the rows fall back to 50 points, with the next step shown at 60.
    PlayerPrefs::deleteKey("AverageSkills");
    openGym();
    for (const char* r : {"StaminaRow", "DefenceRow", "StrengthRow"}) row(kGym, r, "50", 0.5f, 0.6f, "120");
    EXPECT_EQ(labelText(std::string(kGym) + "/PlayerName"), "YOU");
    EXPECT_EQ(spriteOf(std::string(kGym) + "/Flag"), "USA");
}

// The price follows the decade the skill is in before the step: 47.25 lies in the forties and
// costs 100, and the 57.25 it becomes asks 120. A step adds ten points and keeps the fraction.
TEST_F(Gym, StepsOfTenForTheDecadesPriceUpToNinety) {
    struct Case {
        float average;
        int coinsBefore;
        std::string after;
        float next;
        std::string priceAfter;
        int cost;
    } cases[] = {
        {0.7f, 200, "80", 0.9f, "210", 200},
        {0.85f, 210, "95", 0.95f, "", 210},   // the step past 90 ends training, the next slider stays
        {0.4725f, 100, "57.25", 0.6725f, "120", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // The average is stored as a fraction, 0.7, while the trained skill below is stored in
        // points, 80.
        PlayerPrefs::setFloat("AverageSkills", c.average);
        setCoins(c.coinsBefore);
        openGym();
        tap(std::string(kGym) + "/StaminaRow/BuyButton");
        // A frame passes before the row is read, since in the second case the buy button has to be
        // gone by then.
        engine->step();
        row(kGym, "StaminaRow", c.after, std::stof(c.after) / 100.0f, c.next, c.priceAfter);
        // Every case starts with exactly the price, so this also shows that an equal balance is
        // enough and ends at 0.
        EXPECT_EQ(coins(), c.coinsBefore - c.cost);
        EXPECT_EQ(labelText("Header/Coins/CoinsLabel"), std::to_string(c.coinsBefore - c.cost));
        EXPECT_NEAR(PlayerPrefs::getFloat("Stamina_1", -1.0f), std::stof(c.after), 1e-4f);
        // Two steps back reach the main menu again, where the next pass of openGym() starts.
        tap(std::string(kGym) + "/BackButton");
        engine->step();
        ASSERT_TRUE(exists("PlayerSelectionMenu"));
        EXPECT_EQ(MenuManager::subState, Sub::CUSTOM_PLAYER);
        tap("PlayerSelectionMenu/BackButton");
        engine->step();
        // Stamina_1 still holds the last case's result. With this key gone the next case starts
        // from its own average instead of the raise already paid.
        PlayerPrefs::deleteKey("Stamina_1_trained");
    }
}

TEST_F(Gym, SeventyToEightyToNinetyThenNoMoreButton) {
    PlayerPrefs::setFloat("AverageSkills", 0.7f);
    setCoins(1000);
    openGym();
    tap(std::string(kGym) + "/DefenceRow/BuyButton");
    row(kGym, "DefenceRow", "80", 0.8f, 0.9f, "210");
    tap(std::string(kGym) + "/DefenceRow/BuyButton");
    engine->step();
    row(kGym, "DefenceRow", "90", 0.9f, 0.9f, "");
    EXPECT_EQ(coins(), 1000 - 200 - 210);
    // Training defence leaves the other rows at the average.
    row(kGym, "StaminaRow", "70", 0.7f, 0.8f, "200");
}

TEST_F(Gym, TooFewCoinsShowTheShortfallAndBuyNothing) {
    PlayerPrefs::setFloat("AverageSkills", 0.5f);
    setCoins(10);
    openGym();
    platform::LogCapture log;
    tap(std::string(kGym) + "/StrengthRow/BuyButton");
    // The price at 50 is 120 and 10 coins are held, so 110 are short.
    EXPECT_EQ(coinDialogShortfall(), "110");
    EXPECT_EQ(labelText("InsufficientAmoutDialog/Body/Message"), "InSufficient Coins");
    EXPECT_EQ(coins(), 10);
    row(kGym, "StrengthRow", "50", 0.5f, 0.6f, "120");
    tap("InsufficientAmoutDialog/Body/OkButton");
    EXPECT_TRUE(log.contains("onclick Event recieved in button listener"));
    // The event is static and outlives the screen, so the answered dialog must leave no handler
    // behind.
    EXPECT_FALSE(InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.hasSubscribers());
}

TEST_F(Gym, AReopenedGymKeepsThePaidRaisesOfTheWrestler) {
    PlayerPrefs::setFloat("AverageSkills", 0.5f);
    setCoins(1000);
    openGym();
    tap(std::string(kGym) + "/StaminaRow/BuyButton");
    tap(std::string(kGym) + "/StaminaRow/BuyButton");
    // 50 to 60 costs 120 and 60 to 70 costs 150, which leaves 730.
    EXPECT_EQ(coins(), 1000 - 120 - 150);
    killAndRelaunch();
    listen();
    openMenuScene(State::MAIN_MENU);
    EXPECT_NEAR(PlayerPrefs::getFloat("Stamina_1", 0.0f), 70.0f, 1e-4f) << "saved with the coins";
    EXPECT_EQ(coins(), 1000 - 120 - 150);
    openGym();
    row(kGym, "StaminaRow", "70", 0.7f, 0.8f, "200");
    row(kGym, "DefenceRow", "50", 0.5f, 0.6f, "120"); // an untrained skill starts from the average

    // Another wrestler trains on his own keys; without a stored choice the keys end in 0.
    tap(std::string(kGym) + "/BackButton");
    // openGym() taps through the main menu, so the selection has to be closed first.
    tap("PlayerSelectionMenu/BackButton");
    PlayerPrefs::deleteKey("SelectedPlayer");
    openGym();
    row(kGym, "StaminaRow", "50", 0.5f, 0.6f, "120");
    tap(std::string(kGym) + "/StaminaRow/BuyButton");
    EXPECT_NEAR(PlayerPrefs::getFloat("Stamina_0", 0.0f), 60.0f, 1e-4f);
}

TEST_F(Gym, TheHeadersSettingsAreGreyWhileTheGymIsOpen) {
    openGym();
    auto* collider = object("Header/SettingsButton")->getComponent<platform::TapCollider>();
    EXPECT_FALSE(collider->enabled());
    tap(std::string(kGym) + "/BackButton");
    // Back must undo the grey state, or the header's settings would stay dead after a visit to the
    // gym.
    EXPECT_TRUE(collider->enabled());
}

// Unlike the gym, this screen stores under the plain key "Defence" with no wrestler number, and a
// reopened row starts from the average again: 60 is on disk, yet the row shows 50.
TEST_F(Gym, TheEfficiencyScreenTrainsTheGlobalSetWithItsOwnCoinsAndReopensFromTheAverage) {
    PlayerPrefs::setFloat("AverageSkills", 0.5f);
    setCoins(300);
    open("SubMenus/PlayerEfficiencyMenu");
    ASSERT_NE(platform::GameObject::findWithTag("PlayerGymDialog"), nullptr);
    EXPECT_EQ(labelText(std::string(kEfficiency) + "/Coins"), "300");
    tap(std::string(kEfficiency) + "/DefenceRow/BuyButton");
    EXPECT_EQ(labelText(std::string(kEfficiency) + "/Coins"), "180");
    row(kEfficiency, "DefenceRow", "60", 0.6f, 0.7f, "150");
    killAndRelaunch();
    EXPECT_NEAR(PlayerPrefs::getFloat("Defence", 0.0f), 60.0f, 1e-4f) << "carried by the coins' save";
    listen();
    openMenuScene(State::MAIN_MENU);
    open("SubMenus/PlayerEfficiencyMenu");
    row(kEfficiency, "DefenceRow", "50", 0.5f, 0.6f, "120");

    struct Case {
        Sub sub;
        const char* next;
    } cases[] = {{Sub::VERSUS, "VersusMenuPrefab"}, {Sub::MAIN_MENU, "MainMenu"}};
    for (const Case& c : cases) {
        // The first pass still has the screen open; the second needs a new one, since back closed
        // it.
        if (!exists(kEfficiency)) open("SubMenus/PlayerEfficiencyMenu");
        // The sub state decides where back leads, so it is set just before the tap.
        MenuManager::subState = c.sub;
        // Forgets earlier openings, so that the main menu opened with the scene can't pass for the
        // one back opens.
        opened.clear();
        tap(std::string(kEfficiency) + "/BackButton");
        engine->step();
        EXPECT_TRUE(wasOpened(c.next)) << c.next;
        EXPECT_FALSE(exists(kEfficiency));
    }
}

} // namespace
} // namespace frontend_testing

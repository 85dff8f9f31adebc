// The primary and secondary wrestler choice, opened from its template as the profile and the
// looks shop open it.
#include <string>

#include "SquadFixture.hpp"
#include "frontend/playerCustomizationSelectionmenu.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/TapCollider.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;
using Sub = MenuManager::SubMenuState;

// The opened screen's name in the scene. The paths of its labels and buttons start with it, while
// opening it takes the template path under "Menus/".
const std::string kRoot = "PlayerCustomizationMenu";

// Each test starts on the main menu and opens the choice itself, because some must store values or
// clear the way before the screen reads them.
class WrestlerChoice : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // The choice as the profile screen opens it: the main menu has long gone.
    void openChoice() {
        // The menu may be missing, or back again after an earlier round in the same test. The step
        // comes before the opening so that the destroyed menu is gone by then.
        if (platform::GameObject* menu = platform::GameObject::find("MainMenu")) {
            platform::destroy(menu);
            engine->step();
        }
        open("Menus/PlayerCustomizationMenu");
        ASSERT_TRUE(exists(kRoot));
        engine->step();
    }
    // The default of -1 is no wrestler's number, so a missing key cannot pass for a stored choice.
    static int primary() { return PlayerPrefs::getInt("SelectedPlayer", -1); }
    static int secondary() { return PlayerPrefs::getInt("SecondaryPlayer", -1); }
    // A button without a collider counts as unusable, just like one whose collider is off. The
    // button object itself must exist, since its pointer is used unchecked.
    static bool headerButtonUsable(const std::string& button) {
        auto* collider = object("Header/" + button)->getComponent<platform::TapCollider>();
        return collider && collider->enabled();
    }
};

// Each list walks round, and the screen names the wrestler it shows at every step.
TEST_F(WrestlerChoice, BothListsWrapAround) {
    // One row per button. The walk lists the stored number after each press, so its length must
    // equal the presses. The primary list runs from 1 to 10 and the secondary from 11 to 20: ten
    // presses forward from 1 pass 10 and end on 1, while two back give 10 and 9.
    struct Case {
        const char* button;
        int presses;
        int (*stored)();
        const char* shownAs; // the label naming the shown wrestler
        std::vector<int> walk;
    } cases[] = {
        {"NextPlayerButton", 10, &WrestlerChoice::primary, "PrimaryChoice", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
        {"PreviousPlayerButton", 2, &WrestlerChoice::primary, "PrimaryChoice", {10, 9}},
        {"NextSecondaryButton", 10, &WrestlerChoice::secondary, "SecondaryChoice", {12, 13, 14, 15, 16, 17, 18, 19, 20, 11}},
        {"PreviousSecondaryButton", 1, &WrestlerChoice::secondary, "SecondaryChoice", {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both choices are set afresh before the opening, so that each walk starts from 1 and 11
        // whatever the previous row left stored.
        GameConstants::SetSelectedPlayer(1);
        GameConstants::SetSecondaryPlayer(11);
        openChoice();
        EXPECT_EQ(labelText(kRoot + "/PrimaryChoice"), "Wrestler 1");
        EXPECT_EQ(labelText(kRoot + "/SecondaryChoice"), "Wrestler 11");
        std::vector<int> walk;
        for (int i = 0; i < c.presses; ++i) {
            tap(kRoot + "/" + c.button);
            walk.push_back(c.stored());
            // The label is compared with the stored number, not with the table, so a label that
            // lags behind the store fails at the very press where it happens.
            EXPECT_EQ(labelText(kRoot + "/" + c.shownAs), "Wrestler " + std::to_string(c.stored()));
        }
        EXPECT_EQ(walk, c.walk);
        tap(kRoot + "/BackButton");
        engine->step();
    }
}

TEST_F(WrestlerChoice, ALockedWrestlerIsShownWithHisPriceAndDoneFallsBackToWrestlerOne) {
    openChoice();
    EXPECT_FALSE(shown(kRoot + "/BuyPrimary"));
    // Six presses from wrestler 1 land on 7, who has not been bought. His number is stored at
    // once, so the fallback to 1 has to come from the Done button.
    for (int i = 0; i < 6; ++i) tap(kRoot + "/NextPlayerButton");
    EXPECT_EQ(primary(), 7) << "browsing stores the shown wrestler";
    EXPECT_TRUE(shown(kRoot + "/BuyPrimary"));
    EXPECT_EQ(labelText(kRoot + "/BuyPrimary/Price"), "100");
    run(0.2f);
    EXPECT_TRUE(exists("PrimaryPlayerModel")) << "rebuilt 0.1 s after the browse";
    tap(kRoot + "/DoneButton");
    engine->step();
    EXPECT_EQ(primary(), 1);
    // The secondary choice stayed on 11, an open wrestler, so the fallback in the primary list
    // must leave it alone.
    EXPECT_EQ(secondary(), 11);
}

TEST_F(WrestlerChoice, BuyingShowsTheShortfallOrOpensTheWrestler) {
    openChoice();
    for (int i = 0; i < 6; ++i) tap(kRoot + "/NextPlayerButton");
    // The price is 100, so 60 coins leave a shortfall of 40. A refused purchase must take nothing.
    setCoins(60);
    tap(kRoot + "/BuyPrimary");
    EXPECT_EQ(coinDialogShortfall(), "40");
    EXPECT_EQ(coins(), 60);
    tap("InsufficientAmoutDialog/Body/CloseButton");
    // Coins equal to the price are enough: 100 - 100 leaves 0, and no dialog stands in the way.
    setCoins(100);
    tap(kRoot + "/BuyPrimary");
    EXPECT_EQ(coins(), 0);
    // The purchase is kept as 1 under the wrestler's own key. The default of 0 makes a missing key
    // fail the check.
    EXPECT_EQ(PlayerPrefs::getInt("Player_7", 0), 1);
    EXPECT_FALSE(shown(kRoot + "/BuyPrimary"));
    tap(kRoot + "/DoneButton");
    EXPECT_EQ(primary(), 7);
}

TEST_F(WrestlerChoice, DoneLeadsOnBySubStateAndEndsAsAQuickMatch) {
    struct Case {
        Sub from;
        const char* next;
    } cases[] = {{Sub::VERSUS, "VersusMenuPrefab"}, {Sub::MAIN_MENU, "MainMenu"}, {Sub::CUSTOM_PLAYER, "MainMenu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        openChoice();
        EXPECT_FALSE(headerButtonUsable("HomeButton"));
        EXPECT_FALSE(headerButtonUsable("SettingsButton"));
        // The sub state is set after the opening, right before Done, which picks the next screen
        // by it. The state and the mode get values that differ from the expected ones, so the
        // checks below prove that they were changed.
        MenuManager::subState = c.from;
        MenuManager::state = State::MANAGER;
        GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
        // Clears the record of opened screens, so that those from the opening do not count for
        // Done.
        opened.clear();
        tap(kRoot + "/DoneButton");
        engine->step();
        EXPECT_TRUE(wasOpened(c.next));
        EXPECT_TRUE(wasOpened("Player_Menu"));
        EXPECT_FALSE(exists(kRoot));
        // The versus screen puts the router on itself when it opens.
        EXPECT_EQ(MenuManager::state, c.from == Sub::VERSUS ? State::VERSUS_MENU : State::MAIN_MENU);
        EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::QUICK_MATCH);
        EXPECT_TRUE(headerButtonUsable("HomeButton"));
        EXPECT_TRUE(headerButtonUsable("SettingsButton"));
    }
}

TEST_F(WrestlerChoice, BackGivesTheHeaderButtonsBackAndClosingOnALockedSecondaryStoresEleven) {
    openChoice();
    tap(kRoot + "/BackButton");
    engine->step();
    EXPECT_TRUE(headerButtonUsable("HomeButton"));
    EXPECT_TRUE(headerButtonUsable("SettingsButton"));
    EXPECT_TRUE(exists("MainMenu"));

    openChoice();
    tap(kRoot + "/NextPlayerButton"); // wrestler 2: always open
    // Two presses from 11 reach 13, who is still locked.
    tap(kRoot + "/NextSecondaryButton");
    tap(kRoot + "/NextSecondaryButton");
    EXPECT_EQ(secondary(), 13);
    // The screen is destroyed without Back or Done, so the fallback to 11 must come from its own
    // closing. The primary choice, 2, is open and has to survive.
    platform::destroy(object(kRoot));
    engine->step();
    EXPECT_EQ(secondary(), 11);
    EXPECT_EQ(primary(), 2);
}

TEST_F(WrestlerChoice, EveryOpeningFreesWrestlersOneTwoAndElevenAndEachBrowseRefreshesTheStats) {
    // 0.4875 is 48.75 percent. The opening shows it rounded, as 49, and a browse writes it with
    // its decimals, so the changed text proves that the browse refreshed the panel.
    PlayerPrefs::setFloat("AverageSkills", 0.4875f);
    openChoice();
    for (int wrestler : {1, 2, 11}) EXPECT_TRUE(GameConstants::IsPlayerUnlocked(wrestler)) << wrestler;
    EXPECT_FALSE(GameConstants::IsPlayerUnlocked(3));
    EXPECT_EQ(labelText(kRoot + "/StatsPanel/StaminaValue"), "49");
    tap(kRoot + "/NextPlayerButton");
    EXPECT_EQ(labelText(kRoot + "/StatsPanel/StaminaValue"), "48.75");
}

TEST_F(WrestlerChoice, WithoutAStatsPanelTheBrowsingGoesOnAndSaysSo) {
    openChoice();
    platform::destroy(object(kRoot + "/StatsPanel"));
    engine->step();
    // The capture starts after the panel is gone and before the press, so the message must come
    // from the browse itself.
    platform::LogCapture log;
    tap(kRoot + "/NextPlayerButton");
    EXPECT_EQ(primary(), 2);
    EXPECT_TRUE(log.contains("There is no wrestler stats panel to refresh: the wrestler choice skips it"));
}

TEST_F(WrestlerChoice, TheSliderStaysInThePrimaryList) {
    openChoice();
    // The index counts from 0, so 9 is wrestler 10, the last of the primary list. One step further
    // must give index 0, wrestler 1, and not run on to 11.
    playerCustomizationSelectionmenu::playerIndex = 9;
    // The method is called by its name as text, so renaming it means changing this string too.
    object(kRoot)->sendMessage("sliderPlayerSelection");
    EXPECT_EQ(playerCustomizationSelectionmenu::playerIndex, 0);
    EXPECT_EQ(primary(), 1);
}

} // namespace
} // namespace frontend_testing

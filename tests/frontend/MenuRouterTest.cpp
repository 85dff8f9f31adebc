// The menu scene opens the screen that MenuManager.state names.
#include <string>

#include "MenuFixture.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "state/StateHooks.hpp"

namespace frontend_testing {
namespace {

using State = MenuManager::MenuState;
using platform::PlayerPrefs;

// Checks which screen the menu scene opens for a given MenuManager::state. A case sets the state
// through openMenuScene(), which boots the game, and then looks at the template names the fixture
// recorded. Cases that share a test are kept apart by killAndRelaunch(), listen() and an emptied
// record, in that order, before any preference is set for the next boot.
constexpr const char* kMainMenu = "MainMenu";

class MenuRouter : public MenuFixture {};

TEST_F(MenuRouter, TheFirstStartOfTheProgramOpensTheMainMenu) {
    // Read before boot(), so these are the program's own start values. A main menu would already
    // have turned subState to MAIN_MENU.
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU);
    EXPECT_EQ(MenuManager::subState, MenuManager::SubMenuState::VERSUS);
    boot();
    finishLoad();
    engine->step();
    EXPECT_TRUE(wasOpened(kMainMenu));
}

TEST_F(MenuRouter, EachStateOpensItsScreen) {
    struct Case {
        // A plain number, cast to State when the scene opens. It is the number
        // StateHooks::menuState() reports: 5 for VERSUS_MENU, 9 for MANAGER.
        int state;
        const char* screen;
    } cases[] = {
        {0, kMainMenu},
        {10, kMainMenu}, // after the pause screen's end-match button: not the line-up
        {2, "mapMenu"},
        {4, "SuddenDeathTournament"},
        {5, "VersusMenuPrefab"},
        {7, "CareerMenu"},
        {8, "clashModeMenu"},
        // No screen of their own: the main menu while a name is stored or none is.
        {1, kMainMenu},
        {3, kMainMenu},
        {6, kMainMenu},
        {9, kMainMenu},
        {11, kMainMenu},
        {12, kMainMenu},
        {40, kMainMenu},
    };
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        opened.clear();
        // Rows 1, 3 and 6 run before this with no name stored; this one stores a name. Both ways
        // lead to the main menu, and only an empty stored name does not.
        if (c.state == 9) PlayerPrefs::setString("playerName", "You");
        openMenuScene(static_cast<State>(c.state));
        EXPECT_TRUE(wasOpened(c.screen)) << "state " << c.state;
        int screens = 0;
        for (const std::string& name : opened) {
            // Each matching name adds 1, and rfind() at position 0 tests for the prefix "Menus/".
            // Other templates, such as dialogs, add nothing, so a second screen beside the
            // router's would give 2.
            screens += name == kMainMenu || name == "mapMenu" || name == "VersusMenuPrefab" || name == "clashModeMenu" ||
                       name == "SuddenDeathTournament" || name == "CareerMenu" || name.rfind("Menus/", 0) == 0;
        }
        EXPECT_EQ(screens, 1) << "state " << c.state << ": one screen, the router's";
        // The router leaves the state as it is; the main menu puts it back on MAIN_MENU.
        const State after = std::string(c.screen) == kMainMenu ? State::MAIN_MENU : static_cast<State>(c.state);
        EXPECT_EQ(MenuManager::state, after) << "state " << c.state;
        EXPECT_TRUE(exists("MenuManager")) << "state " << c.state;
    }
}

TEST_F(MenuRouter, AnEmptyStoredNameOpensTheProfileAndTheRouterGoes) {
    for (int state : {9, 11, 12, 3, 77}) {
        killAndRelaunch();
        listen();
        opened.clear();
        // An empty stored name is not the same as no name: without the key, state 3 opens the main
        // menu in the test above; with "" it opens the profile.
        PlayerPrefs::setString("playerName", "");
        openMenuScene(static_cast<State>(state));
        EXPECT_TRUE(wasOpened("PlayerProfileMenu")) << "state " << state;
        EXPECT_FALSE(wasOpened(kMainMenu)) << "state " << state;
        EXPECT_FALSE(exists("MenuManager")) << "state " << state;
    }
    // The states with a screen of their own do not ask for a name.
    killAndRelaunch();
    listen();
    opened.clear();
    PlayerPrefs::setString("playerName", "");
    openMenuScene(State::MAIN_MENU);
    EXPECT_TRUE(wasOpened(kMainMenu));
    EXPECT_FALSE(wasOpened("PlayerProfileMenu"));
}

TEST_F(MenuRouter, EachStartOfTheMenuSceneResetsThePerMatchValues) {
    // Both values are moved off 100 and 1 first, so finding those again proves a reset. The versus
    // screen is opened so that the main menu's start has no part in it.
    GameConstants::Players_Life[1] = 12.0f;
    GameConstants::CurrentActivePlayer = 2;
    openMenuScene(State::VERSUS_MENU);
    EXPECT_EQ(GameConstants::Players_Life[1], 100.0f);
    EXPECT_EQ(GameConstants::CurrentActivePlayer, 1);
}

TEST_F(MenuRouter, TheGameStateReadsTheRoutersState) {
    // No scene is opened here: the hook follows the static state at each call.
    MenuManager::state = State::MANAGER;
    EXPECT_EQ(StateHooks::menuState(), 9);
    MenuManager::state = State::VERSUS_MENU;
    EXPECT_EQ(StateHooks::menuState(), 5);
    killAndRelaunch();
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU) << "a relaunch starts the router's state again";
    EXPECT_EQ(StateHooks::menuState(), 0);
}

} // namespace
} // namespace frontend_testing

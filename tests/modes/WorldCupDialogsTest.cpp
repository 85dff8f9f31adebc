// The dialogs that close a world cup or offer a rematch: the final dialog's prize, the loss
// dialog's reset, and the paid rematch of a lost semi-final.
#include <string>

#include "WorldCupFixture.hpp"
#include "modes/wcFinalDialogue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"

namespace modes_testing {
namespace {

using platform::PlayerPrefs;
using Winner = GameConstants::Winner;
using How = GameConstants::WinStatus;
using State = MenuManager::MenuState;

// Opens the world cup's closing dialogs over a stored cup, taps their buttons and checks coins,
// scene, menu state and the saved cup. cupAfterGroups prepares that cup; a test then sets the
// winner or the menu state it needs, opens the dialog and calls settle when the button loads a
// scene. The final dialog pays nothing, the loss dialog may reset the cup, and the rematch alert
// takes coins.
class WorldCupDialogs : public WorldCupFixture {
protected:
    // A stored cup at the end of its group stage, the entry fee paid.
    void cupAfterGroups() {
        // The order matters: old statics are cleared, opening the group stage sets up a new cup,
        // and the match number is changed before the statics are saved, so that the stored cup
        // carries it.
        GameConstants::wcQuitAndResetStaticVariables();
        open("Menus/wcGroupStage");
        // The screen has done its part once it has opened; it is removed so that it does not stay
        // beneath the dialogs under test.
        if (platform::GameObject* g = platform::GameObject::find("wcGroupStage")) platform::destroy(g);
        engine->step();
        GameConstants::wcMatchNumber = 3;
        GameConstants::wcSavetournamentStaticVariablesValue();
        PlayerPrefs::setInt("WorldCupUnlock", 1);
        PlayerPrefs::save();
        // The group stage opened above must not count as something the test itself opened.
        opened.clear();
    }
    void settle() {
        finishLoad();
        // One frame after the load, so that the new scene's objects have started before they are
        // looked up.
        engine->step();
    }
};

// The prize of the final's result (paid with the final by the result screen) is what the
// dialog shows; the dialog pays nothing itself.
TEST_F(WorldCupDialogs, TheFinalDialogShowsThePrizeOfTheFinalsResult) {
    struct Case {
        const char* winner;
        const char* text;
        int prize;
        // OK after a won final just closes the dialog, while after a lost one it goes back to the
        // hub.
        bool okLeavesTheScene;
    } cases[] = {
        {"USA", "congratulations!!! you win the worldcup", 300, false},
        {"Russia", "you are knocked out !!!", 100, true},
    };
    for (const Case& c : cases) {
        cupAfterGroups();
        ControllerScript::winningTeam = c.winner;
        setCoins(10);
        // A marker that differs from CAREER_MENU, so the check further down can tell whether OK
        // changed the state.
        MenuManager::state = State::VERSUS_MENU;
        open("SubMenus/wcFinalDialog");
        // Long enough for the larger prize of 300 to finish counting.
        run(6.0f); // the prize has counted up
        EXPECT_EQ(labelText("wcFinalDialog/Body/Message"), c.text);
        EXPECT_EQ(labelText("wcFinalDialog/Body/Coins"), std::to_string(c.prize));
        EXPECT_EQ(wcFinalDialogue::prize(), c.prize);
        EXPECT_EQ(coins(), 10) << "paid with the final, not again here";
        // A payment kept in memory would pass the check above; the relaunch shows that none was
        // saved either.
        killAndRelaunch();
        EXPECT_EQ(coins(), 10) << c.winner;
        listen();
        openMenuScene(State::MAIN_MENU);
        // The dialog is opened a second time in the relaunched app, so its inputs are set again.
        // The menu state must follow openMenuScene, which sets one itself.
        ControllerScript::winningTeam = c.winner;
        MenuManager::state = State::VERSUS_MENU;
        open("SubMenus/wcFinalDialog");
        tap("wcFinalDialog/Body/OkButton");
        EXPECT_FALSE(exists("wcFinalDialog"));
        // Asked before settle, which completes the load and would hide the difference.
        EXPECT_EQ(platform::SceneManager::loadPending(), c.okLeavesTheScene) << c.winner;
        settle();
        EXPECT_EQ(MenuManager::state, c.okLeavesTheScene ? State::CAREER_MENU : State::VERSUS_MENU) << c.winner;
        EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1) << "the finished cup stays until it is reset";
    }
}

TEST_F(WorldCupDialogs, TheVictorySceneCelebratesTheCupUnlessTheLadderLedThere) {
    struct Case {
        State state;
        bool cupDialog;
    } cases[] = {{State::CAREER_MENU, true}, {State::VERSUS_MENU, true}, {State::SUDDEN_DEATH_MENU, false}};
    // The menu state is the only thing that varies. The winner is the same in the three cases, so
    // it cannot be what keeps the cup's dialog shut for the ladder.
    for (const Case& c : cases) {
        cupAfterGroups();
        ControllerScript::winningTeam = "USA";
        setCoins(10);
        MenuManager::state = c.state;
        platform::SceneManager::loadScene("Victory Scene");
        settle();
        run(1.0f);
        EXPECT_EQ(wasOpened("wcFinalDialog"), c.cupDialog) << static_cast<int>(c.state);
        EXPECT_EQ(coins(), 10) << static_cast<int>(c.state) << ": the final's result paid the prize";
        // Leaves the victory scene, so that the next case enters it afresh.
        platform::SceneManager::loadScene("MainMenuScene");
        settle();
    }
}

TEST_F(WorldCupDialogs, TheFinalDialogsCloseReturnsToTheHub) {
    cupAfterGroups();
    ControllerScript::winningTeam = "Russia";
    MenuManager::state = State::VERSUS_MENU;
    open("SubMenus/wcFinalDialog");
    tap("wcFinalDialog/Body/CloseButton");
    // Close leaves the scene after a lost final, just as OK does.
    EXPECT_TRUE(platform::SceneManager::loadPending());
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_EQ(MenuManager::state, State::CAREER_MENU);
}

TEST_F(WorldCupDialogs, TheLossDialogEndsOrKeepsTheCup) {
    struct Case {
        const char* button;
        int saved, unlock;
    } cases[] = {{"OkButton", 0, 0}, {"CloseButton", 1, 1}};
    // OK gives the cup up, so its save and its paid entry both go to 0. Close keeps both at 1, and
    // the cup can be taken up again.
    for (const Case& c : cases) {
        cupAfterGroups();
        // Starts away from CAREER_MENU, so that finding this state later proves the button set it.
        MenuManager::state = State::MAIN_MENU;
        platform::LogCapture log;
        open("SubMenus/wcLossMenu");
        EXPECT_EQ(labelText("wcLossMenu/Body/Message"), "you loss the worldcup. reset tournament ?");
        tap(std::string("wcLossMenu/Body/") + c.button);
        EXPECT_FALSE(exists("wcLossMenu"));
        settle();
        EXPECT_EQ(MenuManager::state, State::CAREER_MENU) << c.button;
        EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
        killAndRelaunch();
        // With -1 as default, the reset passes only if it stored a 0; a deleted key would fail.
        EXPECT_EQ(PlayerPrefs::getInt("wcSave", -1), c.saved) << c.button;
        EXPECT_EQ(PlayerPrefs::getInt("WorldCupUnlock", -1), c.unlock) << c.button;
        EXPECT_EQ(log.contains("cancel button click"), std::string(c.button) == "CloseButton");
        listen();
        // The next case opens its cup and dialog on top of a running menu scene, which the
        // relaunch took away.
        openMenuScene(State::MAIN_MENU);
    }
}

TEST_F(WorldCupDialogs, ALostSemiFinalOffersARematchThatIsPaidLikeAReplay) {
    cupAfterGroups();
    GameModeManager::mode = GameModeManager::GameMode::QUARTERFINAL;
    ControllerScript::team2 = 3; // Japan, the second of group B
    // Records a win of the computer's side, which makes Japan the winner and moves the knockout
    // count from 0 to 1. The rematch has to take both back.
    matchEnded(Winner::AI, How::POINTS);
    open("SubMenus/WCMatchEndMenuManager");
    ASSERT_TRUE(wasOpened("wcLooseAlert")) << "a lost semi-final offers its rematch";
    EXPECT_EQ(labelText("wcLooseAlert/Body/Message"), "You loose the match.\nDo you want to rematch?\nCost: 100 Coins");
    ASSERT_EQ(GameConstants::wcknockoutMatch, 1);
    EXPECT_EQ(ControllerScript::winningTeam, "Japan");

    // With 30 coins the price of 100 is 70 short. The refusal must take nothing and leave cup and
    // alert as they were, so that the player can try again.
    setCoins(30);
    run(1.0f); // the alert has popped in
    tap("wcLooseAlert/Body/OkButton");
    EXPECT_TRUE(wasOpened("InsufficientAmoutDialog"));
    EXPECT_EQ(GameConstants::neededCoins, 70);
    EXPECT_EQ(coins(), 30) << "the balance never falls below zero";
    EXPECT_EQ(GameConstants::wcknockoutMatch, 1);
    EXPECT_TRUE(exists("wcLooseAlert"));
    // Removed by hand, so that the second try starts with the alert alone on the screen.
    platform::destroy(platform::GameObject::find("InsufficientAmoutDialog"));
    engine->step();

    // Enough this time: 150 - 100 leaves the 50 read after the relaunch.
    setCoins(150);
    tap("wcLooseAlert/Body/OkButton");
    EXPECT_FALSE(exists("wcLooseAlert"));
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    killAndRelaunch();
    EXPECT_EQ(coins(), 50);
    // Back from 1 to 0. Left at 1, a won rematch would count as the match after the semi-final.
    EXPECT_EQ(PlayerPrefs::getInt("wcKOMatchNumber", -1), 0) << "the replayed semi-final is the semi-final again";
    // Japan's win is withdrawn from the stored cup as well.
    EXPECT_EQ(PlayerPrefs::getString("WinningTeam", ""), "USA");

    // Exactly the price pays the rematch and leaves nothing.
    listen();
    openMenuScene(State::MAIN_MENU);
    cupAfterGroups();
    // Opened directly, without a lost match before it, because this part is about the price alone.
    open("SubMenus/wcLooseAlert");
    // The edge of the comparison: a balance equal to the price must be accepted.
    setCoins(100);
    run(1.0f);
    tap("wcLooseAlert/Body/OkButton");
    // cupAfterGroups cleared the record, so the refusal from the first part does not show up here.
    EXPECT_FALSE(wasOpened("InsufficientAmoutDialog"));
    EXPECT_FALSE(exists("wcLooseAlert"));
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    EXPECT_EQ(coins(), 0);
}

TEST_F(WorldCupDialogs, TheRematchAlertsCloseReturnsToTheMainMenu) {
    cupAfterGroups();
    MenuManager::state = State::VERSUS_MENU;
    open("SubMenus/wcLooseAlert");
    tap("wcLooseAlert/Body/CloseButton");
    settle();
    // Declining the rematch ends at the main menu, not at the hub that the other two dialogs
    // return to.
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    // Declining is no reset: the saved cup stays.
    EXPECT_EQ(PlayerPrefs::getInt("wcSave", 0), 1);
}

} // namespace
} // namespace modes_testing

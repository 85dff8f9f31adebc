// The victory scene's celebration: the ladder's final dialog or the world cup's.
#include "ModesFixture.hpp"
#include "modes/koFinalDialogueListener.hpp"
#include "platform/core/Log.hpp"
#include "state/ControllerScript.hpp"

namespace modes_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Enters the victory scene by the way the game does and checks which final dialog opens and that
// it moves no coins. MenuManager::state decides between the two dialogs, so reachVictory sets it
// last before loading the scene. What the ladder's dialog says depends on the stored match number
// together with the alive flag.
class VictoryScene : public ModesFixture {
protected:
    void reachVictory(State from) {
        openMenuScene(State::MAIN_MENU);
        // The main menu was opened just to have a scene to leave; its screens are dropped from the
        // record.
        opened.clear();
        // Set after openMenuScene, which takes a state of its own and would replace this one.
        MenuManager::state = from;
        ControllerScript::LoadVictoryMenuScene();
        settle();
        ASSERT_EQ(platform::SceneManager::activeSceneName(), "Victory Scene");
    }
};

// The eighth win paid the prize with its bonus (the ladder's match-end screen); the dialog
// shows it and pays nothing more.
TEST_F(VictoryScene, FromAWonLadderTheFinalDialogShowsThePrizeTheLastWinPaid) {
    // Number 9 and flag 1 together mean a won ladder.
    PlayerPrefs::setInt("SuddenDeathMatchNumber", 9);
    GameConstants::isSuddenMatchWinner = 1;
    // 110 is what match 8 alone pays beyond 80, and a second prize would show at once as 210.
    setCoins(110);
    reachVictory(State::SUDDEN_DEATH_MENU);
    EXPECT_TRUE(wasOpened("koFinalDialog"));
    EXPECT_FALSE(wasOpened("wcFinalDialog"));
    EXPECT_EQ(coins(), 110);
    EXPECT_EQ(labelText("koFinalDialog/Body/Message"), "congratulations!!! you win the knockout tournament");
    run(2.0f); // the prize counts up
    EXPECT_EQ(labelText("koFinalDialog/Body/Coins"), "100");
    platform::LogCapture log;
    tapDialog("koFinalDialog/Body/OkButton");
    EXPECT_TRUE(log.contains("ok button taped on alertbox"));
    EXPECT_FALSE(exists("koFinalDialog"));
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Victory Scene") << "OK only closes the dialog";
    EXPECT_EQ(MenuManager::state, State::SUDDEN_DEATH_MENU);
    killAndRelaunch();
    EXPECT_EQ(coins(), 110) << "nothing was paid twice";
}

TEST_F(VictoryScene, AFinalDialogOverALadderThatIsNotWonPaysNothing) {
    // Near misses of a won ladder: lost at match 5, still running at match 4, and number 9 with
    // the flag down. The last shows that the number alone is not enough.
    struct Case {
        int next;
        int alive;
    } cases[] = {{5, 0}, {4, 1}, {9, 0}};
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        PlayerPrefs::setInt("SuddenDeathMatchNumber", c.next);
        GameConstants::isSuddenMatchWinner = c.alive;
        setCoins(10);
        reachVictory(State::SUDDEN_DEATH_MENU);
        // A wrongly paid prize would make this 110.
        EXPECT_EQ(coins(), 10) << c.next << "/" << c.alive;
        EXPECT_EQ(labelText("koFinalDialog/Body/Message"), "you are knocked out !!!");
        EXPECT_EQ(labelText("koFinalDialog/Body/Coins"), "0");
    }
}

TEST_F(VictoryScene, FromAWorldCupFinalItOpensTheWorldCupsDialogAndBackLeaves) {
    // Captured from before the scene loads, because the message about a missing dialog is logged
    // while the scene comes up.
    platform::LogCapture log;
    reachVictory(State::MAIN_MENU);
    EXPECT_FALSE(wasOpened("koFinalDialog"));
    // The dialog's template may be absent from the resources. The scene must then log that and
    // carry on, so the back button below is tested in both cases.
    if (!platform::Resources::has<platform::Template>("SubMenus/wcFinalDialog")) {
        EXPECT_TRUE(log.contains("The victory scene has no \"SubMenus/wcFinalDialog\" to open"));
    } else {
        EXPECT_TRUE(wasOpened("wcFinalDialog"));
    }
    EXPECT_TRUE(exists("UI Root/Celebration"));
    tap("UI Root/BackButton");
    settle();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_TRUE(exists("MainMenu"));
}

} // namespace
} // namespace modes_testing

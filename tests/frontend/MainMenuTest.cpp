// The main menu as the player works it.
#include <string>

#include "MenuFixture.hpp"
#include "frontend/MainMenuListener.hpp"
#include "frontend/PlayerLineUpManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/services/Ads.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Text.hpp"
#include "screens/AdConstants.hpp"
#include "screens/GoogleAllAds.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;
using Sub = MenuManager::SubMenuState;

// Works the main menu through taps on its buttons and reads the outcome from the fixture's record
// of opened templates, MenuManager's static state, the stored preferences and the platform's ad,
// link and quit records. SetUp() leaves a main menu standing before the test body runs. A test
// that needs the menu's start to run again calls reopen(), which reloads the scene within the same
// run, so static flags keep their values. killAndRelaunch() begins a new run instead, and listen()
// and openMenuScene() must follow it in that order.
class MainMenu : public MenuFixture {
protected:
    // The base fixture goes first: it registers the listener that fills opened, which has to be in
    // place before the scene creates its first screen.
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    // Interstitials shown since the last readyInterstitial().
    int interstitials() const { return platform::Ads::shownCount(platform::AdKind::Interstitial) - shownBefore; }
    void TearDown() override {
        platform::Ads::clearAnswers();
        MenuFixture::TearDown();
    }
    // The boot scene's ad wrapper has an interstitial loaded (from an ad service that fills).
    void readyInterstitial() {
        // The ASSERT macros need a function that returns void, and a failure leaves only this
        // helper: the calling test goes on.
        ASSERT_NE(GoogleAllAds::Instance.get(), nullptr);
        platform::Ads::setAnswer(platform::AdKind::Interstitial, {});
        GoogleAllAds::Instance->RequestInterstitial();
        // Two frames pass between the request and the check that the ad is loaded.
        engine->step();
        engine->step();
        ASSERT_TRUE(GoogleAllAds::Instance->interstitial->isLoaded());
        // shownCount() is a running total, so the baseline is taken last. With 3 shown by now and
        // 4 after a tap, interstitials() gives 1.
        shownBefore = platform::Ads::shownCount(platform::AdKind::Interstitial);
    }
    // The menu scene starts again (the header's home button, a match's end).
    void reopen(State state) {
        // The state has to be set before the load, because the router reads it while the scene
        // starts and picks the screen from it.
        MenuManager::state = state;
        platform::SceneManager::loadScene("MainMenuScene");
        finishLoad();
        engine->step();
    }
    // Valid only while a main menu stands: find() gives null otherwise, and the result is used at
    // once.
    static MainMenuListener* menu() { return GameObject::find("MainMenu")->getComponent<MainMenuListener>(); }

    int shownBefore = 0;
};

TEST_F(MainMenu, EachButtonHandsOverToItsScreen) {
    struct Case {
        const char* button;
        const char* screen;
        // The value of MenuManager::state expected after the tap. The career row expects
        // MAIN_MENU, so that button opens its screen without moving the state.
        State state;
        bool interstitial;
    } cases[] = {
        {"CareerButton", "EpisodeMenu", State::MAIN_MENU, true},
        {"ClashButton", "clashModeMenu", State::CLASH_MENU, true},
        {"LineUpButton", "PlayerLineUpMenu", State::MANAGER, false},
        {"EntranceButton", "EntranceSelectionMenu", State::ENTRANCE_SELECTION, true},
        {"ComboButton", "ComboSelectionMenu", State::COMBO_SELECTION, true},
    };
    for (const Case& c : cases) {
        // The tap of the row before took the main menu away, so each row needs a new one.
        reopen(State::MAIN_MENU);
        ASSERT_TRUE(exists("MainMenu")) << c.button;
        // Both values start away from what the rows below expect: the combo button must turn
        // VERSUS into MAIN_MENU, and the clash button must turn 1 player into 2.
        MenuManager::subState = Sub::VERSUS;
        GameConstants::TotalPlayers = 1;
        // Emptied after the reload, so that wasOpened() answers for this row alone and not for
        // screens of earlier rows.
        opened.clear();
        // An ad is ready in the line-up row too. Its expected 0 therefore means that the button
        // showed none, not that there was none to show.
        readyInterstitial();
        tap(std::string("MainMenu/MainPanel/") + c.button);
        EXPECT_TRUE(wasOpened(c.screen)) << c.button;
        EXPECT_FALSE(exists("MainMenu")) << c.button << ": the main menu hands over";
        EXPECT_EQ(MenuManager::state, c.state) << c.button;
        EXPECT_EQ(interstitials(), c.interstitial ? 1 : 0) << c.button;
        if (std::string(c.button) == "ComboButton") {
            EXPECT_EQ(MenuManager::subState, Sub::MAIN_MENU);
        }
        if (std::string(c.button) == "ClashButton") {
            EXPECT_EQ(GameConstants::TotalPlayers, 2) << "the briefcase bracket is always two a side";
            EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::CLASHMODE);
        }
    }
}

TEST_F(MainMenu, TheSquadManagerIntroducesTheLineUpOncePerRun) {
    // The line-up's manager panel is open on the first visit of a run only.
    const auto managerShown = [] {
        // find() sees only active objects, so a hidden panel comes back as null and counts as not
        // shown.
        GameObject* panel = GameObject::find("PlayerLineUpMenu/TeamManager");
        return panel != nullptr && panel->activeSelf();
    };
    tap("MainMenu/MainPanel/LineUpButton");
    EXPECT_TRUE(managerShown());
    EXPECT_FALSE(PlayerLineUpManager::showTeamManager) << "the line-up takes the flag when it opens";
    EXPECT_EQ(ManagerConstants::managerAdvice, "You can change players to increase your strength");
    // Reloading the scene stays within the run: showTeamManager is static and still false from the
    // first visit, so the panel stays closed.
    reopen(State::MAIN_MENU);
    tap("MainMenu/MainPanel/LineUpButton");
    EXPECT_FALSE(managerShown());
    killAndRelaunch();
    // The listener is registered on the engine, so it is added again after a relaunch, before the
    // scene creates anything.
    listen();
    openMenuScene(State::MAIN_MENU);
    tap("MainMenu/MainPanel/LineUpButton");
    EXPECT_TRUE(managerShown()) << "a new run introduces it again";
}

TEST_F(MainMenu, SettingsOpenOnTopAndTheMenuStays) {
    tap("MainMenu/MainPanel/SettingsButton");
    EXPECT_TRUE(wasOpened("SettingsMenu"));
    EXPECT_TRUE(exists("MainMenu"));
}

TEST_F(MainMenu, TheSoundToggleSwitchesTheStoredSoundAndItsFace) {
    // The two faces are separate objects of which one is active at a time. exists() finds only
    // active ones, so each check asks for one face and denies the other.
    EXPECT_TRUE(exists("MainMenu/MainPanel/SoundButton/SoundOn"));
    EXPECT_FALSE(exists("MainMenu/MainPanel/SoundButton/SoundOff"));
    tap("MainMenu/MainPanel/SoundButton");
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 0);
    EXPECT_TRUE(exists("MainMenu/MainPanel/SoundButton/SoundOff"));
    EXPECT_FALSE(exists("MainMenu/MainPanel/SoundButton/SoundOn"));
    // The next main menu shows the stored choice.
    reopen(State::MAIN_MENU);
    EXPECT_TRUE(exists("MainMenu/MainPanel/SoundButton/SoundOff"));
    tap("MainMenu/MainPanel/SoundButton");
    EXPECT_EQ(PlayerPrefs::getInt("soundEnabled", -1), 1);
    EXPECT_TRUE(exists("MainMenu/MainPanel/SoundButton/SoundOn"));
}

TEST_F(MainMenu, TheBackKeyQuits) {
    // Shows that no quit request is left over, so the one found at the end comes from the key.
    EXPECT_FALSE(platform::Host::quitRequested());
    platform::ScriptedInput::tapKey(platform::KeyCode::Escape);
    // The scripted key needs frames to run before the menu can react to it, unlike tap(), after
    // which the exit button's test checks at once.
    engine->step();
    engine->step();
    EXPECT_TRUE(platform::Host::quitRequested());
}

TEST_F(MainMenu, TheExitButtonQuits) {
    tap("MainMenu/MainPanel/ExitButton");
    EXPECT_TRUE(platform::Host::quitRequested());
}

TEST_F(MainMenu, TheFirstMainMenuOfARunRecordsBecomingActiveThenTheMainMenu) {
    // SetUp() has already opened the first main menu of the run, which recorded OnBecomeActive and
    // cleared isfirstTime.
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnBecomeActive);
    EXPECT_FALSE(AdConstants::isfirstTime);
    reopen(State::VERSUS_MENU);
    // Set to a third value, so that OnMainMenu below can only come from the second main menu's
    // start.
    AdConstants::currentState = AdConstants::States::OnPlaying;
    reopen(State::MAIN_MENU);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnMainMenu);
    tap("MainMenu/MainPanel/FreeCoinsButton");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnRewarded);
}

TEST_F(MainMenu, ALockedSelectedWrestlerFallsBackToWrestlerOne) {
    // Wrestler 5 is still locked here. The setter takes the number all the same; the fallback to 1
    // happens when the main menu starts, hence the reopen.
    GameConstants::SetSelectedPlayer(5);
    reopen(State::MAIN_MENU);
    EXPECT_EQ(GameConstants::GetSelectedPlayer(), 1);
    // The same choice with the wrestler unlocked survives the start, which shows that the lock
    // decides and not the number.
    GameConstants::UnlockPlayer(5);
    GameConstants::SetSelectedPlayer(5);
    reopen(State::MAIN_MENU);
    EXPECT_EQ(GameConstants::GetSelectedPlayer(), 5);
}

TEST_F(MainMenu, StartsTheMenuAtFullSpeedOnTheMainMenuState) {
    // Time scale, sub-state and stored team are all moved off the expected results first, so that
    // each check sees a change made by the menu's start.
    platform::Time::setTimeScale(0.0f);
    MenuManager::subState = Sub::GAME;
    PlayerPrefs::setInt("mySelectedTeam", 12);
    // LINEUP_MENU leads to the main menu as well, whose start then puts the state back on
    // MAIN_MENU.
    reopen(State::LINEUP_MENU);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(MenuManager::state, State::MAIN_MENU);
    EXPECT_EQ(MenuManager::subState, Sub::MAIN_MENU);
    EXPECT_EQ(ControllerScript::team1, 12);
}

TEST_F(MainMenu, StoreButtonsOpenTheConfiguredPagesAndTheLogSaysWhich) {
    // Earlier links are dropped, so that indices 0 to 2 below belong to the three taps in their
    // order.
    platform::Host::clearOpenedLinks();
    platform::LogCapture log;
    tap("MainMenu/MainPanel/MoreGamesButton");
    tap("MainMenu/MainPanel/RateUsButton");
    tap("MainMenu/MainPanel/VideoChannelButton");
    // An ASSERT, because the lines below index the list and need three entries.
    ASSERT_EQ(platform::Host::openedLinks().size(), 3u);
    EXPECT_EQ(platform::Host::openedLinks()[0], platform::Config::getString("developerPage"));
    EXPECT_EQ(platform::Host::openedLinks()[1], platform::Config::getString("storePage"));
    EXPECT_EQ(platform::Host::openedLinks()[2], platform::Config::getString("videoChannel"));
    // Headless: recorded, and a warning says so (nothing opened them).
    for (const char* key : {"developerPage", "storePage", "videoChannel"}) {
        EXPECT_TRUE(log.contains("Link recorded, not opened (no browser in a run without the game's window): " +
                                 platform::Config::getString(key)))
            << key;
    }
}

TEST_F(MainMenu, TheAchievementsButtonLeadsToTheWinRateScreen) {
    tap("MainMenu/MainPanel/ProgressPanel/AchievementsButton");
    EXPECT_TRUE(wasOpened("PlayerAchievementsMenu"));
    EXPECT_FALSE(exists("MainMenu")) << "the main menu hands over";
    tap("PlayerAchievementsMenu/HelpButton");
    EXPECT_TRUE(wasOpened("AlertDialog")) << "its help opens the help dialog";
}

TEST_F(MainMenu, ItsOwnCoinLabelReadsNoStoredCoinsAsZeroAndTheCoinHandlersPay) {
    // Without the key the menu's own label shows "0", while getCoins() counts from its default of
    // 100. That is why AdsCoins() ends at 200 and not at 100.
    PlayerPrefs::deleteKey("COINS_KEY");
    menu()->updateCoins();
    EXPECT_EQ(GameObject::find("MainMenu/MainPanel/Coins")->getComponent<platform::Text>()->text(), "0");
    menu()->AdsCoins();
    EXPECT_EQ(GameConstants::getCoins(), 200) << "100 by default, plus 100";
    EXPECT_EQ(GameObject::find("Header/Coins/CoinsLabel")->getComponent<platform::Label>()->text(), "200");
    PlayerPrefs::setString("playerName", "Rey");
    // Clearing ends with 500 coins, not the default of 100, so the handler pays an amount of its
    // own after the name has gone back to "You".
    menu()->ClearAllPlayerPreference();
    EXPECT_EQ(GameConstants::getPlayerName(), "You");
    EXPECT_EQ(GameConstants::getCoins(), 500);
}

} // namespace
} // namespace frontend_testing

// The header bar of the menu scene: coins, name, faces, and its buttons.
#include <string>

#include "MenuFixture.hpp"
#include "frontend/HeaderMenuListener.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "screens/AdConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;

// The tests open the menu scene in a chosen state and work the header by tapping its buttons or
// calling its listener. Results are read from the header's own objects, from the stored
// preferences and from static state such as MenuManager::state and AdConstants::currentState.
// Stored values have to be written before openOn(), because the header reads them as it starts.
class HeaderBar : public MenuFixture {
protected:
    void openOn(MenuManager::MenuState state) {
        openMenuScene(state);
        engine->step(); // the header's first frame
    }
    // The path must lead to an object with a label; a wrong path fails here and not as a mismatch.
    static std::string labelText(const std::string& path) {
        return GameObject::find(path)->getComponent<platform::Label>()->text();
    }
    static std::string spriteOf(const std::string& path) {
        return GameObject::find(path)->getComponent<platform::Sprite>()->spriteName();
    }
    // Found by its tag, for the calls that the tests make on the listener directly instead of
    // through a button.
    static HeaderMenuListener* header() {
        return GameObject::findWithTag("Header")->getComponent<HeaderMenuListener>();
    }
    // The hand the player presses: a test's stand-in for the name field.
    class NameWatcher : public platform::Behaviour {
    public:
        // A count and not a flag, so the test can tell that a refused name brings no second call.
        int heard = 0;
        void onNameChanged() { ++heard; }
    };
};

TEST_F(HeaderBar, ShowsTheStoredCoinsNameAndFaces) {
    openOn(MenuManager::MenuState::MAIN_MENU);
    EXPECT_EQ(labelText("Header/Coins/CoinsLabel"), "100") << "no coins stored yet";
    EXPECT_EQ(labelText("Header/NamePanel/PlayerName"), "You");
    EXPECT_EQ(spriteOf("Header/Face1"), "w_1") << "the first launch selects wrestler 1";
    EXPECT_EQ(spriteOf("Header/Face2"), "w_11") << "no secondary wrestler stored";

    // The second half needs a new header, as the first one has already read its values.
    killAndRelaunch();
    listen();
    PlayerPrefs::setInt("COINS_KEY", 730);
    PlayerPrefs::setString("playerName", "Rey");
    PlayerPrefs::setInt("SecondaryPlayer", 4);
    PlayerPrefs::setInt("mySelectedTeam", 7);
    // Another state than in the first half: the header fills itself the same way away from the
    // main menu.
    openOn(MenuManager::MenuState::VERSUS_MENU);
    EXPECT_EQ(labelText("Header/Coins/CoinsLabel"), "730");
    EXPECT_EQ(labelText("Header/NamePanel/PlayerName"), "Rey");
    EXPECT_EQ(spriteOf("Header/Face2"), "w_4");
    // The stored team goes to the static ControllerScript::team1 when the header starts, not to a
    // label.
    EXPECT_EQ(ControllerScript::team1, 7);
}

TEST_F(HeaderBar, ACoinChangeRedrawsItAndPopsTheLabel) {
    openOn(MenuManager::MenuState::MAIN_MENU);
    run(2.0f);
    GameObject* coins = GameObject::find("Header/Coins/CoinsLabel");
    platform::Time::setTimeScale(0.0f); // the pop runs on unscaled time
    // The text changes within this call; the scale needs a frame before the pop can be seen.
    GameConstants::updateCoins(250);
    EXPECT_EQ(labelText("Header/Coins/CoinsLabel"), "250");
    engine->step();
    // The pop starts small and grows back to full size, so one frame in, the label is still under
    // 0.3.
    EXPECT_LT(coins->transform()->localScale().x, 0.3f);
    run(0.3f);
    // The first pop is 0.3 seconds old here, so the second one starts on a label that is still
    // growing.
    GameConstants::updateCoins(260); // again within the second: it pops again
    engine->step();
    EXPECT_EQ(labelText("Header/Coins/CoinsLabel"), "260");
    run(2.0f);
    // Overlapping pops must still end at exactly 1, or the label would keep a wrong size after
    // quick changes.
    EXPECT_FLOAT_EQ(coins->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(coins->transform()->localScale().y, 1.0f);
}

TEST_F(HeaderBar, HomeReloadsTheMenuSceneOnlyAwayFromTheMainMenu) {
    openOn(MenuManager::MenuState::MAIN_MENU);
    tap("Header/HomeButton");
    EXPECT_FALSE(platform::SceneManager::loadPending()) << "on the main menu home does nothing";

    MenuManager::state = MenuManager::MenuState::CLASH_MENU; // a screen handed over
    // Clears the record so that the main menu opened at the start doesn't count for the checks
    // below.
    opened.clear();
    tap("Header/HomeButton");
    // The state is already the main menu before the load ends; the reloaded scene reads it to
    // choose its screen.
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
    EXPECT_TRUE(wasOpened("LoadingMenu"));
    finishLoad();
    engine->step();
    EXPECT_TRUE(wasOpened("MainMenu")) << "the reloaded scene opens the main menu";
}

TEST_F(HeaderBar, GreyedButtonsTakeNoTapsUntilEnabled) {
    // On the main menu home does nothing anyway, so a dead button could not be told from a working
    // one there.
    openOn(MenuManager::MenuState::VERSUS_MENU);
    header()->disableHomeButton();
    header()->disableSettingButton();
    GameObject* home = GameObject::find("Header/HomeButton");
    GameObject* settings = GameObject::find("Header/SettingsButton");
    EXPECT_EQ(home->getComponent<platform::Sprite>()->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FALSE(settings->getComponent<platform::TweenRotation>()->enabled());
    // tapPath() returns nullptr when nothing takes the tap, which is the expected outcome here.
    EXPECT_EQ(platform::UIInput::tapPath("Header/HomeButton"), nullptr);
    EXPECT_EQ(platform::UIInput::tapPath("Header/SettingsButton"), nullptr);
    // Gives a tap that did get through a frame to show its effect.
    engine->step();
    EXPECT_FALSE(platform::SceneManager::loadPending());
    EXPECT_FALSE(wasOpened("SettingsMenu"));

    header()->enableHomeButton();
    header()->enableSettingButton();
    EXPECT_EQ(home->getComponent<platform::Sprite>()->color(), platform::Color::white());
    EXPECT_TRUE(settings->getComponent<platform::TweenRotation>()->enabled());
    // The order matters: home only requests a load, which stays pending, so the header is still
    // there for the profile tap that comes last.
    tap("Header/SettingsButton");
    EXPECT_TRUE(wasOpened("SettingsMenu"));
    tap("Header/HomeButton");
    EXPECT_TRUE(platform::SceneManager::loadPending());
    tap("Header/ProfileButton"); // (the profile then covers the header)
    EXPECT_TRUE(wasOpened("PlayerProfileMenu"));
}

TEST_F(HeaderBar, AdButtonsRecordTheirPlacementWhileTheSceneHasAUiRoot) {
    openOn(MenuManager::MenuState::MAIN_MENU);
    tap("Header/MoreGamesButton");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnMoreGames);
    tap("Header/VideoButton");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnRewarded);
    // Back to a value that neither button sets, so that a placement written by the next tap would
    // show.
    AdConstants::currentState = AdConstants::States::Default;
    // The object stays and loses just its tag, which is enough for the ad buttons to find no root
    // and record nothing.
    GameObject::find("UI Root")->setTag("Untagged");
    tap("Header/VideoButton");
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::Default);
}

TEST_F(HeaderBar, ASubmittedNameIsStoredAndAnnounced) {
    openOn(MenuManager::MenuState::MAIN_MENU);
    auto* watcher = GameObject::create("StatsPanel")->addComponent<NameWatcher>();
    HeaderMenuListener::PlayerNameChanged.add(watcher, &NameWatcher::onNameChanged);
    // Stands for typing: the listener takes the name from this label's text when it is submitted.
    GameObject::find("Header/NamePanel/PlayerName")->getComponent<platform::Label>()->setText("Kane");
    header()->SubmitMyName();
    EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), "Kane");
    EXPECT_EQ(watcher->heard, 1);

    header()->HidePlayerName();
    EXPECT_FALSE(exists("Header/NamePanel"));
    header()->ShowPlayerName();
    EXPECT_TRUE(exists("Header/NamePanel"));

    // An empty name is refused: the stored name stays, nothing is announced, and the next
    // start of a screenless state does not force the profile.
    GameObject::find("Header/NamePanel/PlayerName")->getComponent<platform::Label>()->setText("");
    header()->SubmitMyName();
    EXPECT_EQ(watcher->heard, 1);
    EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), "Kane");
    // The refused text is also replaced on screen, so label and stored name agree again.
    EXPECT_EQ(GameObject::find("Header/NamePanel/PlayerName")->getComponent<platform::Label>()->text(), "Kane");
    // MANAGER has no screen of its own, so the scene start falls back to the main menu. Had the
    // empty name been stored, the profile would have come up instead.
    MenuManager::state = MenuManager::MenuState::MANAGER;
    opened.clear();
    platform::SceneManager::loadScene("MainMenuScene");
    finishLoad();
    engine->step();
    EXPECT_FALSE(wasOpened("PlayerProfileMenu"));
    EXPECT_TRUE(wasOpened("MainMenu"));
}

} // namespace
} // namespace frontend_testing

// The main menu's wrestler stats panel, its win-rate stars and the menu wrestler model.
#include <string>

#include "SquadFixture.hpp"
#include "frontend/HeaderMenuListener.hpp"
#include "frontend/SetupMyPlayerScript.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace frontend_testing {
namespace {

using platform::PlayerPrefs;
using State = MenuManager::MenuState;
using Sub = MenuManager::SubMenuState;

// Both panels show the win rate, but they turn the fraction into a percentage differently, so the
// tests read each one by its own path.
const std::string kStats = "MainMenu/MainPanel/StatsPanel";
const std::string kStars = "MainMenu/MainPanel/ProgressPanel";

// Covers what the main menu shows from stored values. A test stores them, loads the scene again
// and reads the labels, bars and figure.
class WrestlerStats : public SquadFixture {
protected:
    void SetUp() override {
        SquadFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
    }
    void reopen() {
        // The state goes back to the main menu before the load, since a button pressed earlier in
        // the test may have moved it on.
        MenuManager::state = State::MAIN_MENU;
        platform::SceneManager::loadScene("MainMenuScene");
        finishLoad();
        engine->step();
        ASSERT_TRUE(exists("MainMenu"));
    }
    // The wrestler the figure shows (its one active child), or 0.
    static int figureShows(const std::string& figure) {
        platform::GameObject* g = platform::GameObject::find(figure);
        if (!g) return 0;
        int shownWrestler = 0;
        int i = 0;
        for (platform::Transform* child : g->transform()->children()) {
            ++i;
            // Children count from 1, like the wrestlers. A second active child turns the result
            // into -1, and further ones keep it there, so two models showing at once cannot pass
            // for a wrestler.
            if (child->gameObject()->activeSelf()) shownWrestler = shownWrestler ? -1 : i;
        }
        return shownWrestler;
    }
};

TEST_F(WrestlerStats, TheWinRateAndItsStars) {
    // The stats panel rounds the percentage and the stars panel cuts it off: 2 of 3 is 66.67,
    // shown as 67% and 66%. The stars in these rows go from none at 12% to one at 30%, two at 50%
    // and three at 90%. With no match played the rate must be 0, without a division by zero.
    struct Case {
        int won;
        int played;
        const char* panel;
        float bar;
        const char* rate;
        const char* stars;
    } cases[] = {
        {2, 3, "67%", 0.6667f, "66%", "2_star"},
        {9, 10, "90%", 0.9f, "90%", "3_star"},
        {1, 2, "50%", 0.5f, "50%", "2_star"},
        {3, 10, "30%", 0.3f, "30%", "1_star"},
        {0, 5, "0%", 0.0f, "0%", "0_star"},
        {0, 0, "0%", 0.0f, "0%", "0_star"},
        {1, 8, "13%", 0.125f, "12%", "0_star"}, // 12.5: a fixed format rounds the half away from zero
        {10, 10, "100%", 1.0f, "100%", "3_star"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + " of " + std::to_string(c.played));
        PlayerPrefs::setInt("MatchedWon", c.won);
        PlayerPrefs::setInt("MatchedPlayed", c.played);
        reopen();
        EXPECT_EQ(labelText(kStats + "/WinRate"), c.panel);
        // The tolerance covers the table's four decimals: 0.6667 stands for 2/3.
        EXPECT_NEAR(barOf(kStats + "/WinBar"), c.bar, 1e-4f);
        EXPECT_EQ(labelText(kStars + "/WinRate"), c.rate);
        EXPECT_EQ(spriteOf(kStars + "/Stars"), c.stars);
    }
}

TEST_F(WrestlerStats, TheValuesAreTheSquadsAverageSkill) {
    // The -1 marks the case with no stored average: the key is deleted, and the panel must fall
    // back to 50. Otherwise the average is shown as a rounded percentage, 0.4875 as 49.
    for (const auto& [average, text] : std::vector<std::pair<float, std::string>>{{-1.0f, "50"}, {0.4875f, "49"}, {0.6f, "60"}}) {
        SCOPED_TRACE(text);
        if (average < 0) {
            PlayerPrefs::deleteKey("AverageSkills");
        } else {
            PlayerPrefs::setFloat("AverageSkills", average);
        }
        reopen();
        for (const char* value : {"StaminaValue", "DefenceValue", "StrengthValue"}) {
            EXPECT_EQ(labelText(kStats + "/" + value), text) << value;
        }
        // The expected fill comes from the rounded text, so the tolerance must leave room for the
        // rounding: 0.49 against an average of 0.4875.
        EXPECT_NEAR(barOf(kStats + "/Stamina"), std::stof(text) / 100.0f, 0.01f);
        EXPECT_EQ(labelText(kStats + "/Name"), "You");
    }
}

TEST_F(WrestlerStats, TheButtonsLeadToTheLineUpAndTheCarousel) {
    tap(kStats + "/LineUpButton");
    engine->step();
    EXPECT_TRUE(exists("PlayerLineUpMenu"));
    EXPECT_FALSE(exists("MainMenu"));
    EXPECT_EQ(MenuManager::subState, Sub::VERSUS);
    EXPECT_EQ(ManagerConstants::managerAdvice, "you can replace tired player with fresh wrestler");
    // The first button took the main menu away, and its panel with it, so the scene is loaded
    // again before the second is pressed.
    reopen();
    tap(kStats + "/WrestlerButton");
    engine->step();
    EXPECT_TRUE(exists("PlayerSelectionMenu"));
    EXPECT_FALSE(exists("MainMenu"));
}

TEST_F(WrestlerStats, ANewNameReachesThePanel) {
    PlayerPrefs::setString("playerName", "Ana");
    // The scene is not loaded again and no step follows, so the label must have changed by the
    // time the event's call returns.
    HeaderMenuListener::PlayerNameChanged.raise();
    EXPECT_EQ(labelText(kStats + "/Name"), "Ana");
}

TEST_F(WrestlerStats, OnTheMainMenuALockedChoiceShowsWrestlerOneElsewhereTheChoice) {
    EXPECT_EQ(figureShows("Player_Menu"), 1);
    // Wrestler 7 is unlocked before he is chosen, so this first part shows an open choice on the
    // main menu.
    PlayerPrefs::setInt("Player_7", 1);
    GameConstants::SetSelectedPlayer(7);
    reopen();
    EXPECT_EQ(figureShows("Player_Menu"), 7);

    PlayerPrefs::setInt("Player_7", 0);
    // The choice is written straight into the preferences, which leaves a locked wrestler stored
    // as the selected one.
    PlayerPrefs::setInt("SelectedPlayer", 7);
    // The old figures go first, with a step to complete it, so that the search by name finds the
    // new one.
    for (platform::GameObject* g : platform::GameObject::findGameObjectsWithTag("MenuPlayer")) platform::destroy(g);
    engine->step();
    MenuManager::state = State::MAIN_MENU;
    platform::instantiate(PrefabsContainer::instance->mainPlayerPrefab[0]);
    engine->step();
    EXPECT_EQ(figureShows("Player_Menu"), 1) << "a locked choice on the main menu";
    EXPECT_EQ(PlayerPrefs::getInt("SelectedPlayer", 0), 7) << "what is stored is not changed";
    for (platform::GameObject* g : platform::GameObject::findGameObjectsWithTag("MenuPlayer")) platform::destroy(g);
    engine->step();
    // The choice is still the locked 7 and the prefab is the same. The state alone differs, and it
    // is set before the figure is made because the figure picks its wrestler by it.
    MenuManager::state = State::VERSUS_MENU;
    platform::instantiate(PrefabsContainer::instance->mainPlayerPrefab[0]);
    engine->step();
    EXPECT_EQ(figureShows("Player_Menu"), 7);
}

TEST_F(WrestlerStats, TheRegistryHasAFaceForEveryWrestler) {
    const auto& faces = PrefabsContainer::instance->playerAvatars;
    ASSERT_EQ(faces.size(), PrefabsContainer::instance->Wrestlers.size());
    EXPECT_EQ(faces.front(), "w_1");
    // The list counts from 0, so wrestler n has his face at n - 1: index 6 holds that of wrestler
    // 7.
    EXPECT_EQ(faces[6], "w_7");
}

} // namespace
} // namespace frontend_testing

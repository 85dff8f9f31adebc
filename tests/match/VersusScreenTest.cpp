// The versus screen in the menu scene: the opponents and attributes it fixes for each mode
// and career level, its start, back and buy buttons; and the versus overlay.
#include "frontend/MenuFixture.hpp"

#include "match/DualClashMenuListener.hpp"
#include "match/LevelManager.hpp"
#include "match/SelectEnemyPlayerScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/Ads.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "screens/GoogleAllAds.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "state/ClashConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace frontend_testing {
namespace {

using Mode = GameConstants::GameMode;
using platform::GameObject;
using platform::PlayerPrefs;

constexpr int kUntouched = 5; // a key value no case writes

// Every test in this fixture starts in the menu scene at the main menu. A versus screen is made
// only by open(), so a test can set team numbers and saved keys first and have them in place when
// the screen starts.
class VersusScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
    }
    // The versus screen as a mode's screen opens it, closing itself.
    SelectEnemyPlayerScript* open(Mode mode, int mapLevel, int teamSize) {
        // The main menu goes first, and the step lets its removal take effect before the versus
        // prefab is made. On a later call, with no main menu left, both are skipped.
        if (GameObject* menu = platform::GameObject::find("MainMenu")) {
            platform::destroy(menu);
            engine->step();
        }
        // Set before the prefab is instantiated, because the screen picks its opponents,
        // attributes and holders from these three values as it starts. The step after the
        // instantiation runs that start, so callers can check results at once.
        GameConstants::mode = mode;
        GameConstants::MapLevelNo = mapLevel;
        GameConstants::TotalPlayers = teamSize;
        platform::instantiate(PrefabsContainer::instance->VersusMenuPrefab);
        engine->step();
        return SelectEnemyPlayerScript::Share.get();
    }
    static std::string keyOf(int slot) { return "SelectedEnemy_" + std::to_string(slot); }
};

// The rows share one engine and one set of globals, so whatever a row checks is first overwritten
// with a value it does not expect. Without that, a screen that wrote nothing could pass on the
// numbers of the row before it.
TEST_F(VersusScreen, OpponentsAndAttributesByModeAndCareerLevel) {
    struct Case {
        const char* what;
        Mode mode;
        // The stage goes to ClashConstants::matchNumber. In the bracket rows it picks the
        // attributes: stages 2 and 3 share one set, stages 0 and 1 the other.
        int level, teamSize, stage;
        int key0, key1; // expected stored numbers (kUntouched: not written)
        float defence, stamina, strength, quickness;
    } cases[] = {
        {"career level 5, two a side", Mode::MAP_MATCH, 5, 2, 0, 7, 0, 40, 40, 40, 70},
        {"career level 1, one a side: slot 0 only", Mode::MAP_MATCH, 1, 1, 0, 12, kUntouched, 32, 32, 32, 62},
        {"career level 12", Mode::MAP_MATCH, 12, 2, 0, 1, 6, 54, 54, 54, 84},
        {"bracket stage 3 keeps its keys", Mode::CLASHMODE, 0, 2, 3, kUntouched, kUntouched, 90, 85, 90, 75},
        {"bracket stage 2", Mode::CLASHMODE, 0, 2, 2, kUntouched, kUntouched, 90, 85, 90, 75},
        {"bracket stage 1", Mode::CLASHMODE, 0, 2, 1, kUntouched, kUntouched, 75, 85, 75, 70},
        {"bracket stage 0", Mode::CLASHMODE, 0, 2, 0, kUntouched, kUntouched, 75, 85, 75, 70},
        {"daily challenge after career level 3", Mode::DAILY_CHALLENGE, 3, 2, 0, 10, 8, 80, 75, 80, 75},
        // Before any career level of the run: the first row, {13, 2}; opponent 12's attributes.
        {"quick match, no career level yet", Mode::QUICK_MATCH, 0, 2, 0, 12, 1, 75, 85, 75, 70},
        {"sudden death past the table: its last row", Mode::SUDDEN_DEATH, 20, 2, 0, 1, 6, 40, 30, 25, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No row expects 5 as a written number, so finding it again proves that the screen left
        // the key alone, as with slot 1 in a match of one a side.
        PlayerPrefs::setInt(keyOf(0), kUntouched);
        PlayerPrefs::setInt(keyOf(1), kUntouched);
        ClashConstants::matchNumber = c.stage;
        // Values no row expects: each row's attributes are its own screen's, not the last one's.
        GameConstants::ENEMY_DEFENCE_VALUE = GameConstants::ENEMY_STAMINA_VALUE = GameConstants::ENEMY_STRENGTH_VALUE =
            GameConstants::ENEMY_QUICKNESS_VALUE = -1.0f;
        // In the modes other than the career and the bracket, the screen takes these two as
        // playerNum and subPlayerNum. 7 differs from the 8 that a career match shows, so the two
        // sources can't be mistaken for each other.
        ControllerScript::team2 = 7;
        ControllerScript::secTeam2 = 3;
        // Emptied before the screen opens, so that the holders counted below belong to this row
        // alone.
        opened.clear();
        SelectEnemyPlayerScript* screen = open(c.mode, c.level, c.teamSize);
        ASSERT_NE(screen, nullptr);
        // The default of -1 sets a missing key apart from a stored 0, which the first row expects
        // in slot 1.
        EXPECT_EQ(PlayerPrefs::getInt(keyOf(0), -1), c.key0);
        EXPECT_EQ(PlayerPrefs::getInt(keyOf(1), -1), c.key1);
        EXPECT_FLOAT_EQ(GameConstants::ENEMY_DEFENCE_VALUE, c.defence);
        EXPECT_FLOAT_EQ(GameConstants::ENEMY_STAMINA_VALUE, c.stamina);
        EXPECT_FLOAT_EQ(GameConstants::ENEMY_STRENGTH_VALUE, c.strength);
        EXPECT_FLOAT_EQ(GameConstants::ENEMY_QUICKNESS_VALUE, c.quickness);
        EXPECT_EQ(MenuManager::state, MenuManager::MenuState::VERSUS_MENU);
        // One turning holder per slot shown.
        int holders = 0;
        // The comparison binds tighter than the +=, so each matching name adds 1: two a side must
        // give 2, one a side 1.
        for (const std::string& n : opened) holders += n == "ParentBoxerPrefab";
        EXPECT_EQ(holders, c.teamSize);
        if (c.mode == Mode::MAP_MATCH) {
            EXPECT_EQ(screen->RankText->text(), "Level");
            // The label is a space followed by the number stored for slot 0, " 7" in the first
            // row.
            EXPECT_EQ(screen->RankLabel->text(), " " + std::to_string(c.key0));
            EXPECT_FALSE(screen->PlayerChangeButtons->activeSelf());
            // playerNum does not follow the stored opponent: career level 12 stores 1 in slot 0
            // and still has 8 here.
            EXPECT_EQ(screen->playerNum, 8);
        } else if (c.mode != Mode::CLASHMODE) {
            // The mode's own team number labels the screen.
            EXPECT_EQ(screen->RankText->text(), "rank");
            EXPECT_EQ(screen->RankLabel->text(), "7");
            EXPECT_EQ(screen->playerNum, 7);
            EXPECT_EQ(screen->subPlayerNum, 3);
        }
        // The screen has to be gone before the next row, or open() could find the old one still
        // registered in Share. The step carries out the removal.
        platform::destroy(screen->gameObject());
        engine->step();
    }
}

// Start writes the screen's own pair, 8 and 2, over the team numbers, and then loads the match
// scene. Both modes must behave alike, so the loop runs the whole way there and back for each.
TEST_F(VersusScreen, StartHandsTheNumbersOverAndLoadsTheMatch) {
    for (Mode mode : {Mode::MAP_MATCH, Mode::CLASHMODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // 4 and 9 differ from the 8 and 2 expected after the tap, so the check fails if Start
        // leaves either number as it was.
        ControllerScript::team2 = 4;
        ControllerScript::secTeam2 = 9;
        SelectEnemyPlayerScript* screen = open(mode, 5, 2);
        ASSERT_NE(screen, nullptr);
        platform::LogCapture log;
        opened.clear();
        tap("VersusMenuPrefab/StartButton");
        EXPECT_EQ(ControllerScript::team2, 8);
        EXPECT_EQ(ControllerScript::secTeam2, 2);
        EXPECT_TRUE(wasOpened("LoadingMenu")) << "the match loads behind the loading overlay";
        // The load is still pending here: the versus screen has already gone, but the active scene
        // changes only once finishLoad() has completed the load.
        EXPECT_TRUE(platform::SceneManager::loadPending());
        EXPECT_FALSE(exists("VersusMenuPrefab"));
        finishLoad();
        EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
        // One step lets the objects of the new scene start before the match driver is looked up.
        engine->step();
        if (mode == Mode::MAP_MATCH) {
            // The match fights the pair the screen stored: level 5's wrestlers 8 and 1, with
            // the level's attributes.
            // (The fighters are hidden behind the entrances while the warm-up runs.)
            LevelManager* driver = LevelManager::lInstance.get();
            ASSERT_NE(driver, nullptr);
            // Wrestler_8 comes from stored number 7 plus one, not from team2, which merely happens
            // to be 8 as well. The strength of 40 is the level 5 figure from the table in the
            // first test.
            EXPECT_NE(driver->playerManager->transform()->find("PlayerEnemyIA/Wrestler_8"), nullptr);
            EXPECT_FLOAT_EQ(GameConstants::ENEMY_STRENGTH_VALUE, 40.0f);
        }
        // SetUp runs once per test, not once per pass, so the loop itself brings back the menu
        // scene that the next open() needs.
        MenuManager::state = MenuManager::MenuState::MAIN_MENU;
        platform::SceneManager::loadScene("MainMenuScene");
        finishLoad();
        engine->step();
    }
}

TEST_F(VersusScreen, BackReturnsToTheScreenOfTheMode) {
    struct Case {
        Mode mode;
        const char* next;
    } cases[] = {{Mode::QUICK_MATCH, "MainMenu"},
                 {Mode::MAP_MATCH, "ComboSelectionMenu"},
                 {Mode::CLASHMODE, "clashModeMenu"},
                 {Mode::DAILY_CHALLENGE, "MainMenu"},
                 {Mode::SUDDEN_DEATH, "SuddenDeathTournament"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        // The flag is static and would carry over between rows, so it is cleared before the screen
        // opens.
        SelectEnemyPlayerScript::resetDailyChallenge = false;
        ASSERT_NE(open(c.mode, 2, 2), nullptr);
        opened.clear();
        // Capturing starts before the tap, since the reset message is written while the tap and
        // what follows from it are handled.
        platform::LogCapture log;
        tap("VersusMenuPrefab/BackButton");
        EXPECT_TRUE(wasOpened(c.next));
        EXPECT_FALSE(exists("VersusMenuPrefab"));
        // The main menu's daily panel takes the flag at once and offers the challenge again.
        EXPECT_FALSE(SelectEnemyPlayerScript::resetDailyChallenge);
        // The flag reads false in every mode by now, so the log line is the one trace that the
        // challenge was reset, and it must appear for the daily challenge alone.
        EXPECT_EQ(log.contains("challenge reset..."), c.mode == Mode::DAILY_CHALLENGE);
        if (c.mode == Mode::MAP_MATCH) {
            EXPECT_EQ(MenuManager::state, MenuManager::MenuState::COMBO_SELECTION);
            EXPECT_EQ(MenuManager::subState, MenuManager::SubMenuState::VERSUS);
        }
        // Whatever screen the back button opened is cleared away for the next row. Only root
        // objects are destroyed, as their children go with them, and the loop walks a snapshot, so
        // removals can't upset the iteration. The named roots and the prefab holders stay because
        // later rows still use the scene.
        for (GameObject* g : platform::GameObject::activeObjectsSnapshot()) {
            if (g->parentObject() == nullptr && g->name() != "UI Root" && g->name() != "MenuManager" &&
                g->name() != "HeaderNew" && g->name() != "EntranceTarget" && g->name().find("Prefabs") == std::string::npos) {
                platform::destroy(g);
            }
        }
        engine->step();
    }
}

// The mode panel shows the mode being played; in the sudden-death mode its knock-out
// tournament panel names both countries and its back button opens the four-stage bracket
// tournament, while the screen's own back button still returns to the ladder.
TEST_F(VersusScreen, TheKnockOutPanelLeadsToTheBracketTournamentInTheSuddenDeathModeOnly) {
    const std::string panel = "VersusMenuPrefab/ModePanel/";
    struct Case {
        Mode mode;
        const char* shown; // the one panel shown, or none
    } cases[] = {{Mode::SUDDEN_DEATH, "TournamentMode"}, {Mode::QUICK_MATCH, "QuickMode"}, {Mode::WORLDCUP, "WorldCupMode"},
                 {Mode::MAP_MATCH, nullptr},           {Mode::CLASHMODE, nullptr},       {Mode::DAILY_CHALLENGE, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Team 1 and team 8 are the two countries that the knock-out panel must name further down,
        // USA and Germany.
        GameConstants::mySelectedTeam = 1;
        ControllerScript::team2 = 8;
        ASSERT_NE(open(c.mode, 1, 2), nullptr);
        // Three seconds leave time for an opponent draw to change team2 if one were running, which
        // the check on 8 below rules out.
        run(3.0f);
        for (const char* name : {"QuickMode", "TournamentMode", "WorldCupMode"}) {
            // shown is null for the modes without a panel. The && tests it first, because building
            // a std::string from a null pointer is undefined behaviour.
            EXPECT_EQ(exists(panel + name), c.shown && std::string(c.shown) == name) << name;
        }
        EXPECT_EQ(ControllerScript::team2, 8) << "no opponent draw on this screen";
        platform::destroy(GameObject::find("VersusMenuPrefab"));
        engine->step();
    }

    // A fresh screen, but with the team numbers left by the loop: mySelectedTeam is still 1 and
    // team2 is still 8, and the two labels below are checked on those values.
    ASSERT_NE(open(Mode::SUDDEN_DEATH, 1, 2), nullptr);
    // Precondition: the path names an active object with a Label, since neither lookup is checked
    // for null.
    auto labelAt = [](const std::string& path) { return GameObject::find(path)->getComponent<platform::Label>()->text(); };
    EXPECT_EQ(labelAt(panel + "TournamentMode/Team1Country"), "USA");
    EXPECT_EQ(labelAt(panel + "TournamentMode/Team2Country"), "Germany");
    opened.clear();
    tap(panel + "TournamentMode/TournamentButton");
    EXPECT_TRUE(wasOpened("TorunamentLevelsMenu"));
    EXPECT_FALSE(wasOpened("SuddenDeathTournament"));
    EXPECT_FALSE(exists("VersusMenuPrefab")) << "the whole versus screen hands over";
    platform::destroy(GameObject::find("TorunamentLevelsMenu"));
    engine->step();

    // The tournament button took the previous screen away, so the screen's own back button needs a
    // new one. The two buttons lead to different tournaments, hence the check that the other
    // screen did not open.
    ASSERT_NE(open(Mode::SUDDEN_DEATH, 1, 2), nullptr);
    opened.clear();
    tap("VersusMenuPrefab/BackButton");
    EXPECT_TRUE(wasOpened("SuddenDeathTournament"));
    EXPECT_FALSE(wasOpened("TorunamentLevelsMenu"));
}

// The same screen goes through three balances in turn, 49, 50 and 50 again, against a price of 50.
// The order matters: the last step relies on the purchase made in the second.
TEST_F(VersusScreen, BuyChargesThePriceOnceAndAShortfallOpensTheDialog) {
    SelectEnemyPlayerScript* screen = open(Mode::MAP_MATCH, 2, 2);
    ASSERT_NE(screen, nullptr);
    // Set by hand, so the sums below don't depend on the price table.
    screen->playerPrice = 50;

    // One coin short: the dialog with the shortfall, nothing charged.
    GameConstants::updateCoins(49);
    opened.clear();
    ASSERT_NE(tap("VersusMenuPrefab/BuyButton"), nullptr);
    EXPECT_TRUE(wasOpened("InsufficientAmoutDialog"));
    // The shortfall is price minus balance, 50 - 49 = 1. updateCoins() sets the balance rather
    // than adding to it, which is why getCoins() still reads 49 after the refused purchase.
    EXPECT_EQ(GameConstants::neededCoins, 1);
    EXPECT_EQ(InsufficientAmountDialogListener::descriptionText, "InSufficient Coins");
    EXPECT_EQ(GameConstants::getCoins(), 49);
    EXPECT_FALSE(GameConstants::isItemUnlocked("Opponent_8"));
    EXPECT_TRUE(InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.hasSubscribers());

    // Exactly the price: 0 left and the opponent unlocked, saved.
    GameConstants::updateCoins(50);
    tap("VersusMenuPrefab/BuyButton");
    EXPECT_EQ(GameConstants::getCoins(), 0);
    // Reads the saved key directly, where the check above went through isItemUnlocked(). The name
    // is built from playerNum, which is 8 on a career screen.
    EXPECT_EQ(PlayerPrefs::getInt("Opponent_8", 0), 1);

    // Bought already: not charged again.
    GameConstants::updateCoins(50);
    // With 50 coins and a price of 50 the purchase could be paid for, so the unchanged balance
    // shows that the unlock is looked at before any charge.
    tap("VersusMenuPrefab/BuyButton");
    EXPECT_EQ(GameConstants::getCoins(), 50);

    // The screen goes: it no longer answers the dialog.
    platform::destroy(screen->gameObject());
    engine->step();
    // The confirm event is static and outlives the screen. A handler left on it would be called
    // for an object that no longer exists.
    EXPECT_FALSE(InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.hasSubscribers());
}

TEST_F(VersusScreen, AScreenWithoutAPriceSellsNothing) {
    SelectEnemyPlayerScript* screen = open(Mode::QUICK_MATCH, 2, 2);
    ASSERT_NE(screen, nullptr);
    screen->playerNum = 8;
    screen->updateEnemyPrice(); // the table gives 0 for number 8
    // 30 coins would cover a price of 0, so it is the opponent staying locked that shows the sale
    // is refused rather than made for nothing.
    GameConstants::updateCoins(30);
    tap("VersusMenuPrefab/BuyButton");
    EXPECT_EQ(GameConstants::getCoins(), 30);
    EXPECT_FALSE(GameConstants::isItemUnlocked("Opponent_8"));
    screen->playerNum = 12; // past the table: the price stays as it was
    // 60 is set by hand so that a price left alone can be told from the 0 that number 8 gave
    // above.
    screen->playerPrice = 60;
    screen->updateEnemyPrice();
    EXPECT_EQ(screen->playerPrice, 60);
}

class VersusOverlay : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
    }
    DualClashMenuListener* open(Mode mode) {
        GameConstants::mode = mode;
        // The overlay shows the wrestlers of these two numbers, so the tests look for Opponent_8
        // and Opponent_2 among the opened objects.
        ControllerScript::team2 = 8;
        ControllerScript::secTeam2 = 2;
        opened.clear();
        platform::instantiate(PrefabsContainer::instance->DualClashMenu);
        engine->step();
        return platform::GameObject::findObjectOfType<DualClashMenuListener>();
    }
};

// run() counts real seconds, while the overlay's life is counted in game time at a tenth of the
// speed. One second of game time therefore lasts about ten real ones.
TEST_F(VersusOverlay, SlowsTheGameForOneSecondOfGameTimeAndShowsThePair) {
    DualClashMenuListener* overlay = open(Mode::MAP_MATCH);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.1f);
    EXPECT_TRUE(wasOpened("Opponent_8"));
    EXPECT_TRUE(wasOpened("Opponent_2"));
    EXPECT_FALSE(overlay->briefcase->activeSelf());
    EXPECT_EQ(overlay->enemy->name(), "mixamorig:Hips");
    run(5.0f); // the caption is typed out on real time
    EXPECT_EQ(overlay->descriptionLabel->text(), "NO MERCY");
    run(4.5f); // 0.95 s of game time
    EXPECT_NE(platform::GameObject::findObjectOfType<DualClashMenuListener>(), nullptr);
    // That makes 5 + 4.5 + 0.7 = 10.2 real seconds, or 1.02 s of game time: the overlay has just
    // run out, and the normal speed must be back.
    run(0.7f);
    EXPECT_EQ(platform::GameObject::findObjectOfType<DualClashMenuListener>(), nullptr);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(VersusOverlay, BracketShowsTheBriefcaseAndAnEarlyRemovalGivesTheScaleBack) {
    DualClashMenuListener* overlay = open(Mode::CLASHMODE);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->descriptionLabel->text(), "");
    EXPECT_TRUE(overlay->briefcase->activeSelf());
    // Removed well before its second is over. The scale has to return on removal as well as on
    // time-out, or the game would go on at a tenth of its speed.
    platform::destroy(overlay->gameObject());
    engine->step();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

} // namespace
} // namespace frontend_testing

namespace frontend_testing {
namespace {

// The opponent-change draws never give one of the player's own wrestlers.
TEST_F(VersusScreen, RedrawnOpponentsAreNeverThePlayersOwn) {
    // Wrestlers 4 and 5 are the player's own pair, so no draw below may return either of them.
    PlayerPrefs::setInt("SelectedPlayer", 4);
    PlayerPrefs::setInt("SecondaryPlayer", 5);
    SelectEnemyPlayerScript* screen = open(Mode::QUICK_MATCH, 3, 2);
    ASSERT_NE(screen, nullptr);
    // The primary opponent follows the level, counted round in twenties: 3 gives 3, and 23 gives
    // 23 - 20 = 3. Levels 4 and 5 land on the player's own wrestlers, while 0 and 20 leave
    // remainder 0, which is no wrestler, so these four fall back to a random draw from 1 to 20.
    struct Case {
        int level;
        int expect; // 0: a draw
    } cases[] = {{3, 3}, {23, 3}, {4, 0}, {5, 0}, {20, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Changed while the screen is open, so the level has to be read at the draw itself and not
        // remembered from the screen's start.
        GameConstants::MapLevelNo = c.level;
        // One lucky draw proves little. If the own pair were not excluded, 50 even draws from 20
        // would miss both with a chance of 0.9 to the power of 50, about 0.5%.
        for (int i = 0; i < 50; ++i) {
            screen->randomPrimaryEnemy();
            if (c.expect) {
                EXPECT_EQ(screen->playerNum, c.expect);
            } else {
                EXPECT_GE(screen->playerNum, 1);
                EXPECT_LE(screen->playerNum, 20);
                EXPECT_NE(screen->playerNum, 4);
                EXPECT_NE(screen->playerNum, 5);
            }
            // Drawn after the primary, because it must differ from the playerNum that was just set
            // as well as from the player's own pair.
            screen->randomSecondaryEnemy();
            EXPECT_GE(screen->subPlayerNum, 1);
            EXPECT_LE(screen->subPlayerNum, 20);
            EXPECT_NE(screen->subPlayerNum, 4);
            EXPECT_NE(screen->subPlayerNum, 5);
            EXPECT_NE(screen->subPlayerNum, screen->playerNum);
        }
    }
}

TEST_F(VersusScreen, CopyComponentGivesAnotherObjectTheModelsAnimatorAndTheScreensOwnGoes) {
    SelectEnemyPlayerScript* screen = open(Mode::MAP_MATCH, 1, 1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->enemy);
    auto* model = screen->enemy->getComponent<platform::Animator>();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->runtimeAnimatorController(), nullptr) << "the model plays the menu controller";
    // The three settings are given distinct values so that a copy which carried over the
    // controller alone would fail the checks below.
    model->setSpeed(0.5f);
    model->setApplyRootMotion(false);
    model->setUpdateMode(platform::AnimatorUpdateMode::UnscaledTime);
    // Held through a Ref, which can be asked whether the component still exists; a raw pointer
    // would simply dangle once the animator is removed.
    platform::Ref<platform::Animator> own(screen->gameObject()->addComponent<platform::Animator>());
    GameObject* stand = GameObject::create("Stand");

    platform::Animator* copy = screen->CopyComponent(*model, *stand);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(stand->getComponent<platform::Animator>(), copy);
    EXPECT_EQ(copy->runtimeAnimatorController(), model->runtimeAnimatorController());
    EXPECT_EQ(copy->avatar(), model->avatar());
    EXPECT_FLOAT_EQ(copy->speed(), 0.5f);
    EXPECT_FALSE(copy->applyRootMotion());
    EXPECT_EQ(copy->updateMode(), platform::AnimatorUpdateMode::UnscaledTime);
    // Removal takes effect with the step, so the screen's own animator is checked only after it.
    engine->step();
    EXPECT_FALSE(own.valid()) << "the screen's own animator is removed";
    EXPECT_EQ(screen->enemy->getComponent<platform::Animator>(), model) << "the model keeps its own";
    EXPECT_GT(copy->layerCount(), 0) << "the copy plays the controller";

    // The screen's own animator as the original: still there to copy from in the same frame.
    auto* again = screen->gameObject()->addComponent<platform::Animator>();
    // Loading a controller gives the comparison below something to compare; without one, two null
    // controllers would match as well.
    again->loadController("MenuEntrance");
    GameObject* other = GameObject::create("Other");
    // Here the source is the very animator that the call removes from the screen. It can still be
    // read afterwards because no step comes between the call and the check.
    platform::Animator* second = screen->CopyComponent(*again, *other);
    EXPECT_EQ(second->runtimeAnimatorController(), again->runtimeAnimatorController());
}

} // namespace
} // namespace frontend_testing

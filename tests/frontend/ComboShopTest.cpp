// The combo shop as the player works it: the inventory and its slots, prices and refunds,
// the locks of the career progress, the preview, where each way out leads, and the
// tutorial of the first visit.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "frontend/CameraAdjustments.hpp"
#include "frontend/ComboSelectionMenuManager.hpp"
#include "frontend/ComboTutorialManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TweenScale.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;
using Sub = MenuManager::SubMenuState;
using Shop = ComboSelectionMenuManager;

// Drives the shop the way a player does: a test prepares saved preferences, opens the shop through
// openShop, taps objects by path, and then compares the manager's fields, the object tree and the
// stored slots. Preferences have to be written before the shop opens, because it works out locks,
// slots and inventory from them at that point. The menu router, game constants and analytics
// events are static state shared by all the steps, so tests reset what they are about to check.
// ComboShopVisits, further down, reuses the same helpers to count the live objects left after
// repeated visits.
constexpr const char* kShop = "ComboSelectionMenu";
// Compared as exact text, so key order and the absence of spaces count as much as the values.
constexpr const char* kFirstCombo = R"({"counts":1,"name":"SPB","comboNumber":0})";

class ComboShop : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        // Cleared after the menu scene is up, so that comboEvents() starts from nothing and
        // reports what the shop itself sends.
        platform::Analytics::clearEvents();
    }
    // The shop opened as its openers open it: the router's state, the opener's subState.
    Shop* openShop(Sub from) {
        // The main menu goes first, so that the shop does not stand beside the screen it replaces.
        platform::destroy(GameObject::find("MainMenu"));
        // Both statics are set before the instantiate: the new shop takes its way back, its start
        // button and its match mode from subState.
        MenuManager::state = State::COMBO_SELECTION;
        MenuManager::subState = from;
        platform::instantiate(PrefabsContainer::instance->ComboSelectionMenu);
        // One frame passes before the shop is handed out, so callers see it started and the
        // destroyed menu gone.
        engine->step();
        return shop();
    }
    // Gives nullptr when no shop stands, which is why tests that go on to use the pointer assert
    // on it first.
    static Shop* shop() {
        GameObject* root = GameObject::find(kShop);
        return root ? root->getComponent<Shop>() : nullptr;
    }
    // The shop visited once already (the tutorial flag set).
    void pastFirstVisit() {
        // Has to run before openShop. Tests that want the tutorial leave this call out, since the
        // unset flag is what marks a first visit.
        PlayerPrefs::setInt("ComboTutorial", 1);
        PlayerPrefs::save();
    }
    // Writes the balance that GameConstants::getCoins() reads. It also works with the shop already
    // open, as the purchase test does between two taps.
    void setCoins(int coins) {
        PlayerPrefs::setInt("COINS_KEY", coins);
        PlayerPrefs::save();
    }
    // A part of the open shop by name, shown or hidden.
    static GameObject* part(const std::string& name) {
        // Walks the tree with an explicit stack from the shop's root, so it needs an open shop.
        // Going through the transforms reaches hidden parts and parts that the tutorial has moved
        // to another parent.
        std::vector<platform::Transform*> open{GameObject::find(kShop)->transform()};
        while (!open.empty()) {
            platform::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject()->name() == name) return t->gameObject();
            for (platform::Transform* c : t->children()) open.push_back(c);
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a return value
        // is still needed.
        ADD_FAILURE() << "the shop has no part " << name;
        return nullptr;
    }
    // The text reads as uses owned over slots allowed: "2 / 3" after one purchase on top of the
    // free combo.
    static std::string counter() { return shop()->inventoryRemainingCombos->text(); }
    // The object's path from its root, wherever the tutorial has put it.
    static std::string pathOf(const GameObject* g) {
        // Built from the object upwards, putting each parent's name in front. The tutorial moves
        // CombosList, AddButton and Inventory between Holder and TutorialPanel, so a fixed path
        // would miss them; take a fresh path for each tap.
        std::string path = g->name();
        for (platform::Transform* t = g->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        return path;
    }
    // Children are named by combo number and come in list order. A combo held twice is still one
    // entry: uses 1, 1, 2 read as {"1", "2"}.
    static std::vector<std::string> items() {
        std::vector<std::string> names;
        GameObject* list = GameObject::find("Items");
        for (platform::Transform* t : list->transform()->children()) {
            names.push_back(t->gameObject()->name());
        }
        return names;
    }
    static std::string comboPath(int c) { return pathOf(part("CombosList")) + "/Combo_" + std::to_string(c); }
    static std::string itemPath(int c) { return pathOf(part("Items")) + "/" + std::to_string(c); }
    static std::string addPath() { return pathOf(part("AddButton")); }
    // False has two causes, a combo still locked by the career or one already owned, so a test has
    // to know which of them it set up.
    static bool comboOpen(int c) { return GameObject::find("Combo_" + std::to_string(c))->getComponent<platform::Button>()->isEnabled(); }
    // Collects the "Combo" events in sending order and passes over those of other names. A value
    // joins short name and number, as in "SPB : 0".
    static std::vector<std::string> comboEvents() {
        std::vector<std::string> values;
        for (const auto& e : platform::Analytics::events()) {
            if (e.name == "Combo") values.push_back(e.data["Combo Name"].get<std::string>());
        }
        return values;
    }
    static std::string tutorialText() {
        return part("Description")->getComponent<platform::Label>()->text();
    }
    // Shows which panel holds a part at the moment: TutorialPanel while the tutorial puts it
    // forward, Holder otherwise.
    static std::string parentOf(const char* name) { return part(name)->transform()->parent()->gameObject()->name(); }
};

// Runs with the tutorial flag unset. The free combo takes one slot and leaves the 100 coins alone,
// and the current combo moves on to 1 because 0 is now owned.
TEST_F(ComboShop, FirstVisitGivesComboZeroFreeAndStoresItsExactSlotText) {
    ASSERT_EQ(GameConstants::getCoins(), 100);
    Shop* s = openShop(Sub::MAIN_MENU);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(counter(), "1 / 3");
    EXPECT_EQ(GameConstants::getCoins(), 100) << "combo 0 is free";
    EXPECT_EQ(s->comboNumber, 1) << "the next open combo becomes current";
    EXPECT_EQ(s->comboNameDisplayer->text(), "Necklock Facebuster");
    EXPECT_EQ(items(), std::vector<std::string>{"0"});
    EXPECT_EQ(comboEvents(), std::vector<std::string>{"SPB : 0"});
    EXPECT_FALSE(comboOpen(0)) << "an owned combo cannot be bought again";
    EXPECT_EQ(GameConstants::TotalAllowedCombos, 3);

    // Leaving writes the inventory out, so the slot texts are read after this tap. The slots past
    // the owned combo must be empty text, not records with a zero count.
    tap(std::string(kShop) + "/Holder/BackButton");
    EXPECT_EQ(GameConstants::GetCombo(0), kFirstCombo);
    for (int slot = 1; slot < 10; ++slot) EXPECT_EQ(GameConstants::GetCombo(slot), "") << slot;
    // A relaunch drops what was held only in memory, so the values read next must have come from
    // the saved preferences.
    killAndRelaunch();
    EXPECT_EQ(GameConstants::GetCombo(0), kFirstCombo) << "each slot write is saved";
    EXPECT_EQ(PlayerPrefs::getInt("ComboTutorial", 0), 1) << "the tutorial flag is saved when the shop opens";
}

// Two separate limits come from the same marks: how far the combo list is open and how many slots
// the inventory has. They move at different levels, so the table checks them side by side.
TEST_F(ComboShop, LocksAndSlotsFollowTheLevelsWonInEpisodeOne) {
    struct Case {
        int mark; // highest "1_Level_" mark set; 0 none
        int lastOpen;
        // Mark 4 opens combos up to 4 but leaves three slots; mark 5 adds the fourth slot without
        // opening another combo; mark 6 opens combos 5 and 6. Mark 10 opens the rest, up to 17.
        int slots;
    } cases[] = {{0, 2, 3}, {2, 2, 3}, {4, 4, 3}, {5, 4, 4}, {6, 6, 4}, {10, 17, 4}};
    pastFirstVisit();
    for (const Case& c : cases) {
        // All ten marks are written for each row, with 0 above the row's mark, so nothing carries
        // over from the row before.
        for (int n = 1; n <= 10; ++n) PlayerPrefs::setInt("1_Level_" + std::to_string(n), n <= c.mark ? 1 : 0);
        // Episode 2's marks do not count.
        PlayerPrefs::setInt("2_Level_10", 1);
        Shop* s = openShop(Sub::MAIN_MENU);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(GameConstants::TotalAllowedCombos, c.slots) << "mark " << c.mark;
        EXPECT_EQ(counter(), "1 / " + std::to_string(c.slots)) << "mark " << c.mark;
        // Starts at 1 because combo 0 is owned from the start: its button is disabled for that
        // reason and says nothing about locks.
        for (int k = 1; k < 18; ++k) {
            const bool open = k <= c.lastOpen;
            EXPECT_EQ(comboOpen(k), open) << "mark " << c.mark << " combo " << k;
            // Looked up through the button's own transform, since the lock of an open combo is
            // hidden and must still be found. This also proves that the lock is a child of its
            // button.
            platform::Transform* lockAt = GameObject::find(comboPath(k))->transform()->find("Lock_" + std::to_string(k));
            GameObject* lock = lockAt ? lockAt->gameObject() : nullptr;
            ASSERT_NE(lock, nullptr) << "the lock stands on its combo's button";
            EXPECT_EQ(lock->activeSelf(), !open) << "mark " << c.mark << " combo " << k;
            if (!open) {
                // The level comes from the same table the shop uses, so this checks that the text
                // matches the combo, not the numbers in the table.
                EXPECT_EQ(lock->transform()->child(0)->gameObject()->getComponent<platform::Label>()->text(),
                          "Complete Level " + std::to_string(GameConstants::CombosUnlock_AtLevel[static_cast<std::size_t>(k)]));
                EXPECT_EQ(lock->transform()->localPosition(), platform::Vector3(0.0f, -45.0f, 0.0f));
            }
        }
        // The old shop has to be gone before the next row opens one, because shop() and part()
        // find it by name and could return the wrong one.
        platform::destroy(GameObject::find(kShop));
        engine->step();
    }
}

// Combo 1 costs 10. With 5 coins the shop asks for the missing 10 - 5 = 5 and takes nothing; with
// 10 it takes them all, and giving the combo back restores 10.
TEST_F(ComboShop, BuyingChargesTheShortfallOrThePriceAndGivingBackRefunds) {
    pastFirstVisit();
    setCoins(5);
    Shop* s = openShop(Sub::MAIN_MENU);
    ASSERT_EQ(s->comboNumber, 1);
    // Emptied before a tap, so that wasOpened() speaks about that tap alone.
    opened.clear();
    tap(addPath());
    EXPECT_TRUE(wasOpened("InsufficientAmoutDialog"));
    EXPECT_EQ(GameConstants::neededCoins, 5);
    EXPECT_EQ(GameConstants::getCoins(), 5);
    EXPECT_EQ(counter(), "1 / 3");
    opened.clear();
    tap(addPath());
    EXPECT_FALSE(wasOpened("InsufficientAmoutDialog")) << "the shop's own dialog is still open";
    // The open dialog is removed and a frame passes, so the purchase below starts from a shop with
    // no dialog over it.
    platform::destroy(GameObject::find("InsufficientAmoutDialog"));
    engine->step();

    setCoins(10);
    tap(addPath());
    EXPECT_EQ(GameConstants::getCoins(), 0);
    EXPECT_EQ(counter(), "2 / 3");
    EXPECT_EQ(items(), (std::vector<std::string>{"0", "1"}));
    EXPECT_FALSE(comboOpen(1));
    EXPECT_EQ(comboEvents(), (std::vector<std::string>{"SPB : 0", "NFB : 1"}));

    // A tap on an inventory item gives it back: the use leaves the count, the item leaves the list
    // and the combo's button works again.
    tap(itemPath(1));
    EXPECT_EQ(GameConstants::getCoins(), 10) << "the price comes back";
    EXPECT_EQ(counter(), "1 / 3");
    EXPECT_EQ(items(), std::vector<std::string>{"0"});
    EXPECT_TRUE(comboOpen(1));
    // Combo 0 was free, so the balance stays at 10. Otherwise taking and returning it would make
    // coins out of nothing.
    tap(itemPath(0));
    EXPECT_EQ(GameConstants::getCoins(), 10) << "the free combo refunds nothing";
    EXPECT_EQ(counter(), "0 / 3");
    EXPECT_TRUE(s->comboData.empty());
}

// Coins and slot must be saved together, both ways. If only one reached the disk, dying with the
// shop open would lose paid coins or leave a combo that had been refunded. The balance goes 100,
// 90, 100.
TEST_F(ComboShop, APurchaseAndItsRefundReachTheDiskWithTheCoins) {
    pastFirstVisit();
    openShop(Sub::MAIN_MENU);
    tap(addPath());
    ASSERT_EQ(counter(), "2 / 3");
    killAndRelaunch(); // the app dies with the shop open
    // The default of -1 is no possible balance here, so a missing key fails the check instead of
    // passing for a number of coins.
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 90);
    EXPECT_EQ(GameConstants::GetCombo(1), R"({"counts":1,"name":"NFB","comboNumber":1})") << "the bought combo is kept";

    // The relaunch leaves no menu running, so the start-up steps are repeated here before a shop
    // can be opened again.
    listen();
    boot();
    finishLoad();
    engine->step();
    openShop(Sub::MAIN_MENU);
    ASSERT_EQ(counter(), "2 / 3");
    tap(itemPath(1));
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100);
    EXPECT_EQ(GameConstants::GetCombo(1), "") << "the refunded combo is gone";
}

// Three slots hold combos 0, 1 and 2. The two paid ones cost 10 each, which takes the balance from
// 100 to 80.
TEST_F(ComboShop, AFullInventoryTakesNoMoreCombos) {
    pastFirstVisit();
    Shop* s = openShop(Sub::MAIN_MENU);
    tap(addPath()); // combo 1; combo 2 becomes current
    EXPECT_EQ(s->comboNumber, 2);
    tap(addPath());
    EXPECT_EQ(counter(), "3 / 3");
    EXPECT_EQ(GameConstants::getCoins(), 80);
    // Give combo 1 back and take combo 1 again as the current one: full again, then nothing more.
    tap(itemPath(1));
    // Tapping a combo in the list makes it the current one, and the add button buys the current
    // one. Without this tap the purchase would not be sure to concern combo 1.
    tap(comboPath(1));
    tap(addPath());
    EXPECT_EQ(counter(), "3 / 3");
    const int before = GameConstants::getCoins();
    // Set by hand, because after a purchase the shop moves on from the combo just bought and would
    // not offer it again.
    s->comboNumber = 1;
    tap(addPath());
    EXPECT_EQ(GameConstants::getCoins(), before) << "an owned combo is not bought twice";
    EXPECT_EQ(counter(), "3 / 3");
}

// Slot 0 holds two uses of combo 1, slot 1 is not JSON, slot 2 names a combo past the last one,
// 17, and slot 3 is sound. Slot 3 lies beyond the three allowed slots yet is still read, so the
// limit applies to uses and not to slot positions.
TEST_F(ComboShop, StoredSlotsComeBackAndDamagedOnesReadAsEmpty) {
    pastFirstVisit();
    GameConstants::SelectCombo(0, R"({"counts":2,"name":"NFB","comboNumber":1})");
    GameConstants::SelectCombo(1, "{not json");
    GameConstants::SelectCombo(2, R"({"counts":1,"name":"","comboNumber":18})");
    GameConstants::SelectCombo(3, R"({"counts":1,"name":"FBP","comboNumber":2})");
    // Must exist before the shop opens, as the messages about damaged slots are written while the
    // slots are loaded.
    platform::LogCapture log;
    Shop* s = openShop(Sub::MAIN_MENU);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.containsPart("SelectedCombo_1 does not hold a combo record"));
    EXPECT_TRUE(log.containsPart("SelectedCombo_2 holds combo 18"));
    // Combo 1 twice and combo 2 fill the three slots: combo 0 is not added on top.
    EXPECT_EQ(s->myCombos, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(items(), (std::vector<std::string>{"1", "2"}));
    auto* label = GameObject::find(itemPath(1))->transform()->find("Count")->gameObject()->getComponent<platform::Label>();
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(s->comboData[0].counts, 2) << "the stored uses stay as stored";
    // One event per record, not per use: combo 1 has two uses but is reported once.
    EXPECT_EQ(comboEvents(), (std::vector<std::string>{"NFB : 1", "FBP : 2"}));
    EXPECT_EQ(counter(), "3 / 3");

    // Writing back closes the gaps: combo 2 moves from slot 3 to slot 1, and the slots after it
    // are emptied.
    tap(std::string(kShop) + "/Holder/BackButton");
    EXPECT_EQ(GameConstants::GetCombo(0), R"({"counts":2,"name":"NFB","comboNumber":1})");
    EXPECT_EQ(GameConstants::GetCombo(1), R"({"counts":1,"name":"FBP","comboNumber":2})");
    EXPECT_EQ(GameConstants::GetCombo(2), "") << "the damaged slots are rewritten from the inventory";
    EXPECT_EQ(GameConstants::GetCombo(3), "");
}

TEST_F(ComboShop, EachWayOutLeadsWhereTheShopWasOpenedFrom) {
    pastFirstVisit();
    struct Case {
        Sub from;
        const char* opens; // template opened by back; nullptr none
        State state;
        float timeScale;
    } cases[] = {
        {Sub::MAIN_MENU, "MainMenu", State::MAIN_MENU, 1.0f},
        {Sub::VERSUS, "mapMenu", State::MAP_MENU, 1.0f},
        {Sub::GAME, nullptr, State::COMBO_SELECTION, 1.0f},
    };
    for (const Case& c : cases) {
        openShop(c.from);
        // Stands for a match paused under the shop. The 1.0 expected after the back button shows
        // that leaving sets the time running again.
        if (c.from == Sub::GAME) platform::Time::setTimeScale(0.0f);
        // A static flag that the main menu row turns on. Without the reset that value would still
        // be there when the later rows are checked.
        CameraAdjustments::moveCameraFromComboSelectionToMain = false;
        opened.clear();
        tap(std::string(kShop) + "/Holder/BackButton");
        EXPECT_FALSE(exists(kShop)) << static_cast<int>(c.from);
        if (c.opens) {
            EXPECT_TRUE(wasOpened(c.opens)) << static_cast<int>(c.from);
        } else {
            EXPECT_TRUE(opened.empty()) << "back in the match opens nothing";
        }
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.timeScale);
        if (c.from != Sub::MAIN_MENU) {
            EXPECT_EQ(MenuManager::state, c.state) << static_cast<int>(c.from);
        }
        EXPECT_EQ(CameraAdjustments::moveCameraFromComboSelectionToMain, c.from == Sub::MAIN_MENU);
        EXPECT_EQ(GameConstants::GetCombo(0), kFirstCombo) << "every way out stores the inventory";
        // Which of the two screens stands depends on the row, so both names are tried; the frame
        // after lets it go before the next shop opens.
        for (const char* screen : {"MainMenu", "mapMenu"}) platform::destroy(GameObject::find(screen));
        engine->step();
    }
}

TEST_F(ComboShop, TheMainMenusComboButtonOpensTheShopForTheMainMenu) {
    pastFirstVisit();
    // Set to a different value first, so the MAIN_MENU found later must have been written by the
    // button.
    MenuManager::subState = Sub::VERSUS;
    tap("MainMenu/MainPanel/ComboButton");
    engine->step();
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(MenuManager::state, State::COMBO_SELECTION);
    EXPECT_EQ(MenuManager::subState, Sub::MAIN_MENU);
    EXPECT_FALSE(part("StartMatchButton")->activeSelf());
    opened.clear();
    tap(std::string(kShop) + "/Holder/BackButton");
    EXPECT_TRUE(wasOpened("MainMenu"));
}

// The match takes its combos from two static lists, filled when the start button is tapped. They
// are cleared first so that entries from elsewhere cannot pass for this shop's, and the slots are
// stored on this way out as well.
TEST_F(ComboShop, StartMatchHandsTheCombosToTheMatchAndOpensTheVersusScreen) {
    pastFirstVisit();
    GameConstants::MyCombosData.clear();
    GameConstants::SelectedCombos.clear();
    openShop(Sub::VERSUS);
    ASSERT_TRUE(part("StartMatchButton")->activeSelf()) << "shown for a career level";
    tap(addPath());
    opened.clear();
    tap(std::string(kShop) + "/Holder/StartMatchButton");
    EXPECT_TRUE(wasOpened("VersusMenuPrefab") || wasOpened("VersusMenu"));
    EXPECT_FALSE(exists(kShop));
    // The subState now names the shop as the opener, in the same way that the shop reads its own
    // opener from it.
    EXPECT_EQ(MenuManager::subState, Sub::COMBO_SELECTION);
    EXPECT_EQ(GameConstants::SelectedCombos, (std::vector<int>{0, 1}));
    ASSERT_EQ(GameConstants::MyCombosData.size(), 2u);
    EXPECT_EQ(GameConstants::MyCombosData[1], ComboData(1, "NFB", 1));
    EXPECT_EQ(GameConstants::GetCombo(1), R"({"counts":1,"name":"NFB","comboNumber":1})");
    const int mode = static_cast<int>(GameConstants::entranceMode);
    EXPECT_TRUE(mode >= 0 && mode <= 2) << mode;

    // The start button is only for a career level.
    openShop(Sub::MAIN_MENU);
    EXPECT_FALSE(part("StartMatchButton")->activeSelf());
}

// The mode is drawn at random, so thirty starts are made to see all three. If the three are
// equally likely, the chance of missing one is about 3 * (2/3)^30, or under 2 in 100,000.
TEST_F(ComboShop, DrawnEntranceModesCoverDanceCarAndBike) {
    pastFirstVisit();
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 30; ++i) {
        openShop(Sub::VERSUS);
        tap(std::string(kShop) + "/Holder/StartMatchButton");
        const int mode = static_cast<int>(GameConstants::entranceMode);
        // An ASSERT and not an EXPECT, because the mode is used as an index into seen on the next
        // line.
        ASSERT_TRUE(mode >= 0 && mode <= 2) << mode;
        seen[mode] = true;
        // Goes over a snapshot, so destroying objects does not disturb the loop. Only roots are
        // taken; an object of the same name inside another screen is left alone.
        for (GameObject* g : platform::GameObject::activeObjectsSnapshot()) {
            if (g->transform()->parent() == nullptr && (g->name() == "VersusMenuPrefab" || g->name() == "VersusMenu")) platform::destroy(g);
        }
        engine->step();
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(ComboShop, APreviewPlacesTheWrestlersAndAnotherTapStopsItByForce) {
    pastFirstVisit();
    Shop* s = openShop(Sub::MAIN_MENU);
    GameObject* attacker = s->player1.get();
    GameObject* receiver = s->player2.get();
    // Read before the preview starts, since the preview moves the attacker; later checks need the
    // exact starting place.
    const platform::Vector3 home = attacker->transform()->position();
    tap(comboPath(2));
    EXPECT_TRUE(s->attacking);
    EXPECT_EQ(s->comboNumber, 2);
    EXPECT_NEAR(platform::distance(attacker->transform()->position(), receiver->transform()->position()), 1.5f, 1e-4f)
        << "the attacker stands combo 2's distance from the receiver";
    // The clips start after a wait of 0.2 s, so 0.3 s is enough for both animators to be in combo
    // 2's states.
    run(0.3f);
    EXPECT_TRUE(s->playerAnim->getCurrentAnimatorStateInfo(0).isName("comboAttack2"));
    EXPECT_TRUE(s->enemyAnim->getCurrentAnimatorStateInfo(0).isName("comboImpact2"));

    // A tap during a preview is a stop request. The tapped combo is noted in resetComboNumber
    // while comboNumber stays at the one that was playing.
    tap(comboPath(1));
    EXPECT_EQ(s->resetComboNumber, 1);
    EXPECT_EQ(s->comboNumber, 2) << "the other combo is not played";
    EXPECT_TRUE(s->attacking);
    run(0.15f);
    EXPECT_FALSE(s->attacking) << "back in place 0.1 s after the forced stop";
    EXPECT_EQ(attacker->transform()->position(), home);
    run(0.3f);
    EXPECT_TRUE(s->playerAnim->getCurrentAnimatorStateInfo(0).isName("idle"));

    // A preview that runs its course puts the wrestlers back 0.3 s before its clip ends.
    tap(comboPath(1));
    const float length = 2.3f; // combo 1's clip
    // The wrestlers return 0.2 + 2.3 - 0.3 = 2.2 s after the tap. This stops at 2.15 s, just
    // before it, and the next run goes to 2.25 s, just after.
    run(0.2f + length - 0.3f - 0.05f);
    EXPECT_TRUE(s->attacking);
    run(0.1f);
    EXPECT_FALSE(s->attacking);
    EXPECT_EQ(attacker->transform()->position(), home);
}

// Opened over a match, the shop has no stage of its own, so a tap changes the current combo and
// starts no preview.
TEST_F(ComboShop, InAMatchTheListOnlySelectsAndThePreviewWrestlersAreHidden) {
    pastFirstVisit();
    Shop* s = openShop(Sub::GAME);
    EXPECT_FALSE(s->player1->activeSelf());
    EXPECT_FALSE(s->player2->activeSelf());
    tap(comboPath(2));
    EXPECT_EQ(s->comboNumber, 2);
    EXPECT_FALSE(s->attacking);
}

TEST_F(ComboShop, TheMenuWrestlerMakesWayForThePreview) {
    pastFirstVisit();
    for (Sub from : {Sub::MAIN_MENU, Sub::VERSUS}) {
        // The main menu's figure is back, as each main menu puts it up.
        PrefabsContainer::instance->instantiateMenuPlayers();
        engine->step();
        GameObject* figure = GameObject::findWithTag("MenuPlayer");
        ASSERT_NE(figure, nullptr);
        // Holds on to the figure in a way that can still be asked about after its destruction,
        // which a plain pointer could not.
        platform::Ref<GameObject> kept(figure);
        openShop(from);
        ASSERT_TRUE(kept.valid());
        EXPECT_FALSE(kept->activeSelf()) << static_cast<int>(from);
        tap(std::string(kShop) + (from == Sub::VERSUS ? "/Holder/StartMatchButton" : "/Holder/BackButton"));
        // On the way to the versus screen the figure is destroyed, while during the visit itself
        // it is only hidden.
        if (from == Sub::VERSUS) {
            EXPECT_FALSE(kept.valid()) << "the start button takes the figure away";
        }
        for (const char* screen : {"MainMenu", "VersusMenuPrefab"}) platform::destroy(GameObject::find(screen));
        engine->step();
    }
}

TEST_F(ComboShop, OpenedFromTheMainMenuWithoutAMenuWrestlerItSaysSoAndGoesOn) {
    pastFirstVisit();
    // Removes all tagged figures, not just the first one found, so that the shop's own search
    // comes back empty.
    for (GameObject* g : platform::GameObject::findGameObjectsWithTag("MenuPlayer")) platform::destroy(g);
    engine->step();
    platform::LogCapture log;
    Shop* s = openShop(Sub::MAIN_MENU);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.containsPart("finds no menu wrestler"));
    EXPECT_EQ(counter(), "1 / 3");
}

// ---- The tutorial of the first visit --------------------------------------------------

TEST_F(ComboShop, LaterVisitsHideTheTutorial) {
    pastFirstVisit();
    openShop(Sub::MAIN_MENU);
    // Gives the tutorial a few frames in which it could have opened, so its absence is not just a
    // matter of looking too early.
    run(0.1f);
    EXPECT_EQ(Shop::state, Shop::ComboMenuStates::Default);
    EXPECT_FALSE(part("ComboTutorial")->activeSelf());
    EXPECT_EQ(parentOf("CombosList"), "Holder");
    EXPECT_EQ(parentOf("Inventory"), "Holder");
}

// The select step brings the combo list into the tutorial's panel. A preview then swaps the list
// for the add button and hides both panels, so that the wrestlers are seen alone, and the add step
// appears once they are back in place.
TEST_F(ComboShop, TheFirstVisitOpensOnTheSelectStepAndThePreviewIsWatchedAlone) {
    Shop* s = openShop(Sub::MAIN_MENU);
    run(0.1f);
    EXPECT_EQ(Shop::state, Shop::ComboMenuStates::Tutorial);
    EXPECT_EQ(tutorialText(), ComboTutorialManager::kSelectText);
    EXPECT_EQ(parentOf("CombosList"), "TutorialPanel");
    EXPECT_TRUE(part("CombosPointer")->activeSelf());
    EXPECT_FALSE(part("AddPointer")->activeSelf());
    // The add button pulses only from the add step on, so its tween has to be off here.
    EXPECT_FALSE(part("AddButton")->getComponent<platform::TweenScale>()->enabled());

    tap(comboPath(1));
    run(0.25f); // the preview has taken its clip's length
    EXPECT_EQ(parentOf("CombosList"), "Holder");
    EXPECT_EQ(parentOf("AddButton"), "TutorialPanel");
    EXPECT_FALSE(part("Holder")->activeSelf());
    EXPECT_FALSE(part("TutorialPanel")->activeSelf());
    const float length = 2.3f;
    // The wrestlers go back at L - 0.3 s after the 0.2 s wait, the panel 0.05 s later.
    run(length - 0.3f - 0.05f + 0.01f);
    EXPECT_FALSE(s->attacking);
    EXPECT_FALSE(part("TutorialPanel")->activeSelf());
    run(0.05f);
    EXPECT_TRUE(part("TutorialPanel")->activeSelf());
    EXPECT_TRUE(part("Holder")->activeSelf());
    EXPECT_EQ(tutorialText(), ComboTutorialManager::kAddText);
    EXPECT_TRUE(part("AddPointer")->activeSelf());
    EXPECT_TRUE(part("AddButton")->getComponent<platform::TweenScale>()->enabled());
}

// The tutorial moves on with the tap, not with the purchase, so a player without coins is not
// stuck on the add step. Here the add button is tapped straight from the select step, without a
// preview.
TEST_F(ComboShop, AFailedBuyStillPointsAtTheInventoryAndAGiveBackEndsTheTutorial) {
    setCoins(0);
    openShop(Sub::MAIN_MENU);
    run(0.1f);
    opened.clear();
    tap(addPath());
    EXPECT_TRUE(wasOpened("InsufficientAmoutDialog"));
    EXPECT_EQ(tutorialText(), ComboTutorialManager::kInventoryText);
    EXPECT_EQ(parentOf("Inventory"), "TutorialPanel");
    EXPECT_EQ(parentOf("AddButton"), "Holder");
    EXPECT_TRUE(part("InventoryPointer")->activeSelf());
    platform::destroy(GameObject::find("InsufficientAmoutDialog"));
    engine->step();

    // Giving back the free combo is the only give-back possible here, as nothing was bought, and
    // it is enough to end the tutorial.
    tap(itemPath(0));
    EXPECT_EQ(Shop::state, Shop::ComboMenuStates::Default);
    EXPECT_FALSE(part("ComboTutorial")->activeSelf());
    // Inside the loop the name part hides the helper function of that name, so the parents are
    // read through parentOf.
    for (const char* part : {"CombosList", "AddButton", "Price", "Inventory"}) {
        EXPECT_EQ(parentOf(part), "Holder") << part << " is back in the shop, not hidden with the tutorial";
    }
    EXPECT_TRUE(part("AddButton")->getComponent<platform::TweenScale>()->enabled());
    // Later steps no longer run: a new preview leaves the shop as it is.
    tap(comboPath(1));
    // Long enough to pass the 0.2 s mark, at which a running tutorial would have hidden Holder.
    run(0.3f);
    EXPECT_TRUE(part("Holder")->activeSelf());
}

} // namespace
} // namespace frontend_testing

namespace frontend_testing {
namespace {

// What stays in the world: every live object by its place in the scene, and the live
// instances of each template (by the template's name).
struct Standing {
    // The key is the full path, and the value counts the live objects sharing it, so copies piling
    // up under one name show as a higher number.
    std::map<std::string, int> objects;
    std::map<std::string, int> instances;
    int behaviours = 0;
    // Memberwise comparison: two standings are equal when both maps and the behaviour count agree.
    bool operator==(const Standing&) const = default;
};

class ComboShopVisits : public ComboShop {
protected:
    void SetUp() override {
        ComboShop::SetUp();
        pastFirstVisit();
        // Registered once the menu scene stands, so made holds what is instantiated from here on
        // and not the scene's first objects.
        engine->addInstantiatedListener([this](const platform::Template& t, GameObject& root) {
            made.push_back({t.name, root.life()});
        });
    }
    // Takes stock of the present frame. Objects already marked for destruction are left out, as
    // they are on their way and would look like leftovers.
    Standing standing() const {
        Standing s;
        for (const auto& g : GameObject::allObjects()) {
            if (g->life()->alive && !g->isMarkedForDestroy()) ++s.objects[pathOf(g.get())];
        }
        for (const auto& [name, life] : made) {
            if (life->alive) ++s.instances[name];
        }
        s.behaviours = engine->behaviourCount();
        return s;
    }
    // Lists the keys whose counts differ, for the failure message. The first loop covers changed
    // and new keys, such as "  A/B: 1 -> 3"; the second adds keys that have vanished, which the
    // first cannot see.
    static std::string difference(const std::map<std::string, int>& now, const std::map<std::string, int>& then) {
        std::string out;
        for (const auto& [key, n] : now) {
            const auto it = then.find(key);
            const int was = it == then.end() ? 0 : it->second;
            if (n != was) out += "  " + key + ": " + std::to_string(was) + " -> " + std::to_string(n) + "\n";
        }
        for (const auto& [key, n] : then) {
            if (!now.count(key)) out += "  " + key + ": " + std::to_string(n) + " -> 0\n";
        }
        return out;
    }
    // Entries are added and not removed. The shared life token outlasts its object, so standing()
    // can still ask whether a long gone instance is alive.
    std::vector<std::pair<std::string, std::shared_ptr<platform::LifeToken>>> made;
};

// Visiting the shop again and again leaves nothing behind: after the twentieth visit the live
// objects and template instances are those the first one left (the main menu's wrestler that
// the shop hides is replaced, not piled up), from the main menu and from the career map.
TEST_F(ComboShopVisits, LeaveNoObjectOrTemplateInstanceBehind) {
    // A road is a way to reach the button that opens the shop. toTheOpener runs once, and the back
    // button must then lead to the same opener, or the next visit fails.
    struct Road {
        const char* what;
        std::function<void()> toTheOpener;
        const char* opener;
    } roads[] = {
        {"the main menu's combo button", [] {}, "MainMenu/MainPanel/ComboButton"},
        {"a level of the career map",
         [this] {
             tap("MainMenu/MainPanel/CareerButton");
             tap("EpisodeMenu/Episodes/Episode1/Open/1");
             run(0.5f);
         },
         "mapMenu/Scroll/Content/Level_1"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        // Each road starts from a fresh scene. The framework has already called SetUp, so the
        // running scene is taken down first, and the framework's own TearDown ends the last one.
        TearDown();
        SetUp();
        road.toTheOpener();
        auto visit = [&] {
            // A failed ASSERT leaves this lambda only, so the loops that call visit() carry on.
            ASSERT_TRUE(exists(road.opener));
            tap(road.opener);
            run(0.5f);
            ASSERT_NE(shop(), nullptr);
            tap(std::string(kShop) + "/Holder/BackButton");
            run(0.5f); // the destroyed ones are let go
        };
        // The first visit is the baseline, not the state before it, because it may create things
        // that rightly stay. One object lost per visit would then read 1 -> 21 after twenty more.
        visit();
        const Standing first = standing();
        for (int i = 0; i < 20; ++i) visit();
        const Standing now = standing();
        EXPECT_EQ(now.objects, first.objects) << difference(now.objects, first.objects);
        // Compared by template as well as by path, so an instance that was renamed or moved is
        // still counted.
        EXPECT_EQ(now.instances, first.instances) << difference(now.instances, first.instances);
        EXPECT_EQ(now.behaviours, first.behaviours);
    }
}

} // namespace
} // namespace frontend_testing

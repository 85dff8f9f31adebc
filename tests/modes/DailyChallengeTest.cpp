// The daily challenge panel of the main menu: available once a day, a countdown otherwise,
// accepted against a random team.
#include <set>

#include "ModesFixture.hpp"
#include "modes/DailyChallengeScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/DateTime.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TapCollider.hpp"
#include "state/ControllerScript.hpp"
#include "match/SelectEnemyPlayerScript.hpp"

namespace modes_testing {
namespace {

using platform::DateTime;
using platform::GameObject;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Plays the daily challenge panel against a clock the tests control. The panel compares the
// current time with the date stored under PlayDate and shows either an open button or a countdown.
// A tap stores the current time, draws the two opposing teams and hands over to the versus screen,
// whose back button returns the challenge. A test sets the clock and the stored state first and
// then calls openMainMenu, since the panel takes them in as it starts.
class DailyChallenge : public ModesFixture {
protected:
    // The clock override is static and would freeze time for whichever test runs next, so it is
    // lifted before the base fixture shuts down.
    void TearDown() override {
        DateTime::useSystemClock();
        ModesFixture::TearDown();
    }
    // Can be called repeatedly in one test. If the menu scene is already active it is loaded
    // again, which replaces the panel with a new one that reads PlayDate afresh.
    void openMainMenu() {
        opened.clear();
        // The state is static and outlasts a scene load, so it is put back to the main menu before
        // loading in case an earlier tap moved it on.
        MenuManager::state = State::MAIN_MENU;
        if (platform::SceneManager::activeSceneName() == "MainMenuScene") {
            platform::SceneManager::loadScene("MainMenuScene");
            finishLoad();
            engine->step();
        } else {
            openMenuScene(State::MAIN_MENU);
        }
        engine->step(); // the panel's first frame has drawn its state
        ASSERT_NE(panel(), nullptr);
    }
    // Looked up anew on each call because a reload destroys the old panel. It gives null once the
    // menu has closed, so don't keep the pointer across openMainMenu or an accepting tap.
    static DailyChallengeScript* panel() { return screen<DailyChallengeScript>("MainMenu/MainPanel/DailyPanel"); }
    static GameObject* challengeButton() { return panel()->dailyChallengeButton.get(); }
    static bool available() {
        return challengeButton()->getComponent<platform::TapCollider>()->enabled() &&
               challengeButton()->getComponent<platform::Button>()->defaultColor() == platform::Color::white();
    }
    // Not simply the opposite of available: a grey button that still takes taps fails both, which
    // is why the countdown test checks the two together.
    static bool greyAndInert() {
        return !challengeButton()->getComponent<platform::TapCollider>()->enabled() &&
               challengeButton()->getComponent<platform::Button>()->defaultColor() == platform::Color::grey();
    }
    static constexpr const char* kButton = "MainMenu/MainPanel/DailyPanel/DailyChallengeButton";
};

TEST_F(DailyChallenge, AFreshInstallOffersTheChallenge) {
    DateTime::setNow(DateTime(2026, 3, 10, 8, 0, 0));
    openMainMenu();
    // With nothing stored the date falls back to 1 January 2000, and the next challenge is due a
    // day later, on 2 January as the month comes first. Any present-day clock is past that, so the
    // button is open.
    EXPECT_EQ(panel()->stringDate, "01/01/2000 00:00:00");
    EXPECT_EQ(panel()->stringNextDate, "01/02/2000 00:00:00");
    EXPECT_EQ(panel()->remainingTime->text(), "new challenge available");
    EXPECT_TRUE(available());
}

TEST_F(DailyChallenge, AcceptedItLocksWithACountdownUntilADayHasPassed) {
    DateTime::setNow(DateTime(2026, 3, 10, 10, 0, 0));
    openMainMenu();
    tap(kButton);
    EXPECT_EQ(PlayerPrefs::getString("PlayDate", ""), "03/10/2026 10:00:00");
    EXPECT_TRUE(panel() == nullptr) << "the main menu hands over";
    EXPECT_TRUE(wasOpened("VersusMenuPrefab"));
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::DAILY_CHALLENGE);
    EXPECT_GE(ControllerScript::team2, 1);
    EXPECT_LE(ControllerScript::team2, 9);

    // Accepted on 10 March at 10:00:00, the challenge is due on 11 March at 10:00:00. One second
    // in, 24 hours less a second leaves 23:59:59. At 9:52:53 the next day 7 minutes and 7 seconds
    // remain, shown without padding as 0:7:7. The due second itself already counts as open. From 8
    // March 7:30:15 the wait is 3 days and 2:29:45, of which only the hours part appears.
    struct Case {
        DateTime now;
        const char* status;
        bool open;
    } cases[] = {
        {DateTime(2026, 3, 10, 10, 0, 1), "Time Left: 23:59:59", false},
        {DateTime(2026, 3, 11, 9, 0, 0), "Time Left: 1:0:0", false},
        {DateTime(2026, 3, 11, 9, 52, 53), "Time Left: 0:7:7", false},
        {DateTime(2026, 3, 11, 10, 0, 0), "new challenge available", true},
        {DateTime(2026, 3, 20, 0, 0, 0), "new challenge available", true},
        // The clock set back before the accepted time: locked, the days of the wait not shown.
        {DateTime(2026, 3, 8, 7, 30, 15), "Time Left: 2:29:45", false},
    };
    for (const Case& c : cases) {
        DateTime::setNow(c.now);
        openMainMenu();
        EXPECT_EQ(panel()->remainingTime->text(), c.status) << c.now.format();
        EXPECT_EQ(available(), c.open) << c.now.format();
        EXPECT_EQ(greyAndInert(), !c.open) << c.now.format();
        // Open rows are not tapped, because accepting would store a new date and the later rows
        // still count from 10:00:00 on 10 March.
        if (!c.open) {
            opened.clear();
            tap(kButton);
            EXPECT_FALSE(wasOpened("VersusMenuPrefab")) << c.now.format() << ": the locked button takes no tap";
            EXPECT_EQ(PlayerPrefs::getString("PlayDate", ""), "03/10/2026 10:00:00");
        }
    }
    // The countdown follows the clock while the panel stands.
    DateTime::setNow(DateTime(2026, 3, 11, 9, 59, 59));
    openMainMenu();
    EXPECT_EQ(panel()->remainingTime->text(), "Time Left: 0:0:1");
    DateTime::setNow(DateTime(2026, 3, 11, 10, 0, 0));
    // A single step without a reload: the standing panel itself must go from one second left to
    // open.
    engine->step();
    EXPECT_EQ(panel()->remainingTime->text(), "new challenge available");
    EXPECT_TRUE(available());
}

TEST_F(DailyChallenge, BackingOutOfTheVersusScreenOffersItAgain) {
    DateTime::setNow(DateTime(2026, 3, 10, 10, 0, 0));
    // Accepted an hour ago, this date alone would leave 23 hours to wait, so an open panel can
    // only come from the reset flag. The panel uses the flag up and puts PlayDate back to the
    // default.
    PlayerPrefs::setString("PlayDate", "03/10/2026 09:00:00");
    SelectEnemyPlayerScript::resetDailyChallenge = true;
    platform::LogCapture log;
    openMainMenu();
    EXPECT_TRUE(log.contains("challenge reset..."));
    EXPECT_FALSE(SelectEnemyPlayerScript::resetDailyChallenge);
    EXPECT_EQ(PlayerPrefs::getString("PlayDate", ""), "01/01/2000 00:00:00");
    EXPECT_EQ(panel()->remainingTime->text(), "new challenge available");
}

TEST_F(DailyChallenge, TheVersusScreensBackButtonGivesTheAcceptedChallengeBack) {
    DateTime::setNow(DateTime(2026, 3, 10, 10, 0, 0));
    openMainMenu();
    tap(kButton);
    run(0.5f);
    ASSERT_TRUE(exists("VersusMenuPrefab/BackButton"));
    // Nothing sets the reset flag by hand here, so this covers the whole way from the back button
    // to the restored default date.
    tap("VersusMenuPrefab/BackButton");
    engine->step();
    ASSERT_NE(panel(), nullptr) << "the main menu opens again";
    EXPECT_EQ(PlayerPrefs::getString("PlayDate", ""), "01/01/2000 00:00:00");
    EXPECT_EQ(panel()->remainingTime->text(), "new challenge available");
    EXPECT_TRUE(available());
}

// The bad value is logged with its key and then treated like a missing one. No clock is set, since
// the default date has long expired by the system clock.
TEST_F(DailyChallenge, AnUnreadableStoredDateCountsAsTheDefault) {
    PlayerPrefs::setString("PlayDate", "yesterday");
    platform::LogCapture log;
    openMainMenu();
    EXPECT_TRUE(log.containsPart("\"PlayDate\" \"yesterday\" is not a date"));
    EXPECT_EQ(panel()->remainingTime->text(), "new challenge available");
}

TEST_F(DailyChallenge, TheOpponentsAreTwoIndependentTeamsFromOneToNine) {
    openMainMenu();
    std::set<int> teams;
    std::set<int> partners;
    bool sameSeen = false;
    // With even draws, the chance that a given team never turns up in 300 rounds is (8/9)^300,
    // below one in a quadrillion, so the full-set checks don't fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        // This panel is bare, with no label or button attached and no frame run, so accepting has
        // to work while remainingTime is null.
        auto* challenge = GameObject::create("Panel")->addComponent<DailyChallengeScript>();
        challenge->playDailyChallengeButton();
        EXPECT_EQ(challenge->remainingTime.get(), nullptr);
        EXPECT_TRUE(challenge->challengeAccepted);
        teams.insert(ControllerScript::team2);
        partners.insert(ControllerScript::secTeam2);
        // The second team is drawn without excluding the first, so the same number must come up
        // for both at least once.
        sameSeen |= ControllerScript::team2 == ControllerScript::secTeam2;
        engine->step();
    }
    const std::set<int> oneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(teams, oneToNine);
    EXPECT_EQ(partners, oneToNine);
    EXPECT_TRUE(sameSeen);
}

} // namespace
} // namespace modes_testing

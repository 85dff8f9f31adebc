// The match HUD as the player meets it: the paid refills over the frozen match, the round
// label, the combo meter, the referee's count, the clock label and the faces.
#include "wrestlers/FightFixture.hpp"

#include "match/ScorerTimeHUD.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/Config.hpp"
#include "platform/ui/Label.hpp"
#include "state/ControllerScript.hpp"
#include "state/PrefabsContainer.hpp"

namespace fight_testing {
namespace {

using platform::AudioRecord;
using platform::GameObject;

// Plays the HUD of a running match: tests change the game's state or tap a widget, let frames
// pass, then read what the labels, panels and buttons show.
class Hud : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
        // A failed assertion inside match() only returns from match(), so SetUp has to ask before
        // it goes on. Tests ask again for the same reason, as SetUp may have ended before hud was
        // set.
        if (HasFatalFailure()) return;
        hud = HUDMenu::Share.get();
        ASSERT_NE(hud, nullptr);
    }
    // Taps a HUD widget and lets the frame that delivers the tap go by.
    GameObject* tapHud(const std::string& path) {
        // The result is null when the tap meets no widget, as with a hidden button; tests use it
        // to tell the two apart.
        GameObject* hit = platform::UIInput::tapPath("HUD/" + path);
        engine->step();
        return hit;
    }
    // Panels slide sideways only, so reading x also checks that y has stayed at 0.
    static float panelX(const platform::Ref<GameObject>& panel) {
        const platform::Vector3 at = panel->transform()->localPosition();
        EXPECT_NEAR(at.y, 0.0f, 0.01f);
        return at.x;
    }
    // Belongs to the current match: SetUp fetches it anew, and after a TearDown the old pointer
    // must not be used.
    HUDMenu* hud = nullptr;
};

// Each refill: the balance before, the value that makes it low, and what follows the buy.
TEST_F(Hud, PaidRefillsTakeTheirPriceOrOpenTheDialogWithTheShortfall) {
    struct Case {
        bool life; // the life refill (100 coins) or the stamina refill (20 coins)
        int coins;
        int balanceAfter;
        int shortfall; // 0: bought
    };
    // A refused buy leaves the balance alone and reports price less coins: 99 coins against 100
    // lack 1, and 5 against 20 lack 15. Exactly 100 coins still buy the life refill and leave 0.
    const Case cases[] = {
        {true, 100, 0, 0}, {true, 99, 99, 1}, {true, 5, 5, 95},
        {false, 100, 80, 0}, {false, 99, 79, 0}, {false, 5, 5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.life ? "life" : "stamina") + " with " + std::to_string(c.coins));
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        GameConstants::updateCoins(c.coins);
        GameConstants::neededCoins = 0;
        if (c.life) {
            // Life of 20 and stamina of 40 lie below the limits of 30 and 50 under which the
            // refill buttons answer.
            GameConstants::Players_Life[0] = 20.0f;
        } else {
            status()->stamina = 40.0f; // the status keeps the stamina
            GameConstants::playerStamina = 40.0f;
        }
        engine->step();
        const platform::Ref<GameObject> panel = c.life ? hud->energyWidget : hud->staminaWidget;
        ASSERT_NE(tapHud(c.life ? "EnergyGainButton" : "StaminaGainButton"), nullptr);
        // The tap that opens the panel also freezes the match, and it stays frozen until the buy
        // or the continue button.
        EXPECT_EQ(platform::Time::timeScale(), 0.0f);
        EXPECT_TRUE(hud->totalCoinsWidget->activeSelf());
        EXPECT_EQ(hud->totalCoinsLabel->text(), std::to_string(c.coins));
        EXPECT_EQ(hud->staminaGainBtn->activeSelf(), !c.life) << "only the life refill hides the stamina button";
        runFor(1.1f); // the panel slides in on real time while the match stands frozen
        EXPECT_NEAR(panelX(panel), HUDMenu::kPanelOpenX, 0.01f);

        ASSERT_NE(tapHud(std::string("Refills/") + (c.life ? "EnergyWidgetArea/EnergyWidget" : "StaminaWidgetArea/StaminaWidget") + "/BuyButton"), nullptr);
        EXPECT_EQ(GameConstants::getCoins(), c.balanceAfter);
        // The default of -1 tells a balance that was never stored from a stored 0, which the first
        // case expects.
        EXPECT_EQ(platform::PlayerPrefs::getInt("COINS_KEY", -1), c.balanceAfter);
        const bool dialog = GameObject::find("InsufficientAmoutDialog") != nullptr;
        EXPECT_EQ(dialog, c.shortfall > 0);
        // Long enough for a closing panel to finish its slide, so a panel still at the open
        // position has really stayed open.
        runFor(1.2f);
        if (c.shortfall > 0) {
            EXPECT_EQ(GameConstants::neededCoins, c.shortfall);
            EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the panel stays open over the frozen match";
            EXPECT_NEAR(panelX(panel), HUDMenu::kPanelOpenX, 0.01f);
            EXPECT_FALSE(c.life ? GameConstants::canGetEnergy : GameConstants::canGetStamina);
        } else {
            EXPECT_EQ(platform::Time::timeScale(), 1.0f);
            EXPECT_NEAR(panelX(panel), HUDMenu::kPanelClosedX, 0.01f);
            EXPECT_FALSE(hud->totalCoinsWidget->activeSelf());
            EXPECT_FALSE(hud->continueButtonWidget->activeSelf());
            EXPECT_TRUE(hud->staminaGainBtn->activeSelf());
            EXPECT_EQ(hud->totalCoinsLabel->text(), std::to_string(c.balanceAfter));
        }
    }
}

TEST_F(Hud, RefillsAreRefusedAtTheThresholdAndWhileFrozenAndContinueLeavesWithoutPaying) {
    ASSERT_FALSE(HasFatalFailure());
    GameConstants::updateCoins(500);
    GameConstants::Players_Life[0] = 30.0f; // not below 30
    status()->stamina = 50.0f; // not below 50
    GameConstants::playerStamina = 50.0f;
    engine->step();
    // Both values sit exactly on their limits, which counts as enough: no panel opens and time
    // keeps running.
    tapHud("EnergyGainButton");
    tapHud("StaminaGainButton");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud->continueButtonWidget->activeSelf());

    GameConstants::Players_Life[0] = 10.0f;
    engine->step();
    platform::Time::setTimeScale(0.0f); // frozen by something else: the button does nothing
    tapHud("EnergyGainButton");
    EXPECT_FALSE(hud->continueButtonWidget->activeSelf());
    platform::Time::setTimeScale(1.0f);

    tapHud("EnergyGainButton");
    runFor(1.1f);
    ASSERT_TRUE(hud->continueButtonWidget->activeSelf());
    tapHud("ContinueButton");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    runFor(1.2f);
    EXPECT_NEAR(panelX(hud->energyWidget), HUDMenu::kPanelClosedX, 0.01f);
    // Continue closes the panel and lets time run, but no price is taken: the 500 coins are all
    // there.
    EXPECT_EQ(GameConstants::getCoins(), 500);
    EXPECT_TRUE(hud->staminaGainBtn->activeSelf());
}

// The developer's life buttons: hidden in a player's fight (they take no tap), shown and
// answering when the configuration asks for them.
TEST_F(Hud, DeveloperButtonsShowOnlyWhenTheConfigurationAsksForThem) {
    for (const char* button : {"EnergyButton", "StaminaButton"}) {
        const GameObject* g = GameObject::find("HUD/" + std::string(button));
        // Either form of hidden will do, a button that does not exist or one that is inactive
        // somewhere up its parents.
        EXPECT_TRUE(g == nullptr || !g->activeInHierarchy()) << button;
        EXPECT_EQ(tapHud(button), nullptr) << button;
    }
    TearDown();
    // Calls the base SetUp directly, because this class's own would start the match before the
    // setting could be made. It also leaves hud unrefreshed, so the checks below go by widget path
    // alone.
    FightFixture::SetUp(); // (the engine loads the configuration)
    platform::Config::set("developerButtons", true);
    match();
    ASSERT_FALSE(HasFatalFailure());
    // Switched off again before the checks, so the setting does not stay on for later tests even
    // if one fails; buttons already shown must still answer.
    platform::Config::set("developerButtons", false);
    for (const char* button : {"EnergyButton", "StaminaButton"}) EXPECT_NE(tapHud(button), nullptr) << button;
}

TEST_F(Hud, RoundLabelShowsTheRoundOfTheRoundsButOnlyTheRoundInSuddenDeath) {
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        GameConstants::GameMode mode;
        int round;
        int rounds;
        const char* shown;
    };
    const Case cases[] = {
        {GameConstants::GameMode::QUICK_MATCH, 1, 3, "1 /3"},
        {GameConstants::GameMode::MAP_MATCH, 2, 3, "2 /3"},
        {GameConstants::GameMode::SUDDEN_DEATH, 7, 30, "7"},
    };
    for (const Case& c : cases) {
        GameConstants::mode = c.mode;
        lm->currentRound = c.round;
        // The label is drawn from these values each frame, so one step is enough to see a change.
        // Sudden death shows 7 alone, although 30 rounds are set.
        LevelManager::roundsPerGame = c.rounds;
        engine->step();
        EXPECT_EQ(hud->roundNumberHUDLabel->text(), c.shown);
    }
    lm->currentSecond = 1234;
    engine->step();
    // The second is shown as a bare number, with no split into minutes: 1234 stays 1234.
    EXPECT_EQ(hud->RoundTime->text(), "1234");
    GameConstants::SelectedCombos = {1, 4};
    engine->step();
    // The label shows how many combos are selected, not which: the list of 1 and 4 gives 2.
    EXPECT_EQ(hud->playerComboRemaining->text(), "2");
}

TEST_F(Hud, TheComboMeterFillsInAboutFourSecondsAndNotWhileFrozen) {
    ASSERT_FALSE(HasFatalFailure());
    GameConstants::playerComboStamina = 0.0f;
    engine->step();
    int frames = 0;
    // The limit of 600 frames, 10 s, ends the loop if the meter never fills, and the time check
    // below then fails instead of the test hanging.
    while (hud->playerComboCircle->fillAmount() < 1.0f && frames < 600) {
        engine->step();
        ++frames;
    }
    // 4.2 s are 252 frames, and the tolerance allows 6 frames either way.
    EXPECT_NEAR(frames / 60.0f, 4.2f, 0.1f) << frames << " frames";
    EXPECT_FLOAT_EQ(hud->playerComboBar->fillAmount(), 1.0f);

    GameConstants::playerComboStamina = 0.5f;
    platform::Time::setTimeScale(0.0f);
    // One second would add almost a quarter of the meter if it ran on real time. The exact 0.5
    // afterwards shows that it follows the game's scale.
    runFor(1.0f);
    EXPECT_FLOAT_EQ(GameConstants::playerComboStamina, 0.5f);
    platform::Time::setTimeScale(1.0f);
    engine->step();
    EXPECT_GT(GameConstants::playerComboStamina, 0.5f);
}

TEST_F(Hud, ThePinCountShowsOneTwoThreeThenGoesWithOneBell) {
    ASSERT_FALSE(HasFatalFailure());
    AudioRecord::clear();
    hud->StartCountdown();
    // The touch controls go away at once, two seconds before the first number appears.
    EXPECT_FALSE(panel()->ActionButtons->activeSelf());
    EXPECT_FALSE(hud->joystick->activeSelf());
    GameObject* counter = hud->pinCounter->gameObject();
    runFor(1.9f);
    EXPECT_FALSE(counter->activeSelf()) << "the count shows 2 s after the pin";
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "Pin"), 0);
    // 1.9 s and then 2.1 s after the pin enclose the 2 s mark. The loop below therefore reads at
    // 2.1, 3.1 and 4.1 s, each just inside its number's second, and ends at 5.1 s with the counter
    // gone.
    runFor(0.2f);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "Pin"), 1);
    const char* counts[] = {"1", "2", "3"};
    for (const char* shown : counts) {
        EXPECT_EQ(hud->pinCounter->text(), shown);
        runFor(1.0f);
    }
    EXPECT_FALSE(counter->activeSelf()) << "gone 3 s after it first showed";
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "Bell"), 1);
    // Stopping a count that has already ended must not ring again.
    hud->StopCountdown();
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "Bell"), 1) << "one bell per HUD";
}

TEST_F(Hud, TheCountStillRingsItsBellWhenTheHudGoesAsTheCountEnds) {
    ASSERT_FALSE(HasFatalFailure());
    AudioRecord::clear();
    hud->StartCountdown();
    // Four seconds in, the count is still running, as it goes 5 s after the pin. The HUD is
    // destroyed in the middle of it, and a single frame later the bell must be on record.
    runFor(4.0f);
    ASSERT_TRUE(hud->countPinTime);
    platform::destroy(hud->gameObject());
    engine->step();
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "Bell"), 1);
}

TEST_F(Hud, FacesOutsideTheListTakeTheNearestWithALogLine) {
    ASSERT_FALSE(HasFatalFailure());
    PrefabsContainer::instance->playerAvatars = {"w_1", "w_2", "w_3"};
    struct Case {
        int storedPlayer;
        int storedEnemy;
        const char* own;
        const char* opponent;
    };
    // The two stored numbers count differently: the player's starts at 1 and the opponent's at 0,
    // so 2 and 1 both mean w_2. Player 0 and 9 are held to the first and last face, as are
    // opponent -4 and 7.
    const Case cases[] = {{0, 7, "w_1", "w_3"}, {2, 1, "w_2", "w_2"}, {9, -4, "w_3", "w_1"}};
    for (const Case& c : cases) {
        GameConstants::SetSelectedPlayer(0, c.storedPlayer);
        GameConstants::SetSelectedEnemy(0, c.storedEnemy);
        platform::LogCapture log;
        // A second HUD with just two faces, made anew for each case because the faces are filled
        // in as it starts.
        auto* copy = GameObject::create("HudCopy")->addComponent<HUDMenu>();
        copy->ownFace1 = GameObject::create("Own")->addComponent<platform::Sprite>();
        copy->oppFace1 = GameObject::create("Opp")->addComponent<platform::Sprite>();
        engine->step();
        EXPECT_EQ(copy->ownFace1->spriteName(), c.own);
        EXPECT_EQ(copy->oppFace1->spriteName(), c.opponent);
        // Only the middle case has both numbers inside the list, so it alone must leave no log
        // line.
        EXPECT_EQ(log.containsPart("the nearest is shown"), c.storedPlayer != 2 || c.storedEnemy != 1);
        platform::destroy(copy->gameObject());
        engine->step();
    }
}

TEST_F(Hud, TeamNamesAndTheOpponentsBench) {
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GameObject::find("HUD/Team1Name")->getComponent<platform::Label>()->text(),
              ControllerScript::getTeamNameInt(ControllerScript::team1));
    EXPECT_EQ(hud->enemyNameLabel->text(), "OPPONENTS");
    EXPECT_FALSE(hud->enemySubstituteButton->activeSelf()) << "one opponent: no bench";

    // Two opponents: each bench button shows its face and its member's life.
    PrefabsContainer::instance->playerAvatars = {"w_1", "w_2", "w_3", "w_4"};
    GameConstants::TotalPlayers = 2;
    GameConstants::SetSelectedEnemy(0, 3);
    GameConstants::SetSelectedEnemy(1, 1);
    GameConstants::Enemies_Life[1] = 40.0f;
    // Shown by hand, since the match began with one opponent and hid it.
    hud->enemySubstituteButton->setActive(true);
    // Switching the HUD off and on makes it fill the bench again from the values set above. No
    // frame is stepped here, so the checks below rest on this alone.
    hud->gameObject()->setActive(false);
    hud->gameObject()->setActive(true);
    // Child 1 of a bench button is the face and child 2 the life bar, so the order of children in
    // the widget matters.
    const auto child = [&](int k, int c) {
        return hud->enemySubButtons[static_cast<std::size_t>(k)]->transform()->child(c)->gameObject()->getComponent<platform::Sprite>();
    };
    EXPECT_EQ(child(0, 1)->spriteName(), "w_4");
    EXPECT_EQ(child(1, 1)->spriteName(), "w_2");
    // Life runs to 100, so 40 fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(child(1, 2)->fillAmount(), 0.4f);
    EXPECT_TRUE(hud->enemySubstituteButton->activeSelf());
    EXPECT_TRUE(hud->joystick->activeSelf());
    // The team size is static, so it is put back to one for the tests that follow.
    GameConstants::TotalPlayers = 1;
}

TEST(ScorerTime, TheClockLabelAdvancesOneShownSecondEveryTwo) {
    platform::Log::setEcho(false);
    platform::Engine engine;
    GameObject* g = GameObject::create("Clock");
    auto* label = g->addComponent<platform::Label>();
    g->addComponent<ScorerTimeHUD>();
    // One frame past each mark: the sum of 3600 frame times falls a hair short of 60 s.
    engine.run(60 * 60 + 1, 1.0f / 60.0f);
    // The label shows half the time that has passed: 60 s give 00:30, 120 s give 01:00, and 178 s
    // give 89 shown seconds, 01:29.
    EXPECT_EQ(label->text(), "00:30");
    engine.run(60 * 60, 1.0f / 60.0f);
    EXPECT_EQ(label->text(), "01:00");
    engine.run(60 * 58, 1.0f / 60.0f);
    EXPECT_EQ(label->text(), "01:29") << "a shown second every 2 s";
    platform::Log::setEcho(true);
}

// The clock keeps the label it writes while it is there, and still shows its time every
// frame: over a text written by someone else, on a label that comes later, on the next label
// as soon as the first is being removed.
TEST(ScorerTime, TheClockShowsItsTimeOnWhateverLabelTheObjectHas) {
    platform::Log::setEcho(false);
    platform::Engine engine;
    GameObject* g = GameObject::create("Clock");
    // The clock starts on an object without a label and has to get through a frame that way.
    auto* clock = g->addComponent<ScorerTimeHUD>();
    engine.step(1.0f / 60.0f);
    auto* first = g->addComponent<platform::Label>();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(first->text(), "00:00") << "a label that comes after the clock";
    first->setText("KO");
    // The shown second is still 0, so a clock that wrote only when its number changed would leave
    // KO standing.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(first->text(), "00:00") << "a text written over the clock's, within the same shown second";
    auto* second = g->addComponent<platform::Label>();
    platform::destroy(first);
    // Three more seconds bring the clock just past 3 s, which is 1 shown second. The time goes on
    // across the change of label instead of starting again.
    engine.run(3 * 60, 1.0f / 60.0f);
    EXPECT_EQ(second->text(), "00:01");
    EXPECT_EQ(clock->seconds, 1);
    auto* third = g->addComponent<platform::Label>();
    third->setText("--");
    platform::destroy(second);
    // The second label is only marked for removal when this frame begins, yet the clock must
    // already pass it over and write to the third.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(third->text(), "00:01") << "the next label, in the frame the first is marked";
    platform::Log::setEcho(true);
}

} // namespace
} // namespace fight_testing

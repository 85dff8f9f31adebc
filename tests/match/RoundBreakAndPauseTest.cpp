// The round break between timed-out rounds and the pause menu over a running match.
#include "wrestlers/FightFixture.hpp"

#include <utility>

#include "frontend/MenuManager.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "screens/AdConstants.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ComboData.hpp"

namespace fight_testing {
namespace {

using platform::GameObject;
using Mode = GameConstants::GameMode;

// Both helpers go through the singleton without a null check, so call them after a match has been
// loaded. They read whether the source is playing at this moment, not whether it was ever started.
bool crowdPlaying() { return SoundEffectManager::instance()->crowdSoundBG->isPlaying(); }
bool musicPlaying() { return BackgroundMusicController::instance()->getComponent<platform::AudioSource>()->isPlaying(); }

class RoundBreak : public FightFixture {
protected:
    // Rounds of two seconds (four half-second ticks).
    void shortRounds(int rounds) {
        // Both limits are written before match() runs, so the first round already starts with
        // them.
        GameConstants::totTime = 4;
        GameConstants::totRounds = rounds;
        match();
    }
    // Returns null while no round has ended, which is what the runUntil polls wait on. It is
    // static so that lambdas without a capture can call it.
    static GameObject* dialog() { return GameObject::find("RoundUpScoringMenu"); }
    // Nothing here is checked for null: call it after dialog() has returned an object. The tests
    // also step one frame in between, so the labels are read after the dialog has had a frame to
    // fill them.
    static std::string shown(const std::string& label) {
        return GameObject::find("RoundUpScoringMenu/Body/" + label)->getComponent<platform::Label>()->text();
    }
    // The tap is followed by two frames, so that the click and what it sets off are done before
    // the caller looks at the dialog or the match.
    void resume() {
        platform::UIInput::tapPath("RoundUpScoringMenu/Body/ResumeButton");
        engine->step();
        engine->step();
    }
};

TEST_F(RoundBreak, TheDialogShowsTheRoundsHitsAndEffectivity) {
    shortRounds(3);
    // A failed ASSERT inside a helper leaves that helper but not the test. Without this check the
    // test would go on with a match that never started and use lm regardless.
    ASSERT_FALSE(HasFatalFailure());
    lm->plTotalHitsPerRound = 10;
    lm->plSuccessHitsPerRound = 4;
    lm->aiTotalHitsPerRound = 7;
    lm->aiSuccessHitsPerRound = 3;
    // A round lasts two seconds, so the limit of three leaves one second to spare. The counters
    // are set before the time-out because the dialog takes its figures from them.
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }, 3.0f));
    engine->step();
    EXPECT_EQ(shown("CurrentRound"), "1");
    EXPECT_EQ(shown("PlayerAttacks"), "10");
    EXPECT_EQ(shown("PlayerLanded"), "4");
    // 4 landed of 10 is 40%.
    EXPECT_EQ(shown("PlayerEffectivity"), "40%");
    EXPECT_EQ(shown("OpponentAttacks"), "7");
    EXPECT_EQ(shown("OpponentLanded"), "3");
    // 3 landed of 7 is 42.86%, and 42 is expected: the fraction is cut off, not rounded up to 43.
    EXPECT_EQ(shown("OpponentEffectivity"), "42%");
    EXPECT_EQ(lm->aiEffectivityPerRound, 42) << "written back into the driver";
    EXPECT_EQ(shown("OtherTeam"), "OPPONENTS");
    EXPECT_FALSE(GameConstants::canPlay);
    EXPECT_TRUE(GameConstants::isRoundOver);
}

// The round's counters go back to 0 for the next round: a round without a blow shows 0, 0 and
// 0% for both sides, whatever the round before it counted.
TEST_F(RoundBreak, ResumeStartsTheNextRoundAndAfterTheLastOpensTheSummary) {
    // With two rounds one test passes both ways out of the dialog: after round 1 the resume goes
    // on with the match, after round 2 it opens the summary.
    shortRounds(2);
    ASSERT_FALSE(HasFatalFailure());
    lm->plTotalHitsPerRound = 10;
    lm->plSuccessHitsPerRound = 4;
    lm->aiTotalHitsPerRound = 7;
    lm->aiSuccessHitsPerRound = 3;
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }, 3.0f));
    engine->step();
    EXPECT_FALSE(crowdPlaying()) << "the crowd stops during the break";
    EXPECT_TRUE(musicPlaying()) << "and the music plays";
    // Three seconds is longer than a whole round, so a clock still running behind the dialog would
    // be seen here. The driver has already moved on: currentRound is 2 and the clock is back at
    // the full 4 ticks while the break is still on.
    runFor(3.0f);
    const int secondsFrozen = lm->currentSecond;
    EXPECT_EQ(lm->currentRound, 2);
    EXPECT_EQ(secondsFrozen, 4) << "the next round's clock does not count behind the dialog";
    EXPECT_FALSE(lm->HUD->activeSelf());

    resume();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(GameConstants::canPlay);
    // The driver's PLAYING, which the match camera turns into its own focus at once.
    EXPECT_TRUE(LevelManager::cameraState == LevelManager::GameCameraState::PLAYING ||
                LevelManager::cameraState == LevelManager::GameCameraState::OWN_FOCUS);
    EXPECT_EQ(playerCombat::playerCurrentState, playerCombat::playerState::idle);
    EXPECT_TRUE(crowdPlaying());
    EXPECT_FALSE(musicPlaying());
    // Pointers to members let one loop check all six counters and name the one that fails. Four of
    // them were set to 10, 4, 7 and 3 above, so zeros here prove a reset and not just an untouched
    // start.
    const std::pair<const char*, int LevelManager::*> counters[] = {
        {"plTotalHitsPerRound", &LevelManager::plTotalHitsPerRound},     {"plSuccessHitsPerRound", &LevelManager::plSuccessHitsPerRound},
        {"plEffectivityPerRound", &LevelManager::plEffectivityPerRound}, {"aiTotalHitsPerRound", &LevelManager::aiTotalHitsPerRound},
        {"aiSuccessHitsPerRound", &LevelManager::aiSuccessHitsPerRound}, {"aiEffectivityPerRound", &LevelManager::aiEffectivityPerRound},
    };
    for (const auto& [name, counter] : counters) EXPECT_EQ(lm->*counter, 0) << name;
    // 0.6 seconds is a little more than one half-second tick, so at least one tick has passed: the
    // HUD is back and currentSecond has dropped below 4.
    runFor(0.6f);
    EXPECT_TRUE(lm->HUD->activeSelf()) << "the clock shows the HUD again on its next tick";
    EXPECT_LT(lm->currentSecond, secondsFrozen);

    // The last round: the result is in a second after the time-out; resume opens the summary.
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }, 3.0f));
    engine->step();
    EXPECT_EQ(shown("CurrentRound"), "2");
    for (const char* label : {"PlayerAttacks", "PlayerLanded", "OpponentAttacks", "OpponentLanded"}) EXPECT_EQ(shown(label), "0") << label;
    // With no attack counted there is nothing to divide by, and the share must still read 0%.
    EXPECT_EQ(shown("PlayerEffectivity"), "0%");
    EXPECT_EQ(shown("OpponentEffectivity"), "0%");
    ASSERT_TRUE(runUntil([] { return GameConstants::winStatus == GameConstants::WinStatus::TIMEOUT; }, 2.0f));
    resume();
    EXPECT_NE(GameObject::find("MatchSummary"), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(GameConstants::isGameEnded);
}

// A resume within the second before the result is written waits for it: no match goes on
// unfinished with no summary.
TEST_F(RoundBreak, AResumeBeforeTheResultOpensTheSummaryWhenTheResultIsWritten) {
    // With a single round the first time-out is also the last, so the dialog appears while the
    // result is still pending.
    shortRounds(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([] { return dialog() != nullptr; }, 3.0f));
    engine->step();
    // This guards the case under test: had the result been written already, the resume would take
    // the ordinary way to the summary and the wait would go untested.
    ASSERT_EQ(GameConstants::winStatus, GameConstants::WinStatus::NONE);
    resume();
    EXPECT_EQ(GameObject::find("MatchSummary"), nullptr);
    // Just the Body is looked up here. The dialog object itself is expected to be gone later, one
    // frame after the summary has opened.
    EXPECT_FALSE(GameObject::find("RoundUpScoringMenu/Body")) << "the dialog is out of sight";
    ASSERT_TRUE(runUntil([] { return GameObject::find("MatchSummary") != nullptr; }, 1.5f));
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::TIMEOUT);
    engine->step();
    EXPECT_EQ(dialog(), nullptr);
}

class Pause : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
    }
    // The touch panel's pause button, as a finger taps it.
    void pause() {
        // The ASSERT at the end leaves pause() alone, so a missing menu is recorded as a failure
        // but the calling test runs on.
        tap("PauseButton");
        engine->step();
        engine->step();
        ASSERT_NE(GameObject::find("PauseMenu"), nullptr);
    }
    // One frame is enough for the click, also with the time scale at 0. Tests that expect the menu
    // itself to be gone step once more.
    void press(const std::string& button) {
        platform::UIInput::tapPath("PauseMenu/Body/" + button);
        engine->step();
    }
    void finishLoad() {
        // The wait is limited to 20 frames, so a load that never completes shows up as a failed
        // check in the test instead of a hang. The extra frame afterwards lets the new scene run
        // once.
        for (int i = 0; i < 20 && platform::SceneManager::loadPending(); ++i) engine->step();
        engine->step();
    }
    // One bought combo with three uses, chosen for this match.
    static void ownACombo() {
        // The 5 in SelectedCombos repeats the last argument of ComboData, which ties the choice to
        // the combo stored in slot 0. The 3 is the count the tests read back: 2 after ending a
        // match, still 3 after a restart.
        GameConstants::SelectCombo(0, ComboData(3, "NKT", 5).toJson());
        GameConstants::RetrieveDataFromJson();
        GameConstants::SelectedCombos = {5};
    }
};

TEST_F(Pause, PausingFreezesTheMatchAndSwapsTheCrowdForTheMusic) {
    ASSERT_FALSE(HasFatalFailure());
    GameObject::create("UI")->setTag("UI");
    pause();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnPause);
    EXPECT_FALSE(crowdPlaying());
    EXPECT_TRUE(musicPlaying());
    const int second = lm->currentSecond;
    // Two seconds would be four ticks of a running clock, so an unchanged second shows that it
    // stands still.
    runFor(2.0f);
    EXPECT_EQ(lm->currentSecond, second) << "the clock stands";

    // The match below takes no taps: the HUD's pause button opens no second menu.
    platform::UIInput::tap(platform::UIInput::screenPoint(*GameObject::find("HUD/PauseButton")));
    engine->step();
    engine->step();
    // The menus are counted because find() hands back a single object and could not tell one menu
    // from two stacked ones.
    int menus = 0;
    for (GameObject* g : GameObject::activeObjectsSnapshot()) menus += g->name() == "PauseMenu";
    EXPECT_EQ(menus, 1);
}

// Resume gives full speed (also after a pause in slow motion) and puts the controls back as
// they stood: what the pin or a tag-out had hidden stays hidden.
TEST_F(Pause, ResumeRestoresFullSpeedAndTheControlsAsTheyWere) {
    ASSERT_FALSE(HasFatalFailure());
    for (bool buttonsHidden : {false, true}) {
        SCOPED_TRACE(buttonsHidden);
        // The action buttons are hidden before the pause in the second pass. The pause hides them
        // in both passes, so the resume has to remember the earlier state and cannot simply switch
        // everything on.
        panel()->ActionButtons->setActive(!buttonsHidden);
        // The match is paused from slow motion, and 1 is expected after the resume: the scale is
        // set to full speed, not put back to 0.45.
        platform::Time::setTimeScale(0.45f);
        pause();
        EXPECT_FALSE(HUDMenu::Share->joystick->activeSelf());
        EXPECT_FALSE(panel()->ActionButtons->activeSelf());
        EXPECT_FALSE(panel()->pauseButton->activeSelf());
        press("ResumeButton");
        engine->step();
        EXPECT_EQ(GameObject::find("PauseMenu"), nullptr);
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_TRUE(HUDMenu::Share->joystick->activeSelf());
        EXPECT_EQ(panel()->ActionButtons->activeSelf(), !buttonsHidden);
        EXPECT_TRUE(panel()->pauseButton->activeSelf());
        EXPECT_TRUE(crowdPlaying());
        EXPECT_FALSE(musicPlaying());
    }
}

TEST_F(Pause, EndUsesUpTheCombosAndReturnsToTheMenusWithoutAResult) {
    ASSERT_FALSE(HasFatalFailure());
    ownACombo();
    // Set to true beforehand so that the false expected after the press can come from ending the
    // match.
    GameConstants::tutorialStarted = true;
    // Matches played and coins are noted before the pause and compared after the menu scene has
    // loaded, so a late booking during the load would be caught as well.
    const int played = GameConstants::totalNumberOfMatchesPlayed();
    const int coins = GameConstants::getCoins();
    pause();
    press("EndMatchButton");
    // The combo is used up and the menu state chosen at the press, before the scene change has
    // finished.
    EXPECT_EQ(GameConstants::ReadComboSlot(0)->counts, 2);
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::LINEUP_MENU);
    EXPECT_FALSE(GameConstants::tutorialStarted);
    finishLoad();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "MainMenuScene");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(GameConstants::totalNumberOfMatchesPlayed(), played);
    EXPECT_EQ(GameConstants::getCoins(), coins);
}

TEST_F(Pause, RestartReloadsTheMatchAndKeepsTheCombos) {
    ASSERT_FALSE(HasFatalFailure());
    ownACombo();
    // The reference can tell that its object has been destroyed, which the raw pointer lm cannot.
    // After the reload lm must not be used; the new driver is reached through lInstance.
    platform::Ref<LevelManager> before(lm);
    pause();
    press("RestartButton");
    // Time has to run again from the press on, not just once the scene has been reloaded.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    finishLoad();
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    EXPECT_FALSE(before.valid()) << "the old match is gone";
    EXPECT_TRUE(LevelManager::lInstance.valid());
    EXPECT_EQ(GameConstants::ReadComboSlot(0)->counts, 3);
}

// Quit counts as a loss and opens the mode's end screen; every mode has one.
// The pause screen's ad buttons are answered with the game paused: with no ad service, the
// notice that no video is available opens over it; more games open the maker's page.
TEST_F(Pause, ItsVideoButtonShowsTheNoVideoNoticeOverThePauseAndMoreGamesTheMakersPage) {
    ASSERT_FALSE(HasFatalFailure());
    pause();
    press("WatchVideoButton");
    for (int i = 0; i < 4; ++i) engine->step();
    EXPECT_EQ(GameConstants::rewardCurrentState, GameConstants::AdRewardStates::Pause);
    EXPECT_NE(GameObject::find("NoAdsAvailable"), nullptr) << "the no-video notice over the pause";
    EXPECT_NE(GameObject::find("PauseMenu"), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the match stays paused";
    platform::UIInput::tapPath("NoAdsAvailable/Body/OkButton");
    engine->step();
    EXPECT_EQ(GameObject::find("NoAdsAvailable"), nullptr);
    // Links opened earlier are dropped, so the size of 1 counts this press alone. That check is an
    // ASSERT because the next line reads element 0.
    platform::Host::clearOpenedLinks();
    press("MoreGamesButton");
    ASSERT_EQ(platform::Host::openedLinks().size(), 1u);
    EXPECT_EQ(platform::Host::openedLinks()[0], platform::Config::getString("developerPage"));
}

TEST_F(Pause, QuitOpensTheModesEndScreenAsALoss) {
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        Mode mode;
        const char* screen; // a template created, or a resource path asked for
        bool byPath;
    };
    const Case cases[] = {
        {Mode::QUICK_MATCH, "QuickMatchEndMenuManager", false},
        {Mode::DAILY_CHALLENGE, "QuickMatchEndMenuManager", false},
        {Mode::CLASHMODE, "QuickMatchEndMenuManager", false},
        {Mode::MAP_MATCH, "QuickMatchEndMenuManager", false},
        {Mode::LEAGUE, "QuickMatchEndMenuManager", false},
        {Mode::TOURNAMENT, "KOMatchEndMenuManager", false},
        {Mode::SUDDEN_DEATH, "KOMatchEndMenuManager", false},
        {Mode::WORLDCUP, "WCMatchEndMenuManager", false},
        {Mode::TUTORIAL, "youLoseMenu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The fixture is taken down and set up by hand so that each mode gets a fresh match. The
        // order keeps the pairs balanced: the framework's own SetUp comes before the first
        // TearDown here, and its TearDown follows the last SetUp.
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The mode is changed on the running match, because the end screen is chosen when quit is
        // pressed. The winner starts as PLAYER, so the AI expected below must come from quitting.
        GameConstants::mode = c.mode;
        GameConstants::winner = GameConstants::Winner::PLAYER;
        pause();
        platform::LogCapture log;
        press("QuitMatchButton");
        engine->step();
        EXPECT_EQ(GameConstants::winner, GameConstants::Winner::AI);
        EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::FORFIET);
        EXPECT_EQ(GameObject::find("PauseMenu"), nullptr);
        EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the match stays frozen behind the end screen";
        if (c.byPath) {
            EXPECT_TRUE(log.containsPart(c.screen)) << "the mode's own screen is asked for by its path";
        } else {
            EXPECT_NE(GameObject::find(c.screen), nullptr);
        }
    }
}

} // namespace
} // namespace fight_testing

// The end of a match: the knock-out and points summaries (career unlocks, the continue bar,
// the route by mode), the reward dialog (counts, coins, the squad manager's result, the
// combos, the bracket), the count-up label and the tutorial's end dialog.
#include "wrestlers/FightFixture.hpp"

#include "frontend/MenuManager.hpp"
#include "match/CashScript.hpp"
#include "match/CountingLabelScript.hpp"
#include "match/SummaryMenuManager.hpp"
#include "platform/core/Resources.hpp"
#include "screens/AdConstants.hpp"
#include "state/ClashConstants.hpp"
#include "state/ComboData.hpp"
#include "state/GameModeManager.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace fight_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using Mode = GameConstants::GameMode;
using Winner = GameConstants::Winner;

// Makes a live object from the template stored under a resource path. Its components may still
// need a frame to set themselves up, which is why most callers step the engine before they read
// labels.
GameObject* open(const std::string& path) { return platform::instantiate(platform::Resources::loadTemplate(path)); }

// Reads a label by its scene path. A missing object, or a hidden one that the search does not
// return, records a failure and gives an empty string, so the test goes on instead of reading
// through null. EXPECT is used because ASSERT cannot return from a function with a result.
std::string labelText(const std::string& path) {
    GameObject* g = GameObject::find(path);
    EXPECT_NE(g, nullptr) << path;
    return g ? g->getComponent<platform::Label>()->text() : std::string();
}

// Adds a record of instantiated templates to the fight fixture, so that a test can tell which
// screen was opened even if that object is already gone. SetUp and TearDown are also called by
// hand inside the loops below, to give each case a new engine.
class EndScreens : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // The menu scene stands and its router has reset the per-match values.
        for (int i = 0; i < 10 && platform::SceneManager::loadPending(); ++i) engine->step();
        engine->step();
        // The listener holds this fixture and appends to a list that SetUp does not empty. A test
        // that reads the list across several cases clears it first.
        engine->addInstantiatedListener([this](const platform::Template& t, GameObject&) { created.push_back(t.name); });
    }
    bool wasCreated(const std::string& name) const {
        for (const auto& n : created) {
            if (n == name) return true;
        }
        return false;
    }
    // A relaunch on the same data folder: what was not saved is gone.
    void relaunch() {
        // Drops the unsaved values before the teardown, so nothing that runs while the engine
        // closes can find them and write them out.
        PlayerPrefs::dropUnsaved();
        TearDown();
        // Calls the base set-up only, so the new engine has no listener and the list keeps what
        // was recorded before the relaunch.
        FightFixture::SetUp();
    }
    std::vector<std::string> created;
};

// A won career level unlocks the next one and, from level 10 on, the next episode, by
// knock-out and on points alike. The unlock reaches the disk with the match's reward (the
// reward dialog's one save) when the summary is left, or on its own when the summary's
// restart plays the level again; while the summary stands nothing is saved yet.
TEST_F(EndScreens, AWonCareerLevelWritesAndSavesTheNextUnlocks) {
    // The stored episode is the furthest one on disk, the selected one is where the level was
    // played. Winning level 10 of episode 2 with 2 stored opens 3_Level_1 and raises the stored
    // number to 3; with 3 already stored only 2_Level_11 is added and the number stays.
    struct Case {
        Mode mode;
        Winner winner;
        int episode;
        int level;
        int storedEpisode;
        int selectedEpisode;
        std::vector<std::string> keys; // stored as 1
        int episodeAfter;
    };
    const Case cases[] = {
        {Mode::MAP_MATCH, Winner::PLAYER, 1, 3, 1, 1, {"1_Level_4"}, 1},
        {Mode::MAP_MATCH, Winner::PLAYER, 2, 9, 2, 2, {"2_Level_10"}, 2}, // the last level but one finishes no episode
        {Mode::MAP_MATCH, Winner::PLAYER, 2, 10, 2, 2, {"2_Level_11", "3_Level_1"}, 3},
        {Mode::MAP_MATCH, Winner::PLAYER, 2, 11, 2, 2, {"2_Level_12", "3_Level_1"}, 3}, // and any level after it
        {Mode::MAP_MATCH, Winner::PLAYER, 2, 10, 3, 2, {"2_Level_11"}, 3},
        {Mode::MAP_MATCH, Winner::AI, 1, 3, 1, 1, {}, 1},
        {Mode::QUICK_MATCH, Winner::PLAYER, 1, 3, 1, 1, {}, 1},
    };
    // Holds the keys of all the cases plus 4_Level_1, which none of them expects, so an unlock
    // that goes one episode too far is noticed. Each key is checked in each case, for what must be
    // absent as much as for what must be there.
    const std::vector<std::string> every = {"1_Level_4", "2_Level_10", "2_Level_11", "2_Level_12", "3_Level_1", "4_Level_1"};
    struct Screen {
        const char* path;
        const char* root;
    } screens[] = {{"PrefabsContainer/KoMatchSummary", "KoMatchSummary"}, {"SubMenus/MatchSummary", "MatchSummary"}};
    for (const Screen& screen : screens) {
        // The empty string means that the summary is left standing. The other two are the handler
        // names sent to it, so each case runs three times per screen, 42 runs in all.
        for (const char* leave : {"", "QuitMatchButtonClicked", "restartButtonClicked"}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(screen.path) + " " + leave + " level " + std::to_string(c.level) + " stored " +
                             std::to_string(c.storedEpisode));
                TearDown();
                SetUp();
                for (const std::string& key : every) PlayerPrefs::deleteKey(key); // the folder outlives a case
                PlayerPrefs::setInt("Episode", c.storedEpisode);
                // The starting episode is saved so that it survives the relaunch. Otherwise the
                // check for a summary still standing would read the default and not the stored
                // number.
                PlayerPrefs::save();
                GameConstants::mode = c.mode;
                GameConstants::winner = c.winner;
                GameConstants::EpisodeNumber = c.episode;
                GameConstants::MapLevelNo = c.level;
                GameConstants::MapLevelStar = c.level;
                GameConstants::SelectedEpisode = c.selectedEpisode;
                open(screen.path);
                engine->step();
                const bool left = *leave != '\0';
                if (left) {
                    // The object is looked up again by its root name after the step, because the
                    // message has to go to the object that carries the handler.
                    GameObject* summary = GameObject::find(screen.root);
                    ASSERT_NE(summary, nullptr);
                    summary->sendMessage(leave);
                    engine->step();
                }
                // Everything below reads what came back from disk. Without the relaunch an unlock
                // that was only set in memory would pass as saved.
                relaunch();
                for (const std::string& key : every) {
                    // Before the summary is left no key may be on disk, even for a won level, so
                    // the expected value needs both the exit and the case's own list.
                    const bool expected = left && std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
                    EXPECT_EQ(PlayerPrefs::getInt(key, 0), expected ? 1 : 0) << key;
                }
                EXPECT_EQ(PlayerPrefs::getInt("Episode", 1), left ? c.episodeAfter : c.storedEpisode);
            }
        }
    }
}

TEST_F(EndScreens, TheKnockOutSummaryShowsItsContinueButtonWhenItsBarIsFull) {
    // The second pass at half speed shows that the bar fills on game time: its two seconds then
    // take four seconds of frames.
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        GameObject::create("UI")->setTag("UI");
        // The state is static and may still hold the value of the previous pass, so it is set back
        // before the summary opens. Otherwise the check before the bar is full would see the old
        // game over state.
        AdConstants::currentState = AdConstants::States::Default;
        GameConstants::winner = Winner::PLAYER;
        open("PrefabsContainer/KoMatchSummary");
        platform::Time::setTimeScale(scale);
        platform::LogCapture log;
        // The search skips hidden objects, so null here means hidden. It runs before the first
        // step, which proves that the button is not visible even for one frame.
        GameObject* proceed = GameObject::find("KoMatchSummary/Body/ContinueButton");
        EXPECT_EQ(proceed, nullptr) << "hidden from the first frame";
        // Gives 2 s at full speed and 4 s at half speed. The checks sit 0.1 s before and 0.1 s
        // after that moment, which leaves room for frame rounding.
        const float due = 2.0f / scale;
        runFor(due - 0.1f);
        EXPECT_EQ(GameObject::find("KoMatchSummary/Body/ContinueButton"), nullptr);
        EXPECT_EQ(AdConstants::currentState, AdConstants::States::Default);
        runFor(0.2f);
        EXPECT_NE(GameObject::find("KoMatchSummary/Body/ContinueButton"), nullptr);
        EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnGameOver);
        // Runs on for another second with the bar full, so that a line logged again on later
        // frames would raise the count above one.
        runFor(1.0f);
        EXPECT_EQ(log.count("show Ad Now"), 1);
        EXPECT_EQ(labelText("KoMatchSummary/Body/OtherTeam"), "OPPONENTS");
        EXPECT_EQ(labelText("KoMatchSummary/Body/Results"), "result: ") << "no driver: no result text";
        platform::Time::setTimeScale(1.0f);
    }
}

// Quit from either summary: the next screen by mode (every mode has one), the round points
// cleared, the time scale back to 1, the summary gone.
TEST_F(EndScreens, QuitFromASummaryOpensTheModesNextScreen) {
    // The two names are what each summary must open for the mode. They differ only in the tutorial
    // rows outside the tutorial mode itself, where the knock-out summary looks at the tutorial
    // flag first and the points summary goes by the mode.
    struct Case {
        Mode mode;
        bool tutorial;
        const char* knockOut; // template name, or a resource path asked for
        const char* points;
    };
    const Case cases[] = {
        {Mode::QUICK_MATCH, false, "QuickMatchEndMenuManager", "QuickMatchEndMenuManager"},
        {Mode::DAILY_CHALLENGE, false, "QuickMatchEndMenuManager", "QuickMatchEndMenuManager"},
        {Mode::CLASHMODE, false, "QuickMatchEndMenuManager", "QuickMatchEndMenuManager"},
        {Mode::MAP_MATCH, false, "QuickMatchEndMenuManager", "QuickMatchEndMenuManager"},
        {Mode::TOURNAMENT, false, "KOMatchEndMenuManager", "KOMatchEndMenuManager"},
        {Mode::SUDDEN_DEATH, false, "KOMatchEndMenuManager", "KOMatchEndMenuManager"},
        {Mode::WORLDCUP, false, "WCMatchEndMenuManager", "WCMatchEndMenuManager"},
        {Mode::LEAGUE, false, "QuickMatchEndMenuManager", "QuickMatchEndMenuManager"},
        {Mode::TUTORIAL, false, "youLoseMenu", "youLoseMenu"},
        // The tutorial's fight, turned into a career-map fight by its overlay: the knock-out
        // summary leads to the tutorial's text dialog, the points summary by the mode.
        {Mode::MAP_MATCH, true, "youLoseMenu", "QuickMatchEndMenuManager"},
        {Mode::QUICK_MATCH, true, "youLoseMenu", "QuickMatchEndMenuManager"},
        {Mode::WORLDCUP, true, "youLoseMenu", "WCMatchEndMenuManager"},
    };
    for (const Case& c : cases) {
        for (bool knockOut : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.tutorial ? " tutorial" : "") + (knockOut ? " KO" : " points"));
            TearDown();
            SetUp();
            GameConstants::mode = c.mode;
            GameConstants::tutorialStarted = c.tutorial;
            GameConstants::winner = Winner::AI;
            // The points start filled and the total above zero, so that the clearing checked at
            // the end has something to clear.
            GameConstants::plRoundPoints = {4.0f};
            GameConstants::aiRoundPoints = {5.0f};
            GameConstants::totalPlayerPoints = 4.0f;
            const char* root = knockOut ? "KoMatchSummary" : "MatchSummary";
            open(knockOut ? "PrefabsContainer/KoMatchSummary" : "SubMenus/MatchSummary");
            engine->step();
            // A scale other than 1 is needed here, or the check that quitting restores normal
            // speed would pass without anything being done.
            platform::Time::setTimeScale(0.1f);
            // Opening the summary has already put its own template in the list. Clearing it leaves
            // only what the quit creates.
            created.clear();
            platform::LogCapture log;
            GameObject::find(root)->sendMessage("QuitMatchButtonClicked");
            engine->step();
            const std::string next = knockOut ? c.knockOut : c.points;
            if (next.rfind("SubMenus/", 0) == 0) {
                EXPECT_TRUE(log.containsPart(next));
                EXPECT_TRUE(created.empty());
            } else {
                // Compares the whole list, so a second screen opened by the same tap fails just as
                // a wrong one does.
                EXPECT_EQ(created, std::vector<std::string>{next});
            }
            EXPECT_TRUE(GameConstants::plRoundPoints.empty());
            EXPECT_TRUE(GameConstants::aiRoundPoints.empty());
            EXPECT_FLOAT_EQ(GameConstants::totalPlayerPoints, 0.0f);
            EXPECT_EQ(platform::Time::timeScale(), 1.0f);
            EXPECT_EQ(GameObject::find(root), nullptr);
        }
    }
}

TEST_F(EndScreens, ThePointsSummaryShowsEachRoundWithOneDecimal) {
    GameConstants::mode = Mode::QUICK_MATCH;
    GameConstants::winner = Winner::PLAYER;
    // The values test rounding at the half: 3.25 must show as 3.3 and 4.75 as 4.8. Plain printf
    // formatting would turn 3.25 into 3.2, because it is exact in binary and the tie goes to the
    // even digit. 1.15 is stored slightly below its written value and must still show as 1.2.
    GameConstants::plRoundPoints = {5.0f, 3.25f, 0.05f};
    GameConstants::aiRoundPoints = {2.5f, 4.75f, 1.15f};
    // The totals are the means of the rounds, 8.3 / 3 = 2.77 and 8.4 / 3 = 2.8, and both show as
    // 2.8. The player is slightly behind here but set as the winner, so the poses checked further
    // down must follow the winner and not the points.
    GameConstants::totalPlayerPoints = 2.7666667f;
    GameConstants::totalAIPoints = 2.8f;
    platform::LogCapture log;
    open("SubMenus/MatchSummary");
    engine->step();
    const char* player[] = {"5.0", "3.3", "0.1"};
    const char* opponent[] = {"2.5", "4.8", "1.2"};
    for (int i = 0; i < 3; ++i) {
        const std::string row = "MatchSummary/Body/Rounds/Round" + std::to_string(i + 1) + "/";
        EXPECT_EQ(labelText(row + "PlayerPoints"), player[i]);
        EXPECT_EQ(labelText(row + "AIPoints"), opponent[i]);
    }
    // The fourth row has to exist for this to pass, since the helper fails on a missing object;
    // only its text is empty.
    EXPECT_EQ(labelText("MatchSummary/Body/Rounds/Round4/PlayerPoints"), "") << "no fourth round";
    EXPECT_EQ(labelText("MatchSummary/Body/TotalPlayerPoints"), "2.8");
    EXPECT_EQ(labelText("MatchSummary/Body/TotalAIPoints"), "2.8");
    EXPECT_TRUE(log.contains("/////sRound points of player: 3.25"));
    EXPECT_EQ(playerCombat::playerCurrentState, playerCombat::playerState::ROUND_VICTORY);
    EXPECT_EQ(AiScript::enemyCurrentState, AiScript::enemyState::ROUND_DEFEAT);

    // The first summary must be gone before the second opens under the same name, or the searches
    // by path could find the old rows.
    platform::destroy(GameObject::find("MatchSummary"));
    engine->step();
    GameConstants::mode = Mode::MAP_MATCH;
    GameConstants::MapLevelStar = 0; // no map level: nothing to mark, with a log line
    open("SubMenus/MatchSummary");
    engine->step();
    EXPECT_EQ(GameObject::find("MatchSummary/Body/Rounds/Round1"), nullptr) << "career matches hide the rows";
    EXPECT_EQ(labelText("MatchSummary/Body/TotalPlayerPoints"), "2.8");
}

// Works on the dialog that comes after a summary. The counts and coins it reads are stored values
// that carry over between cases, so the tests compare with a reading taken beforehand and not with
// fixed totals.
class RewardDialog : public FightFixture {
protected:
    int played() const { return GameConstants::totalNumberOfMatchesPlayed(); }
    int won() const { return GameConstants::totalNumberOfMatchesWon(); }
    void openDialog() {
        // Goes through the prefab container's instance, so the scene that sets it up must be
        // loaded first; the fixture's set-up or a started match sees to that.
        platform::instantiate(PrefabsContainer::instance->QuickMatchEndMenuManager);
        engine->step();
    }
    void press(const std::string& button) {
        platform::UIInput::tapPath("QuickMatchEndMenuManager/Body/" + button);
        engine->step();
    }
    // Steps until the pending scene load is done, with a limit of 20 frames so that a load that
    // never ends fails the test instead of hanging it. The last step gives the new scene one frame
    // of its own.
    void finishLoad() {
        for (int i = 0; i < 20 && platform::SceneManager::loadPending(); ++i) engine->step();
        engine->step();
    }
};

TEST_F(RewardDialog, ItCountsTheMatchAndPaysAWin) {
    // A win pays 40 coins, and the cash picked up in a daily challenge comes on top: 40 + 15 = 55.
    // The coin label still shows 40, because the cash has a row of its own. A draw pays nothing
    // and is passed on to the squad manager as a win for the AI.
    struct Case {
        const char* name;
        Mode mode;
        Winner winner;
        int cash;
        int coinsPaid;
        int wonAdded;
        const char* coinText;
        const char* bonusText; // "" : the cash row hidden
        ManagerConstants::Winner managed;
    };
    const Case cases[] = {
        {"quick win", Mode::QUICK_MATCH, Winner::PLAYER, 0, 40, 1, "40", "", ManagerConstants::Winner::PLAYER},
        {"daily win with cash", Mode::DAILY_CHALLENGE, Winner::PLAYER, 15, 55, 1, "40", "15", ManagerConstants::Winner::PLAYER},
        {"daily loss", Mode::DAILY_CHALLENGE, Winner::AI, 15, 0, 0, "0", "0", ManagerConstants::Winner::AI},
        {"draw", Mode::QUICK_MATCH, Winner::DRAW, 0, 0, 0, "0", "", ManagerConstants::Winner::AI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        match(c.mode);
        // A failed ASSERT inside the helper only leaves the helper, so the test has to ask for it
        // and stop here itself.
        ASSERT_FALSE(HasFatalFailure());
        // One call adds one unit of cash, so 15 calls give the 15 that the bonus row shows after a
        // win.
        for (int i = 0; i < c.cash; ++i) CashScript::instance->enableNow();
        GameConstants::winner = c.winner;
        const int coins = GameConstants::getCoins();
        const int playedBefore = played();
        const int wonBefore = won();
        openDialog();
        EXPECT_FALSE(lm->HUD->activeSelf()) << "the HUD goes when the dialog opens";
        EXPECT_EQ(played(), playedBefore + 1);
        EXPECT_EQ(won(), wonBefore + c.wonAdded);
        EXPECT_EQ(GameConstants::getCoins(), coins + c.coinsPaid);
        EXPECT_EQ(ManagerConstants::winner, c.managed);
        EXPECT_EQ(labelText("QuickMatchEndMenuManager/Body/WinBonus"), c.winner == Winner::PLAYER ? "reward" : "match loss");
        GameObject* bonus = GameObject::find("QuickMatchEndMenuManager/Body/BonusWidget");
        // The row is searched by path, so a hidden one comes back as null. It must be there
        // exactly when the case has a text for it, and a lost daily challenge still shows it, with
        // 0.
        EXPECT_EQ(bonus != nullptr, *c.bonusText != '\0');
        if (bonus) {
            EXPECT_EQ(labelText("QuickMatchEndMenuManager/Body/BonusWidget/Bonus"), c.bonusText);
        }
        // The collected cash is forfeited on a loss: it is set to zero and not kept for the next
        // match.
        if (c.mode == Mode::DAILY_CHALLENGE && c.winner != Winner::PLAYER) {
            EXPECT_EQ(CashScript::instance->cashValue, 0);
        }
        // The label counts up by one a frame, so 40 coins need 40 frames; one second leaves 20 to
        // spare.
        runFor(1.0f);
        EXPECT_EQ(labelText("QuickMatchEndMenuManager/Body/Coins"), c.coinText);
        // Saved at once: a relaunch keeps the counts and the coins.
        PlayerPrefs::dropUnsaved();
        EXPECT_EQ(played(), playedBefore + 1);
        EXPECT_EQ(GameConstants::getCoins(), coins + c.coinsPaid);
    }
}

TEST_F(RewardDialog, APauseQuitIsCountedAsALossWithNoCoins) {
    match();
    ASSERT_FALSE(HasFatalFailure());
    const int coins = GameConstants::getCoins();
    const int playedBefore = played();
    tap("PauseButton");
    engine->step();
    engine->step();
    platform::UIInput::tapPath("PauseMenu/Body/QuitMatchButton");
    engine->step();
    engine->step();
    // Stops the test if the dialog did not open, since the label and scale lookups below depend on
    // it.
    ASSERT_NE(GameObject::find("QuickMatchEndMenuManager"), nullptr);
    EXPECT_EQ(played(), playedBefore + 1);
    EXPECT_EQ(GameConstants::getCoins(), coins);
    EXPECT_EQ(labelText("QuickMatchEndMenuManager/Body/WinBonus"), "match loss");
    // The pause has frozen the match and the dialog leaves it so. The coin label therefore has to
    // finish without any game time passing.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    runFor(1.5f);
    EXPECT_EQ(GameObject::find("QuickMatchEndMenuManager/Body/Coins")->transform()->localScale().x, 1.0f)
        << "the count's bounce ends on real time over the frozen match";
}

// Leaving for the menus uses up the combos; restart uses up nothing. In the briefcase mode
// both ways to the menus settle the bracket match, once.
TEST_F(RewardDialog, LeavingUsesUpTheCombosAndSettlesTheBracket) {
    // The combo starts with three uses, so 2 means that one was used up and 3 that none was. The
    // bracket step is how many matches the tournament has moved on, which happens only in the
    // briefcase mode and only when leaving for the menus.
    struct Case {
        const char* button;
        Mode mode;
        int usesLeft;
        const char* scene;
        int bracketStep;
    };
    const Case cases[] = {
        {"ResumeButton", Mode::QUICK_MATCH, 2, "MainMenuScene", 0},
        {"EndMatchButton", Mode::QUICK_MATCH, 2, "MainMenuScene", 0},
        {"RestartButton", Mode::QUICK_MATCH, 3, "Wrestling_Match", 0},
        {"EndMatchButton", Mode::CLASHMODE, 2, "MainMenuScene", 1},
        {"ResumeButton", Mode::CLASHMODE, 2, "MainMenuScene", 1},
        {"RestartButton", Mode::CLASHMODE, 3, "Wrestling_Match", 0}, // settled when the replay ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.mode == Mode::CLASHMODE ? " bracket" : ""));
        TearDown();
        SetUp();
        match(c.mode);
        ASSERT_FALSE(HasFatalFailure());
        GameConstants::SelectCombo(0, ComboData(3, "NKT", 5).toJson());
        GameConstants::RetrieveDataFromJson();
        // Puts the menu state on something other than the main menu, so that the check after the
        // tap proves that the dialog changed it.
        MenuManager::state = MenuManager::MenuState::COMBO_SELECTION;
        ClashConstants::clashLoadtournamentStaticVariablesValue(); // the stage as saved
        // The stage comes from disk and may differ between cases, so progress is measured from
        // here and not from zero.
        const int stage = ClashConstants::matchNumber;
        GameConstants::winner = Winner::PLAYER;
        openDialog();
        press(c.button);
        press(c.button); // a second tap on the way out changes nothing
        // The combos and the bracket are checked before the scene load is finished: they must be
        // settled by the tap itself, not by the next scene.
        EXPECT_EQ(GameConstants::ReadComboSlot(0)->counts, c.usesLeft);
        EXPECT_EQ(ClashConstants::matchNumber, stage + c.bracketStep);
        EXPECT_EQ(ClashConstants::totalMatchesPlayed(), stage + c.bracketStep) << "and saved";
        if (std::string(c.scene) == "MainMenuScene") {
            EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
        }
        finishLoad();
        EXPECT_EQ(platform::SceneManager::activeSceneName(), c.scene);
    }
}

TEST_F(RewardDialog, AfterATutorialFightTheRestartButtonIsHidden) {
    GameConstants::tutorialStarted = true;
    GameConstants::winner = Winner::AI;
    openDialog();
    EXPECT_EQ(GameObject::find("QuickMatchEndMenuManager/Body/RestartButton"), nullptr);
    // The dialog uses up the flag when it opens. Left set, it would hide the restart button after
    // the next ordinary match too.
    EXPECT_FALSE(GameConstants::tutorialStarted);
}

TEST(CountingLabel, CountsOneAFrameAndBouncesAtTheEnd) {
    platform::Log::setEcho(false);
    platform::Engine engine;
    struct Case {
        int endingValue;
        int framesToEnd;
    };
    // The label reaches its end in the frame where the count equals the value, so 40 takes 40
    // frames. Zero ends in the first frame; the counting loop below is then skipped and the next
    // step is already the last.
    for (const Case c : {Case{40, 40}, Case{0, 1}}) {
        GameObject* g = GameObject::create("Coins");
        auto* label = g->addComponent<platform::Label>();
        auto* count = g->addComponent<CountingLabelScript>();
        count->endingValue = c.endingValue;
        count->endingAnimation = true;
        for (int frame = 1; frame < c.framesToEnd; ++frame) {
            engine.step(1.0f / 60.0f);
            EXPECT_EQ(label->text(), std::to_string(frame));
        }
        EXPECT_EQ(g->transform()->localScale().x, 1.0f) << "no bounce before the end";
        engine.step(1.0f / 60.0f);
        EXPECT_EQ(label->text(), std::to_string(c.endingValue));
        // The index leaves the range of counted values when it is done, and that stops further
        // counting.
        EXPECT_EQ(count->index, CountingLabelScript::kDone);
        engine.step(1.0f / 60.0f);
        // The bounce begins in the frame after the last number, from about twice the size, so the
        // scale is still well above 1.5 here.
        EXPECT_GT(g->transform()->localScale().x, 1.5f) << "the bounce starts from twice the size";
        // 70 frames are about 1.17 s, enough for the bounce to settle at exactly 1. The text is
        // read again afterwards to show that the label did not start counting anew.
        engine.run(70, 1.0f / 60.0f);
        EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.0f);
        EXPECT_EQ(label->text(), std::to_string(c.endingValue));
        platform::destroy(g);
        engine.step(1.0f / 60.0f);
    }
    platform::Log::setEcho(true);
}

TEST_F(EndScreens, TheOlderSummaryShowsItsBodyAfterTwoSecondsAndRoutesByTheModesManager) {
    // At half time the match goes on, so no menu may open and the time scale goes back to 1. In
    // the other cases the speed stays as it was, also for the world cup, which has no next menu
    // here.
    struct Case {
        GameModeManager::GameMode mode;
        bool halfTime;
        const char* next; // "" : nothing
    };
    const Case cases[] = {
        {GameModeManager::GameMode::QUICK_MATCH, false, "SubMenus/MatchEndMenu_Quick"},
        {GameModeManager::GameMode::TOURNAMENT, false, "SubMenus/MatchEndMenu_Tournament"},
        {GameModeManager::GameMode::WORLDCUP, false, ""},
        {GameModeManager::GameMode::QUICK_MATCH, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameModeManager::mode = c.mode;
        GameObject* summary = open("SubMenus/SummaryMenu");
        // Set between creation and the first step, so the component already has the flag when it
        // runs its first frame.
        summary->getComponent<SummaryMenuManager>()->isHalfTime = c.halfTime;
        engine->step();
        EXPECT_EQ(labelText("SummaryMenu/Body/Title"), "SUMMARY");
        EXPECT_EQ(GameObject::find("SummaryMenu/Body/Content"), nullptr);
        runFor(2.1f);
        EXPECT_EQ(labelText("SummaryMenu/Body/Content/GoalsTeam1"), "0");
        // 0.3 is neither stopped nor normal speed, so a scale that was left alone can be told from
        // one that was reset.
        platform::Time::setTimeScale(0.3f);
        // Capturing starts only now, so a line from opening the summary, whose path also begins
        // with SubMenus/, cannot reach the check that nothing was asked for.
        platform::LogCapture log;
        summary->sendMessage("continueButtonClicked");
        engine->step();
        if (*c.next == '\0') {
            EXPECT_FALSE(log.containsPart("SubMenus/"));
        } else if (platform::Resources::has<platform::Template>(c.next)) {
            // The object carries the bare template name, so the folder is cut off before the
            // search: SubMenus/MatchEndMenu_Quick is found as MatchEndMenu_Quick. If no such
            // template is registered, the branch below looks for the requested path in the log
            // instead.
            EXPECT_NE(GameObject::find(std::string(c.next).substr(std::string("SubMenus/").size())), nullptr);
        } else {
            EXPECT_TRUE(log.containsPart(c.next));
        }
        EXPECT_EQ(platform::Time::timeScale(), c.halfTime ? 1.0f : 0.3f);
        EXPECT_EQ(GameObject::find("SummaryMenu"), nullptr);
        platform::Time::setTimeScale(1.0f);
    }
}

TEST_F(EndScreens, TheTutorialDialogTakesATapEveryOneAndAHalfSecondsThenOpensTheReward) {
    open("PrefabsContainer/youLoseMenu");
    engine->step();
    platform::Time::setTimeScale(0.0f); // it also works over a frozen match
    const std::string text = "youLoseMenu/Body/Description";
    const std::string first = labelText(text);
    EXPECT_FALSE(first.empty());
    const auto tapBody = [&] {
        platform::UIInput::tapPath("youLoseMenu/Body");
        engine->step();
    };
    // The first tap is accepted at once; the wait applies only between one accepted tap and the
    // next.
    tapBody();
    const std::string second = labelText(text);
    EXPECT_NE(second, first);
    runFor(1.0f);
    tapBody(); // within 1.5 s: ignored
    EXPECT_EQ(labelText(text), second);
    EXPECT_FALSE(wasCreated("QuickMatchEndMenuManager"));
    // Together with the second before it this makes 1.6 s since the last accepted tap, just over
    // the limit. The ignored tap in between must not restart the wait, or this one would come
    // after only 0.6 s and be dropped too.
    runFor(0.6f);
    tapBody(); // the tap on the last text opens the reward dialog
    engine->step();
    EXPECT_TRUE(wasCreated("QuickMatchEndMenuManager"));
    EXPECT_EQ(GameObject::find("youLoseMenu"), nullptr);
    platform::Time::setTimeScale(1.0f);
}

} // namespace
} // namespace fight_testing

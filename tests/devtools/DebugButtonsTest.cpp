/*
 * Works the debug menus' buttons by message, direct call or GUI press and checks what they leave
 * behind: the ad state, the analytics events, the active scene and both sides' life. These values
 * are static and outlive the component that wrote them, so tests set or clear them where an old
 * value could pass for a new one. Messages and direct calls act at once on the ad state and the
 * events, while GUI presses and scene loads need an engine step before their result is read.
 */
#include <string>

#include "DevtoolsFixture.hpp"
#include "devtools/GameControlScript.hpp"
#include "devtools/TESTING.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Screen.hpp"
#include "platform/gui/GUI.hpp"
#include "platform/services/Analytics.hpp"
#include "screens/AdConstants.hpp"
#include "state/GameConstants.hpp"

using namespace platform;
using States = AdConstants::States;

namespace {

class DebugButtons : public DevtoolsFixture {
protected:
    void SetUp() override {
        DevtoolsFixture::SetUp();
        testing = GameObject::create("TestMenu")->addComponent<TESTING>();
        // Lets the new component start, which leaves the ad state at OnGameOver; the screen
        // moments test counts on that.
        engine.step();
    }
    TESTING* testing = nullptr;
};

TEST_F(DebugButtons, EachAdHandlerWritesItsRequestCode) {
    struct Case {
        const char* handler;
        States state;
    };
    // The state cannot be told from the handler's name: EngineAdsRewardedAd expects OnGameOver,
    // not OnRewarded.
    const Case cases[] = {
        {"ironSourceStaticAd", States::OnGameOver},   {"IronSourceRewardedAd", States::OnRewarded},
        {"MoreGames", States::OnMoreGames},           {"FacebookInterstitial", States::OnMainMenu},
        {"FacebookRewardedAd", States::OnMainMenu},   {"CrossPromotionAd", States::OnMainMenu},
        {"EngineAdsVideo", States::OnGameOver},       {"EngineAdsRewardedAd", States::OnGameOver},
        {"ChartboostRewardedAd", States::OnRewarded}, {"ChartboostStatic", States::OnBecomeActive},
        {"OnGameOverState", States::OnGameOver},      {"OnPauseState", States::OnPause},
        {"OnRewardedState", States::OnRewarded},      {"AdmobStatic", States::OnMainMenu},
        {"AdmobVideo", States::OnGameOver},           {"AdmobRewarded", States::OnRewarded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Several neighbouring cases expect the same state, so without this reset a handler that
        // wrote nothing would pass on the value of the one before.
        AdConstants::currentState = States::Default;
        testing->gameObject()->sendMessage(c.handler);
        EXPECT_EQ(AdConstants::currentState, c.state);
    }
    // These handlers leave the ad state alone and log no error.
    for (const char* handler : {"FacebookVideo", "OtherBannerShow", "OtherBannerHide", "AdmobBannerShow",
                                "AdmobBannerHide", "ChartboostVideoAd"}) {
        SCOPED_TRACE(handler);
        LogCapture log;
        AdConstants::currentState = States::Default;
        testing->gameObject()->sendMessage(handler);
        EXPECT_EQ(AdConstants::currentState, States::Default);
        EXPECT_EQ(log.countLevel(LogLevel::Error), 0);
    }
}

TEST_F(DebugButtons, ScreenMomentsAreWrittenOnlyWithTheUiObject) {
    EXPECT_EQ(AdConstants::currentState, States::OnGameOver); // at start
    testing->HalfSummaryState();
    testing->OnMainMenuState();
    EXPECT_EQ(AdConstants::currentState, States::OnGameOver);
    testing->OnPauseState();
    EXPECT_EQ(AdConstants::currentState, States::OnPause);

    // Created only now, so the same two calls are seen without and with a "UI" object.
    // OnPauseState above wrote its state without one.
    GameObject::create("AdsUI")->setTag("UI");
    testing->HalfSummaryState();
    EXPECT_EQ(AdConstants::currentState, States::OnHalfSummaryMenu);
    testing->OnMainMenuState();
    EXPECT_EQ(AdConstants::currentState, States::OnMainMenu);
}

TEST_F(DebugButtons, LevelButtonsReportEachLevelOnceAndMoveOn) {
    // Joins the events' data in order, so one comparison checks their content, number and
    // sequence.
    auto names = [] {
        std::string seen;
        for (const Analytics::Event& e : Analytics::events()) seen += Json::dump(e.data) + " ";
        return seen;
    };
    Analytics::clearEvents();
    // The first press reports level 1 and the second adds nothing; the end button reports level 1
    // ended and moves anal to 2, so the last press reports level 2.
    for (const char* button : {"sendLevelAnalyticsOnStart", "sendLevelAnalyticsOnStart", "sendLevelAnalyticsOnEnd",
                               "sendLevelAnalyticsOnStart"}) {
        testing->gameObject()->sendMessage(button);
    }
    EXPECT_EQ(names(), "{\"LEVEL_STARTED\":1} {\"LEVEL_ENDED\":1} {\"LEVEL_STARTED\":2} ");
    EXPECT_EQ(testing->anal, 2);
    for (const Analytics::Event& e : Analytics::events()) EXPECT_EQ(e.name, "Levels");

    Analytics::clearEvents();
    // A new component counts from level 1 again, but which levels were reported is remembered
    // beyond the component and beyond clearEvents, so its three presses add no event.
    auto* again = GameObject::create("TestMenu2")->addComponent<TESTING>();
    for (const char* button : {"sendLevelAnalyticsOnStart", "sendLevelAnalyticsOnEnd", "sendLevelAnalyticsOnStart"}) {
        again->gameObject()->sendMessage(button);
    }
    EXPECT_TRUE(Analytics::events().empty()) << "levels 1 and 2 were reported before";
}

TEST_F(DebugButtons, SceneButtonsStepByBuildIndexAndStopAtTheEnds) {
    // Three scenes in a row, each building its own TestMenu; the test begins at 41 to have a
    // neighbour on both sides.
    for (int index : {40, 41, 42}) {
        SceneManager::registerScene("DevStep" + std::to_string(index), index,
                                    [] { GameObject::create("TestMenu")->addComponent<TESTING>(); });
    }
    SceneManager::loadScene(41);
    engine.step();
    // Looked up afresh for each press, because a scene change replaces the component and a kept
    // pointer would be left dangling.
    auto current = [] { return GameObject::find("TestMenu")->getComponent<TESTING>(); };
    current()->nextScene();
    engine.step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 42);
    EXPECT_EQ(current()->anal, 1); // a new component of the new scene

    LogCapture log;
    current()->nextScene(); // past the last scene: nothing is loaded
    engine.step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 42);
    EXPECT_TRUE(log.containsPart("couldn't be loaded"));

    current()->backScene();
    // The load has to finish before the next press, which must come from scene 41's component to
    // reach 40.
    engine.step();
    current()->backScene();
    engine.step();
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 40);
    EXPECT_EQ(SceneManager::activeSceneName(), "DevStep40");
}

TEST_F(DebugButtons, WinAndLossEmptyOneSideLifeFromTheScreenCentre) {
    struct Case {
        int width, height;
        Rect win, loss;
    };
    // Win lies 150 right of and 100 below the centre, Loss 30 lower: 1280 x 720 gives 640 + 150 =
    // 790 and 360 + 100 = 460, then 490. At 1281 the half is 640.5, cut to 640, so the place stays
    // the same.
    const Case cases[] = {
        {1280, 720, {790, 460, 50, 20}, {790, 490, 50, 20}},
        {1281, 721, {790, 460, 50, 20}, {790, 490, 50, 20}}, // odd sizes drop the half pixel
        {800, 480, {550, 340, 50, 20}, {550, 370, 50, 20}},
    };
    GameObject::create("Debug")->addComponent<GameControlScript>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::setSize(c.width, c.height);
        // The buttons are placed anew in this step, so lastPass has to be fetched after it.
        engine.step();
        const GuiRecord& pass = GUI::lastPass();
        const GuiElement* win = pass.at(GuiElement::Kind::Button, 0);
        const GuiElement* loss = pass.at(GuiElement::Kind::Button, 1);
        ASSERT_NE(win, nullptr);
        ASSERT_NE(loss, nullptr);
        EXPECT_EQ(win->text, "Win");
        EXPECT_EQ(win->rect, c.win);
        EXPECT_EQ(loss->text, "Loss");
        EXPECT_EQ(loss->rect, c.loss);
    }

    // Two different values above zero show which side a button empties: Win takes the enemy's 60
    // to 0 and leaves the 80, which Loss then empties.
    GameConstants::playerLife = 80.0f;
    GameConstants::enemyLife = 60.0f;
    GUI::press("Win");
    engine.step();
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, 0.0f);
    EXPECT_FLOAT_EQ(GameConstants::playerLife, 80.0f);
    GUI::press("Loss");
    engine.step();
    EXPECT_FLOAT_EQ(GameConstants::playerLife, 0.0f);
}

} // namespace

// The touch panel's swipe-and-tap zones and its own combo lists.
#include "wrestlers/FightFixture.hpp"

#include "platform/services/PlayerPrefs.hpp"
#include "state/ComboData.hpp"

namespace fight_testing {
namespace {

using Lock = playerCombat::myPlayerState;

// Fixture for single touches: a match is running and the wrestlers stand 1.8 apart before each
// test body, so a strike's landing depends only on the gesture under test.
class TouchZones : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
        // A fatal assertion inside a helper returns only from that helper, so setup has to stop
        // here itself.
        if (HasFatalFailure()) return;
        setGap(1.8f);
    }
    // A finger goes down at `from` and up at `to` on one zone.
    void swipe(bool right, platform::Vector2 from, platform::Vector2 to) {
        // The pointer is placed before each zone handler runs, so the press handler sees `from`
        // and the release handler sees `to`.
        platform::UIInput::press(from);
        right ? panel()->rightEndSwipePressed() : panel()->leftEndSwipePressed();
        platform::UIInput::release(to);
        right ? panel()->rightEndSwipeReleased() : panel()->leftEndSwipeReleased();
    }
    // On a timeout the assertion leaves only this helper: the test is marked failed, but the
    // calling loop goes on.
    void waitForIdle() {
        ASSERT_TRUE(runUntil([] { return playerCombat::currentState == Lock::idle; }, 3.0f));
        runFor(0.1f);
    }
};

TEST_F(TouchZones, SwipesAndTapsPickTheirStrikes) {
    struct Case {
        const char* what;
        bool right;
        platform::Vector2 to;
        int type;
    };
    const platform::Vector2 from{300.0f, 700.0f};
    // Expected impact types by movement from (300, 700). A move to (340, 705) is 40 across and 5
    // up, so it counts as sideways; (305, 760) is 5 across and 60 up, so it counts as upwards.
    // Exactly 10 px is not yet a swipe, and 30 by 30 has no dominant axis, so both fall back to
    // the tap, type 0.
    const Case cases[] = {
        {"right, sideways", true, {340.0f, 705.0f}, 5},
        {"right, upwards", true, {305.0f, 760.0f}, 3},
        {"left, sideways", false, {250.0f, 700.0f}, 4},
        {"left, downwards", false, {300.0f, 640.0f}, 2},
        {"right, exactly 10 px: a tap", true, {310.0f, 700.0f}, 0},
        {"right, diagonal: a tap", true, {330.0f, 730.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases leave their impacts in the list, and the count of one below must cover
        // this case alone.
        opponent->impacts.clear();
        swipe(c.right, from, c.to);
        runFor(0.25f); // a single tap strikes 0.2 s later
        ASSERT_EQ(opponent->impacts.size(), 1u);
        EXPECT_EQ(opponent->impacts[0], c.type);
        waitForIdle();
        runFor(1.1f); // no double tap with the next case
        // Puts the wrestlers back at the starting distance in case the last strike moved them.
        setGap(1.8f);
    }
}

TEST_F(TouchZones, RightZoneDoubleTapIsADoublePunchWithoutTheCross) {
    const platform::Vector2 at{300.0f, 700.0f};
    swipe(true, at, at);
    runFor(0.1f);
    // The second tap comes 0.1 s after the first, before the 0.2 s single-tap delay has run out,
    // so it replaces the pending punch. The attack state is checked with no time in between: the
    // release itself starts it.
    swipe(true, at, at);
    EXPECT_EQ(playerCombat::currentState, Lock::attack);
    // By now 0.4 s have passed since the first tap, so a leftover single punch would show up as a
    // second impact.
    runFor(0.3f);
    ASSERT_EQ(opponent->impacts.size(), 1u);
    EXPECT_EQ(opponent->impacts[0], 6);
    EXPECT_EQ(LevelManager::playerTotalHits, 1);
}

class PanelCombos : public FightFixture {};

TEST_F(PanelCombos, SavingListsThatWereNeverReadLeavesTheSlotsAlone) {
    loadMatch();
    ASSERT_FALSE(HasFatalFailure());
    const std::string first = ComboData(2, "SPB", 0).toJson();
    const std::string second = ComboData(1, "NKT", 5).toJson();
    GameConstants::SelectCombo(0, first);
    GameConstants::SelectCombo(1, second);

    // Capturing starts before the save so that its message is recorded.
    platform::LogCapture log;
    panel()->SaveDataToJson();
    EXPECT_EQ(GameConstants::GetCombo(0), first);
    EXPECT_EQ(GameConstants::GetCombo(1), second);
    EXPECT_TRUE(log.containsPart("nothing is written"));

    // Using up a combo on the panel keeps every other one.
    panel()->DecrementCombo(5);
    EXPECT_EQ(GameConstants::GetCombo(0), first);
    EXPECT_EQ(GameConstants::GetCombo(1), "");
    EXPECT_EQ(panel()->SelectedCombos, std::vector<int>{0});
}

} // namespace
} // namespace fight_testing

#include "platform/animation/Animation.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "wrestlers/player/RaycasterScript.hpp"

namespace fight_testing {
namespace {

// The probe sits on a child object while the clip belongs to its parent, so a hit has to start the
// animation further up the hierarchy.
TEST(RaycasterScriptTest, ProbesOnlyWhileAMatchRuns) {
    platform::Log::setEcho(false);
    platform::Engine engine;
    GameConstants::winStatus = GameConstants::WinStatus::KO;
    platform::GameObject* wrestler = platform::GameObject::create("Wrestler");
    auto* legacy = wrestler->addComponent<platform::Animation>();
    legacy->addClip("idle_1", 1.0f, platform::WrapMode::Loop);
    platform::GameObject* rig = platform::GameObject::create("Rig", wrestler->transform());
    rig->addComponent<RaycasterScript>();
    platform::GameObject* rope = platform::GameObject::create("Rope");
    rope->setLayer(12);
    // The box is 0.2 deep and centred at z 0.6, so its near face is at 0.6 - 0.1 = 0.5, the
    // distance expected in the log below.
    rope->transform()->setPosition({0.0f, 0.0f, 0.6f});
    rope->addComponent<platform::BoxCollider>()->setSize({2.0f, 2.0f, 0.2f});

    platform::LogCapture log;
    engine.step();
    EXPECT_TRUE(log.contains("Condition false for raycasting "));
    EXPECT_FALSE(legacy->isPlaying("idle_1"));

    GameConstants::winStatus = GameConstants::WinStatus::NONE;
    platform::GameObject::create("HUD")->setTag("HUD");
    // Drops the messages of the idle step, so the hit must come from the step that follows.
    log.clear();
    engine.step();
    EXPECT_TRUE(log.contains("Did Hit: 0.5"));
    EXPECT_TRUE(log.contains("-----------------------Animation is idle_1"));
    EXPECT_TRUE(legacy->isPlaying("idle_1"));
    // Echo is a process-wide setting and would otherwise stay off for later tests.
    platform::Log::setEcho(true);
}

} // namespace
} // namespace fight_testing

/*
 * Runs real engine frames and compares what the GUI recorded with rectangles, visibility and
 * clicks worked out by hand. The fixture gives each test an engine and a scrolling panel that has
 * already been drawn once. A test queues input with press, setScroll or setSlider, steps the
 * engine so that OnGUI meets it, then reads the panel's fields or GUI::lastPass(). Input given
 * after a step has no effect until the next one. Complaints about misuse are read through a
 * LogCapture made before the call that raises them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/gui/GUI.hpp"
#include "platform/gui/GuiBehaviour.hpp"
#include "platform/gui/GuiSystem.hpp"

using namespace platform;
using Kind = GuiElement::Kind;

namespace {

// A scrolling panel of buttons as the developer harnesses lay it out, with a slider whose
// value is raised to whole numbers and a label.
class Panel : public GuiBehaviour {
public:
    std::vector<std::string> buttons;
    Vector2 begin{20, 30};
    Vector2 size{200, 40};
    int show = 3;
    float offset = 5;
    // Fed to beginScrollView and overwritten with its return value, so the scroll position
    // survives from one pass to the next.
    Vector2 view{0, 0};
    int selection = -1;
    std::vector<int> clicks; // every selection made, in order
    int passes = 0;
    float speed = 0.0f;

    void OnGUI() override {
        ++passes;
        // Cleared first, so a click shows here for the one pass that delivered it; clicks keeps
        // the history.
        selection = -1;
        const Rect panel{begin.x, begin.y, size.x + offset + 20, 50 + (offset + size.y) * static_cast<float>(show)};
        // One row is 40 + 5 = 45 high, so ten buttons need 60 + 450 = 510, while the window for
        // three is 50 + 135 = 185.
        const Rect content{0, 0, size.x + offset, 60 + (offset + size.y) * static_cast<float>(buttons.size())};
        view = GUI::beginScrollView(panel, view, content, false, true);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Placed in content coordinates, from the top of the scrolled area: index 3 starts at
            // 45 × 3 = 135 whatever the scroll position.
            const Rect r{0, (size.y + offset) * static_cast<float>(i), size.x, size.y};
            if (GUI::button(r, buttons[i])) selection = static_cast<int>(i);
        }
        GUI::endScrollView();
        // The rounded value goes back in on the next pass; ceil leaves a whole number alone, so an
        // untouched slider does not creep upwards.
        speed = std::ceil(GUI::horizontalSlider({100, 540, 80, 50}, speed, 0.0f, 5.0f));
        GUI::label({20, 5, 300, 20}, "Speed " + std::to_string(static_cast<int>(speed)));
        // Appended after the loop, so one pass adds at most one entry.
        if (selection >= 0) clicks.push_back(selection);
    }
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        panel = GameObject::create("Harness")->addComponent<Panel>();
        for (int i = 0; i < 10; ++i) panel->buttons.push_back("Move" + std::to_string(i));
        // The first pass: lastPass() already holds the ten buttons when a test body starts, and
        // passes already stands at 1.
        engine.step();
    }
    void TearDown() override { Log::setEcho(true); }
    Engine engine;
    Panel* panel = nullptr;
};

TEST_F(GuiTest, OnePassAFrameAfterLateUpdateWithTheLayoutRecorded) {
    class Order : public GuiBehaviour {
    public:
        std::vector<std::string> calls;
        void LateUpdate() override { calls.push_back("LateUpdate"); }
        void OnGUI() override { calls.push_back("OnGUI"); }
    };
    auto* order = GameObject::create("Order")->addComponent<Order>();
    engine.run(2);
    EXPECT_EQ(order->calls, (std::vector<std::string>{"LateUpdate", "OnGUI", "LateUpdate", "OnGUI"}));
    EXPECT_EQ(panel->passes, 3);

    // With a 200 × 40 button, a gap of 5 and 3 shown, the window is 225 × 185 and the
    // content of 10 labels 205 × 510; the vertical bar shows as asked.
    const GuiRecord& pass = GUI::lastPass();
    const GuiElement* view = pass.at(Kind::ScrollView, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rect, Rect(20, 30, 225, 185));
    EXPECT_EQ(view->viewRect, Rect(0, 0, 205, 510));
    EXPECT_TRUE(view->verticalBar);
    EXPECT_FALSE(view->horizontalBar); // 205 fits in 225 - 15
    EXPECT_EQ(pass.count(Kind::Button), 10);
    const GuiElement* fourth = pass.find(Kind::Button, "Move3");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->rect, Rect(0, 135, 200, 40));
    // The screen position is the content position plus the window's corner, less the scroll: 0 +
    // 20 and 135 + 30 - 0 = 165.
    EXPECT_EQ(fourth->screenRect, Rect(20, 165, 200, 40));
    EXPECT_TRUE(fourth->visible);
    // The window shows the content from 0 to 185: Move4 (180..220) in part, Move5 (225..) not.
    EXPECT_TRUE(pass.find(Kind::Button, "Move4")->visible);
    EXPECT_FALSE(pass.find(Kind::Button, "Move5")->visible);
    EXPECT_FALSE(pass.find(Kind::Button, "Move9")->visible);
    EXPECT_NE(pass.find(Kind::Label, "Speed 0"), nullptr);
}

TEST_F(GuiTest, AButtonPressedByItsCaptionIsClickedExactlyOnce) {
    GUI::press("Move2");
    EXPECT_TRUE(panel->clicks.empty()); // nothing before the next pass
    engine.step();
    EXPECT_EQ(panel->clicks, std::vector<int>{2});
    EXPECT_TRUE(GUI::lastPass().find(Kind::Button, "Move2")->clicked);
    EXPECT_FALSE(GUI::lastPass().find(Kind::Button, "Move1")->clicked);
    // Five more passes without a press must add nothing: a press is used up by the pass that
    // answers it.
    engine.run(5);
    EXPECT_EQ(panel->clicks, std::vector<int>{2});
    EXPECT_EQ(panel->selection, -1);
    // Two presses are both for the next pass, which has one button of that caption: one
    // click, and the other press is left over.
    GUI::press("Move0");
    GUI::press("Move0");
    // Made before the step because the left-over press is reported during that step.
    LogCapture log;
    engine.step();
    EXPECT_EQ(panel->clicks, (std::vector<int>{2, 0}));
    EXPECT_TRUE(log.contains("GUI: no visible button \"Move0\" to press in this pass"));
}

TEST_F(GuiTest, AButtonScrolledOutOfViewCannotBePressedUntilScrolledTo) {
    LogCapture log;
    GUI::press("Move9");
    engine.step();
    EXPECT_TRUE(panel->clicks.empty());
    EXPECT_TRUE(log.contains("GUI: no visible button \"Move9\" to press in this pass"));
    // Scrolled to the end (held within the content: 510 - 185 = 325), then pressed.
    GUI::setScroll(0, {0, 1000});
    engine.step();
    EXPECT_EQ(panel->view, Vector2(0, 325));
    GUI::press("Move9");
    engine.step();
    // A single entry also proves that the earlier, failed press was dropped and not held until
    // Move9 came into view.
    EXPECT_EQ(panel->clicks, std::vector<int>{9});
    // Move9 at 405 in the content shows at 30 + 405 - 325 on the screen.
    EXPECT_EQ(GUI::lastPass().find(Kind::Button, "Move9")->screenRect.y, 110.0f);
    EXPECT_FALSE(GUI::lastPass().find(Kind::Button, "Move0")->visible);
}

TEST_F(GuiTest, TheScrollPositionIsKeptBetweenPasses) {
    GUI::setScroll(0, {0, 90});
    engine.step();
    EXPECT_EQ(panel->view, Vector2(0, 90));
    engine.run(3);
    EXPECT_EQ(panel->view, Vector2(0, 90));
    EXPECT_EQ(GUI::lastPass().at(Kind::ScrollView, 0)->scrollPosition, Vector2(0, 90));
    // Nothing to scroll sideways, and never above the top.
    GUI::setScroll(0, {40, -10});
    engine.step();
    // Sideways the 205 wide content fits in the 210 left beside the bar, so 40 is cut to 0; -10 is
    // raised to 0.
    EXPECT_EQ(panel->view, Vector2(0, 0));
}

TEST_F(GuiTest, ASliderSetByATestIsHeldToItsRange) {
    struct Case {
        float set;
        float stored; // the panel raises the slider's value to the next whole number
    };
    // The value is held to 0..5 before the panel rounds it: 2.3 becomes 3, 4.01 becomes 5, 9 is
    // cut to 5 and -2 raised to 0.
    const Case cases[] = {{2.3f, 3.0f}, {0.0f, 0.0f}, {4.01f, 5.0f}, {9.0f, 5.0f}, {-2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        GUI::setSlider(0, c.set);
        engine.step();
        EXPECT_EQ(panel->speed, c.stored);
        const GuiElement* slider = GUI::lastPass().at(Kind::HorizontalSlider, 0);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minValue, 0.0f);
        EXPECT_EQ(slider->maxValue, 5.0f);
        EXPECT_EQ(slider->rect, Rect(100, 540, 80, 50));
    }
    // Left alone, the slider returns the value it is given.
    engine.step();
    EXPECT_EQ(panel->speed, 0.0f);
    LogCapture log;
    // The panel draws one slider, index 0, so index 3 matches nothing and is reported.
    GUI::setSlider(3, 1.0f);
    engine.step();
    EXPECT_TRUE(log.contains("GUI: no slider 3 to set in this pass"));
}

TEST_F(GuiTest, ScrollBarsShowWhenTheContentDoesNotFit) {
    class Views : public GuiBehaviour {
    public:
        struct Case {
            Rect window, content;
            bool alwaysH, alwaysV;
        };
        std::vector<Case> cases;
        void OnGUI() override {
            for (const Case& c : cases) {
                // The returned position is dropped and {0, 0} passed each time, so the bars depend
                // on sizes and flags alone.
                GUI::beginScrollView(c.window, {0, 0}, c.content, c.alwaysH, c.alwaysV);
                GUI::endScrollView();
            }
        }
    };
    struct Expect {
        bool h, v;
    };
    // A bar takes room from the other direction, so one can bring on the second: in the last row
    // the horizontal bar leaves 85 of the height for content 90 high.
    const std::vector<std::pair<Views::Case, Expect>> table = {
        {{{0, 0, 100, 100}, {0, 0, 80, 80}, false, false}, {false, false}},
        {{{0, 0, 100, 100}, {0, 0, 80, 80}, true, false}, {true, false}},
        {{{0, 0, 100, 100}, {0, 0, 80, 300}, false, false}, {false, true}},
        // The vertical bar takes 15 pixels: content 90 wide no longer fits in 85.
        {{{0, 0, 100, 100}, {0, 0, 90, 300}, false, false}, {true, true}},
        {{{0, 0, 100, 100}, {0, 0, 300, 90}, false, false}, {true, true}},
    };
    // Its own scroll view would otherwise be recorded too and shift the indexes that pair view i
    // with row i.
    panel->setEnabled(false);
    auto* views = GameObject::create("Views")->addComponent<Views>();
    for (const auto& row : table) views->cases.push_back(row.first);
    engine.step();
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const GuiElement* e = GUI::lastPass().at(Kind::ScrollView, static_cast<int>(i));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->horizontalBar, table[i].second.h);
        EXPECT_EQ(e->verticalBar, table[i].second.v);
    }
}

TEST_F(GuiTest, OnlyEnabledBehavioursOnActiveObjectsDrawAndMisuseIsLogged) {
    panel->gameObject()->setActive(false);
    engine.step();
    EXPECT_EQ(GUI::lastPass().count(Kind::Button), 0);
    panel->gameObject()->setActive(true);
    engine.step();
    EXPECT_EQ(GUI::lastPass().count(Kind::Button), 10);

    LogCapture log;
    // Called from the test body, outside a pass, so it must report no click and log the misuse.
    EXPECT_FALSE(GUI::button({0, 0, 10, 10}, "Outside"));
    EXPECT_TRUE(log.contains("GUI.Button can only be called from OnGUI"));

    class Unclosed : public GuiBehaviour {
    public:
        void OnGUI() override {
            GUI::beginScrollView({0, 0, 50, 50}, {0, 0}, {0, 0, 40, 40});
            GUI::endScrollView();
            GUI::endScrollView();
            GUI::beginScrollView({300, 300, 50, 50}, {0, 0}, {0, 0, 40, 40});
        }
    };
    class Later : public GuiBehaviour {
    public:
        void OnGUI() override { GUI::button({5, 5, 60, 20}, "After"); }
    };
    GameObject::create("Unclosed")->addComponent<Unclosed>();
    GameObject::create("Later")->addComponent<Later>();
    engine.step();
    EXPECT_TRUE(log.contains("GUI.EndScrollView: no scroll view is open"));
    EXPECT_TRUE(log.containsPart("left 1 scroll view(s) open"));
    // The next behaviour's controls are laid out outside the view left open.
    const GuiElement* after = GUI::lastPass().find(Kind::Button, "After");
    ASSERT_NE(after, nullptr);
    // Had the open view still applied, its corner would have moved the button to 305, 305.
    EXPECT_EQ(after->screenRect, Rect(5, 5, 60, 20));
    EXPECT_TRUE(after->visible);
}

} // namespace

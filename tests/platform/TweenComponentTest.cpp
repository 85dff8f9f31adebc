/*
 * Runs the tween components and the typewriter on an Engine at 60 frames a second and checks the
 * transforms, sprites and labels they change. Each test sets up a component, lets a known stretch
 * of time pass with the fixture's seconds(), then compares the value with one worked out by hand.
 * A UiProbe on the same object records the finished callbacks, which are bound by method name, so
 * a test can tell how often a tween reported its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TweenAlpha.hpp"
#include "platform/ui/TweenColor.hpp"
#include "platform/ui/TweenPosition.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "platform/ui/TweenScale.hpp"
#include "platform/ui/TypewriterEffect.hpp"

using namespace platform;
using testing_support::UiProbe;

namespace {

class TweenComponents : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
    // Rounds to the nearest frame, as a product that lands just under a whole number would lose a
    // frame if it were cut. 0.35 s gives 21 frames.
    void seconds(float s) { engine.run(static_cast<int>(std::lround(s * 60.0f))); }
    Engine engine;
};

TEST_F(TweenComponents, OnceRunsToTheEndThenSwitchesOffAndReportsFinished) {
    auto tmpl = makeTemplate("roundUpLabel", [](GameObject& root) {
        auto* t = root.addComponent<TweenScale>();
        t->from = vec3::zero;
        t->to = Vector3(4.0f);
        t->duration = 0.5f;
        t->delay = 0.25f;
        root.addComponent<UiProbe>();
    });
    GameObject* go = instantiate(tmpl);
    auto* tween = go->getComponent<TweenScale>();
    tween->onFinished.add(go, "okButtonClicked");
    seconds(0.2f);
    // The start value of 0 is not applied during the delay, so the object keeps its own scale of
    // 1.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f); // still waiting: untouched
    seconds(0.3f);
    // 0.5 s have passed, of which 0.25 s were delay. That leaves half of the 0.5 s duration, and
    // half of 4 is 2.
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 1e-4f); // halfway, linear
    seconds(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 4.0f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(go->getComponent<UiProbe>()->calls, (std::vector<std::string>{"okButtonClicked"}));

    // Back again: played after it switched itself off, it waits its delay once more.
    tween->playReverse();
    EXPECT_TRUE(tween->enabled());
    seconds(0.25f + 0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
    EXPECT_EQ(go->getComponent<UiProbe>()->calls.size(), 2u);
}

struct StyleCase {
    TweenStyle style;
    const char* name;
    float at[4]; // x at 0.25, 0.75, 1.25, 1.75 s of a 1 s move from 0 to 100
};

class TweenStyles : public TweenComponents, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TweenStyles, LoopAndPingPongNeverFinish) {
    const StyleCase& c = GetParam();
    GameObject* go = GameObject::create("playerHeart");
    auto* t = go->addComponent<TweenPosition>();
    // Start and duration stay at their defaults; the expected figures rest on these being 0 and 1
    // s.
    t->to = {100, 0, 0};
    t->style = c.style;
    auto* probe = go->addComponent<UiProbe>();
    t->onFinished.add(probe, "okButtonClicked");
    float now = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // The samples lie at 0.25, 0.75, 1.25 and 1.75 s, two in each pass, away from the turning
        // points where a frame more or less could change the result.
        const float next = 0.25f + 0.5f * static_cast<float>(i);
        seconds(next - now);
        now = next;
        EXPECT_NEAR(go->transform()->localPosition().x, c.at[i], 0.2f) << c.name << " at " << now;
    }
    const bool once = c.style == TweenStyle::Once;
    EXPECT_EQ(t->enabled(), !once) << c.name;
    EXPECT_EQ(probe->calls.size(), once ? 1u : 0u) << c.name;
}

// After 1 s Loop starts over, so 1.25 s reads like 0.25 s and gives 25. PingPong runs back
// instead, so 1.25 s gives 75 and 1.75 s gives 25. Once stays at 100.
INSTANTIATE_TEST_SUITE_P(Cases, TweenStyles,
                         ::testing::Values(StyleCase{TweenStyle::Once, "once", {25, 75, 100, 100}},
                                           StyleCase{TweenStyle::Loop, "loop", {25, 75, 25, 75}},
                                           StyleCase{TweenStyle::PingPong, "pingpong", {25, 75, 75, 25}}));

TEST_F(TweenComponents, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    GameObject* a = GameObject::create("energyWidget");
    // The tween is added before the Sprite it fades, so it cannot rely on finding its target at
    // the moment it is added.
    auto* unscaled = a->addComponent<TweenAlpha>();
    a->addComponent<Sprite>();
    unscaled->from = 0.0f;
    unscaled->to = 1.0f;
    unscaled->ignoreTimeScale = true;
    GameObject* b = GameObject::create("heart");
    auto* scaled = b->addComponent<TweenColor>();
    auto* sprite = b->addComponent<Sprite>();
    scaled->from = Color::white();
    scaled->to = Color::red();
    // Frames go on at scale 0 while game time stands still, so a tween that ignores the scale must
    // take its time from elsewhere.
    engine.setTimeScale(0.0f);
    seconds(0.5f);
    EXPECT_NEAR(a->getComponent<Sprite>()->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(sprite->color(), Color::white());
    seconds(0.5f);
    EXPECT_FLOAT_EQ(a->getComponent<Sprite>()->alpha(), 1.0f);
    EXPECT_FALSE(unscaled->enabled());
    EXPECT_TRUE(scaled->enabled());
    engine.setTimeScale(1.0f);
    seconds(1.0f);
    EXPECT_EQ(sprite->color(), Color::red());
}

TEST_F(TweenComponents, SwitchedOffTweensHoldAndResetShowsTheStart) {
    GameObject* go = GameObject::create("settingButon");
    auto* spin = go->addComponent<TweenRotation>();
    spin->from = {0, 0, 0};
    spin->to = {0, 0, -360};
    spin->duration = 2.0f;
    spin->style = TweenStyle::Loop;
    seconds(0.5f);
    // A quarter of the 2 s turn is -90 degrees, which reads back as 270.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 270.0f, 0.05f);
    spin->setEnabled(false); // the header's disabled settings button
    // If this second counted, the turn would stand at 1.5 s, or -270 degrees, and read 90.
    seconds(1.0f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 270.0f, 0.05f);
    spin->setEnabled(true); // goes on where it stood
    seconds(0.5f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 180.0f, 0.05f);
    spin->resetToBeginning();
    // No frame runs between the reset and this check, so the reset itself must write the start
    // pose.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(spin->tweenFactor(), 0.0f);
}

TEST_F(TweenComponents, RotationSweepsAngleByAngleWithNoShortCut) {
    // The entrance's focus turn: yaw 90 to -110 goes through 0, not the short way round.
    GameObject* go = GameObject::create("focus");
    auto* t = go->addComponent<TweenRotation>();
    t->from = {0, 90, 0};
    t->to = {0, -110, 0};
    t->duration = 1.0f;
    seconds(0.45f);
    // 90 - 0.45 * 200 = 0. The short way to the same facing is 160 degrees upwards and would read
    // 162 here.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 0.0f, 0.05f);
    seconds(0.55f);
    // The end angle of -110 reads back as 250.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 250.0f, 0.05f);
}

// A screen that starts a tween from its own Update, as game code does.
class PopOnFirstFrame : public Behaviour {
public:
    void Update() override {
        // Without this guard each frame would start another tween on the same object.
        if (done) return;
        done = true;
        Tween::scaleTo(gameObject(), {{"x", 2}, {"time", 0.1}, {"easetype", "linear"}});
    }
    bool done = false;
};

TEST_F(TweenComponents, ATweenMadeDuringAFrameCountsFromThatMoment) {
    GameObject* go = GameObject::create("Caption");
    go->addComponent<PopOnFirstFrame>();
    engine.step(); // Start, then Update makes the tween; the frame it was made in counts no time
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    engine.run(3);
    // 0.1 s is 6 frames, so 3 of them are halfway from 1 to 2. Counting the frame the tween was
    // made in would give about 1.67.
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-4f);
    engine.run(3);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
}

TEST_F(TweenComponents, TypewriterTypesOnRealTimeAndRestartsOnANewText) {
    GameObject* go = GameObject::create("descriptionLabel");
    auto* label = go->addComponent<Label>();
    label->setText("NO MERCY");
    auto* typing = go->addComponent<TypewriterEffect>();
    typing->charsPerSecond = 10.0f;
    auto* probe = go->addComponent<UiProbe>();
    typing->onFinished.add(probe, "okButtonClicked");
    // Adding the effect blanks the label at once, before a frame has run, so the full text does
    // not flash up first.
    EXPECT_EQ(label->text(), "");
    engine.setTimeScale(0.1f); // the versus splash's slow motion
    seconds(0.35f);
    // 0.35 s at 10 characters a second is 3.5, and only whole characters show. On slowed time it
    // would be 0.35 of a character, so nothing.
    EXPECT_EQ(label->text(), "NO ");
    seconds(0.5f);
    // 0.85 s in all is enough for 8.5 characters, and the text has 8.
    EXPECT_EQ(label->text(), "NO MERCY");
    EXPECT_FALSE(typing->isActive());
    EXPECT_EQ(probe->calls.size(), 1u);

    // A new text starts the typing again from nothing: 0.25 s gives 2 characters. Ñ takes two
    // bytes in UTF-8, so counting bytes would show that letter alone.
    label->setText("Ñandú"); // characters, not bytes
    seconds(0.25f);
    EXPECT_EQ(label->text(), "Ña");
    // Shows the rest at once and still reports the end, which makes the second call.
    typing->finish();
    EXPECT_EQ(label->text(), "Ñandú");
    EXPECT_EQ(probe->calls.size(), 2u);
}

} // namespace

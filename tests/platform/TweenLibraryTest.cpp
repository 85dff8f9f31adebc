/*
 * Runs tweens on real objects under an Engine stepped in fixed frames, then compares transforms,
 * widget alphas and recorded callbacks with values worked out by hand. Linear easing is used where
 * a midpoint should be easy to compute; elsewhere the expected value comes from evaluateEase.
 * Completion calls land in a UiProbe and warnings in a LogCapture, so both can be checked as plain
 * lists. The last test needs no engine and checks the easing functions alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "UiProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Ease.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"

using namespace platform;
using testing_support::UiProbe;

namespace {

// googletest builds a new fixture object for each test, so each one starts with an Engine of its
// own and its frame count begins afresh.
class TweenLibrary : public ::testing::Test {
protected:
    // The echo switch belongs to Log and not to the fixture, so TearDown has to turn it on again
    // or later tests in the same program would stay silent.
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
    // Steps whole frames for the given seconds at 1/60 s.
    void seconds(float s) { engine.run(static_cast<int>(std::lround(s * 60.0f))); }
    Engine engine;
};

// Compares axis by axis, so a failure names the component that is off. The failure is reported at
// a line of this helper; to find the caller, look at the test name and the values.
void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TweenLibrary, DialogPopsInOverSixTenthsOfASecondWhileTheGameIsPaused) {
    GameObject* dialog = GameObject::create("AlertDialog");
    GameObject* body = GameObject::create("alertBoxBody", dialog->transform());
    body->transform()->setLocalScale({0.8f, 0.8f, 1.0f}); // its template size
    // One frame passes before the pause. It moves the scaled clock to 1/60 s, the value the last
    // check expects to find unchanged.
    engine.step();
    engine.setTimeScale(0.0f);

    // scaleFrom takes the present scale as the end and puts the object at the given scale within
    // the call, so no frame may show the box at full size first.
    Tween::scaleFrom(body, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"easetype", "easeOutBounce"},
                            {"ignoretimescale", true}});
    expectNear(body->transform()->localScale(), vec3::zero); // at once

    // Halfway the bounce curve is already far along, and it follows that curve.
    seconds(0.3f);
    const float half = evaluateEase(Ease::EaseOutBounce, 0.5f);
    // Each axis runs from 0 to its own end, so z, which ends at 1, equals the curve value itself.
    // With 0.765625 at the midpoint, x and y are 0.8 * 0.765625 = 0.6125.
    expectNear(body->transform()->localScale(), {0.8f * half, 0.8f * half, half});
    seconds(0.3f);
    expectNear(body->transform()->localScale(), {0.8f, 0.8f, 1.0f});
    // A finished tween leaves the count without any call to stop.
    EXPECT_EQ(Tween::count(body), 0);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f / 60.0f); // scaled time did not move meanwhile
}

TEST_F(TweenLibrary, ScaledTweensStandStillAtTimeScaleZero) {
    GameObject* go = GameObject::create("Caption");
    // The single "scale" key takes a whole vector. From the default scale 1 to 2 in 1 s, the
    // linear curve gives 1.5 after half a second.
    Tween::scaleTo(go, {{"scale", Vector3(2.0f)}, {"time", 1}, {"easetype", "linear"}});
    // The delay ends just as the first half second does, so the move is about to start when the
    // clock is stopped.
    Tween::moveTo(go, {{"x", 100}, {"time", 1}, {"easetype", "linear"}, {"delay", 0.5}});
    seconds(0.5f);
    expectNear(go->transform()->localScale(), Vector3(1.5f));
    // With the scale at 0 neither running time nor delay may advance: three seconds of frames
    // leave both tweens as they were.
    engine.setTimeScale(0.0f);
    seconds(3.0f);
    expectNear(go->transform()->localScale(), Vector3(1.5f));
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 1e-3f); // its delay is just over
    // At half speed one second of frames is worth 0.5 s of game time. The scale tween uses up its
    // remaining half and the move reaches 50; another such second takes the move to 100.
    engine.setTimeScale(0.5f);
    seconds(1.0f); // half a second of game time
    expectNear(go->transform()->localScale(), Vector3(2.0f));
    EXPECT_NEAR(go->transform()->position().x, 50.0f, 1e-2f);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 100.0f);
}

TEST_F(TweenLibrary, KeysMatchWithoutRegardToCase) {
    // The menu model's turn: "y" 380, "Time" 4 is 380 degrees in 4 s.
    GameObject* model = GameObject::create("Player_Menu");
    // The target is used as an unwrapped angle: 380 degrees in 4 s is 95 per second, so 190 after
    // 2 s and 285 after 3 s. Taking the shortest way round would turn the model by 20 degrees
    // only.
    TweenOptions options{{"y", 380}, {"Time", 4}, {"EaseType", "linear"}};
    EXPECT_TRUE(options.has("time"));
    options.set("TIME", 4.0f); // the same key again: replaced, not added
    EXPECT_EQ(options.entries().size(), 3u);
    // The capture starts before the tween does, so the empty list checked at the end shows that
    // keys in mixed case raise no warning.
    LogCapture cap;
    Tween::rotateTo(model, options);
    seconds(2.0f);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 190.0f, 0.05f);
    seconds(1.0f);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 285.0f, 0.05f);
    seconds(1.0f);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 20.0f, 0.05f); // a full turn and 20 degrees
    EXPECT_EQ(Tween::count(model), 0);
    EXPECT_EQ(cap.lines().size(), 0u);
}

struct LoopCase {
    // Handed to the tween as written. The two spellings of pingpong in the cases check that the
    // value, like the keys, is matched without regard to case.
    const char* looptype;
    // x at 0.25, 0.75, 1.25, 1.75, 2.25 s of a 1 s linear move from 0 to 100
    float at[5];
};

// Joins the tween fixture with a parameter, so the test body below runs once for each LoopCase
// with its own engine.
class TweenLoops : public TweenLibrary, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, RepeatOrSwingAndCallBackAtTheEndOfEachCycle) {
    const LoopCase& c = GetParam();
    GameObject* flag = GameObject::create("Highlight");
    auto* probe = flag->addComponent<UiProbe>();
    Tween::moveTo(flag, {{"x", 100}, {"time", 1}, {"easetype", "linear"}, {"looptype", c.looptype},
                         {"oncomplete", "okButtonClicked"}});
    float t = 0.0f;
    for (int i = 0; i < 5; ++i) {
        // Samples lie a quarter second away from the cycle ends, where a one-frame difference
        // would decide between the end of one cycle and the start of the next.
        const float next = 0.25f + 0.5f * static_cast<float>(i);
        seconds(next - t);
        t = next;
        // At 100 units per second one frame is about 1.67 units, so a tolerance of 0.2 still
        // catches a tween that runs a single frame early or late.
        EXPECT_NEAR(flag->transform()->position().x, c.at[i], 0.2f) << c.looptype << " at " << t << " s";
    }
    // By 2.25 s a looping tween has passed its ends at 1 s and 2 s, hence two calls. For pingpong
    // each swing counts as a cycle, not each trip there and back.
    EXPECT_EQ(probe->calls.size(), std::strcmp(c.looptype, "none") == 0 ? 1u : 2u);
    // A looping tween never finishes by itself, so it stays in the count; the plain one is gone
    // after its single run.
    EXPECT_EQ(Tween::count(flag), std::strcmp(c.looptype, "none") == 0 ? 0 : 1);
}

// For pingpong, 1.25 s is a quarter into the way back, so x is 75, and 2.25 s is a quarter into
// the third swing, so x is 25 again.
INSTANTIATE_TEST_SUITE_P(Cases, TweenLoops,
                         ::testing::Values(LoopCase{"none", {25, 75, 100, 100, 100}},
                                           LoopCase{"loop", {25, 75, 25, 75, 25}},
                                           LoopCase{"pingpong", {25, 75, 75, 25, 25}},
                                           LoopCase{"PingPong", {25, 75, 75, 25, 25}}));

TEST_F(TweenLibrary, CompletionIsCalledByNameOnTheTargetWithItsParams) {
    GameObject* panel = GameObject::create("slidingBackground");
    GameObject* screen = GameObject::create("MoreGamesPanel");
    auto* onPanel = panel->addComponent<UiProbe>();
    auto* onScreen = screen->addComponent<UiProbe>();
    // "oncompletetarget" sends the call to another object. Both objects carry a probe, so a call
    // that went to the wrong one would show up.
    Tween::moveTo(panel, {{"position", Vector3(28.18f, 0.0f, 0.0f)}, {"islocal", true}, {"time", 0.7},
                          {"easetype", "easeOutBounce"}, {"ignoretimescale", true}, {"oncomplete", "Say"},
                          {"oncompletetarget", screen}, {"oncompleteparams", "displayOtherButtons"}});
    // Without a target the tweened object gets it; an int parameter reaches an int method.
    Tween::scaleTo(panel, {{"x", 2}, {"time", 0.2}, {"oncomplete", "Count"}, {"oncompleteparams", 3}});
    // After half a second the 0.2 s scale tween has ended but the 0.7 s move has not, so just one
    // of the two completions may have arrived.
    seconds(0.5f);
    EXPECT_EQ(onPanel->calls, (std::vector<std::string>{"Count 3"}));
    EXPECT_TRUE(onScreen->calls.empty());
    seconds(0.2f);
    EXPECT_EQ(onScreen->calls, (std::vector<std::string>{"Say displayOtherButtons"}));
    expectNear(panel->transform()->localPosition(), {28.18f, 0.0f, 0.0f});

    // A zero time jumps there at the next tween step and still calls back.
    Tween::moveTo(panel, {{"x", -334.9}, {"islocal", true}, {"time", 0}, {"oncomplete", "okButtonClicked"}});
    // A single frame has to do both things: place the panel and deliver the callback.
    engine.step();
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, -334.9f);
    EXPECT_EQ(onPanel->calls.back(), "okButtonClicked");
}

TEST_F(TweenLibrary, TweensOfDifferentKindsRunTogetherAndANewOneReplacesItsKind) {
    GameObject* label = GameObject::create("coinsLabel");
    // The header's coin pop: scale from 0, and a scale to 1 after a second.
    auto pop = [&] {
        // This jumps to 0 within the call, while the scaleTo below waits out its delay. The two
        // count as different kinds, so the second does not replace the first.
        Tween::scaleFrom(label, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.6}, {"easetype", "easeOutBounce"},
                                 {"ignoretimescale", true}});
        Tween::scaleTo(label, {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.6}, {"easetype", "easeOutBounce"},
                               {"ignoretimescale", true}, {"delay", 1}});
    };
    pop();
    Tween::moveTo(label, {{"y", 50}, {"time", 0.6}, {"easetype", "linear"}});
    Tween::rotateBy(label, {{"z", 90}, {"time", 0.6}, {"easetype", "linear"}});
    // The scaleTo that is still waiting for its delay is counted too: two scale tweens, one move
    // and one rotation.
    EXPECT_EQ(Tween::count(label), 4);
    // Half of 0.6 s, so the linear tweens are halfway: 25 of 50 units and 45 of 90 degrees.
    seconds(0.3f);
    EXPECT_NEAR(label->transform()->position().y, 25.0f, 1e-3f);
    EXPECT_NEAR(label->transform()->eulerAngles().z, 45.0f, 1e-2f);
    EXPECT_GT(label->transform()->localScale().x, 0.0f);
    seconds(0.2f);
    pop(); // again within the second: the pop starts over from 0
    // No frame runs between the second pop and this check, so the restart has to show at once.
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.0f);
    seconds(3.0f);
    // The second pop begins while the first is still growing. Whatever size its scaleFrom ends at,
    // the delayed scaleTo brings the label to 1.
    expectNear(label->transform()->localScale(), vec3::one);
    // The move had 0.1 s left when the pop was repeated; reaching 50 shows that replacing scale
    // tweens leaves a move tween running.
    expectNear(label->transform()->position(), {0.0f, 50.0f, 0.0f});
    EXPECT_EQ(Tween::count(label), 0);
}

TEST_F(TweenLibrary, FromAndBySemantics) {
    GameObject* go = GameObject::create("Stand");
    go->transform()->setPosition({10, 0, 5});
    go->transform()->setLocalScale({2, 2, 2});
    // The versus stand: put at an offset, moved back on x and z only.
    Tween::moveFrom(go, {{"x", 12}, {"z", 1}, {"time", 0.175}, {"easetype", "easeInOutSine"}});
    // Axes without a key keep their value: y stays 0 while x and z jump to the start of the move.
    expectNear(go->transform()->position(), {12, 0, 1});
    // scaleBy multiplies: x goes from 2 to 2 * 1.5 = 3, and the axes left out stay at 2.
    Tween::scaleBy(go, {{"x", 1.5}, {"time", 0.1}});
    Tween::rotateFrom(go, {{"rotation", Vector3(0, 90, 0)}, {"time", 0.1}, {"islocal", true}});
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    seconds(0.5f);
    expectNear(go->transform()->position(), {10, 0, 5});
    expectNear(go->transform()->localScale(), {3, 2, 2});
    // The end angle may read as 0 or as 360, which are the same turn; fmod folds 360 back to 0.
    EXPECT_NEAR(std::fmod(go->transform()->localEulerAngles().y, 360.0f), 0.0f, 1e-2f);
}

TEST_F(TweenLibrary, FadesMoveTheAlphaOfTheWidgetsBelow) {
    GameObject* overlay = GameObject::create("bloodOverlay");
    auto* top = overlay->addComponent<Sprite>();
    auto* child = GameObject::create("Drops", overlay->transform())->addComponent<Sprite>();
    // The child gets an alpha unlike its parent's, to show that a fade works with the own value of
    // each widget.
    child->setAlpha(0.5f);
    Tween::fadeFrom(overlay, {{"alpha", 0}, {"time", 1}, {"easetype", "linear"}});
    EXPECT_FLOAT_EQ(top->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(child->alpha(), 0.0f);
    seconds(0.5f);
    EXPECT_NEAR(top->alpha(), 0.5f, 1e-3f);
    // The child heads for its own 0.5, so halfway it stands at 0.25 while the parent stands at
    // 0.5.
    EXPECT_NEAR(child->alpha(), 0.25f, 1e-3f);
    seconds(0.5f);
    EXPECT_NEAR(child->alpha(), 0.5f, 1e-3f); // back to its own alpha
    // "amount" is accepted in place of "alpha". With the children left out, the child's alpha()
    // stays 0.5 under a parent at 0, so it reports the widget's own alpha and not a product.
    Tween::fadeTo(overlay, {{"amount", 0}, {"time", 0.5}, {"includechildren", false}});
    seconds(1.0f);
    EXPECT_FLOAT_EQ(top->alpha(), 0.0f);
    EXPECT_NEAR(child->alpha(), 0.5f, 1e-3f);
}

TEST_F(TweenLibrary, BadOptionsAreLoggedAndDefaultsUsed) {
    GameObject* go = GameObject::create("Logo");
    LogCapture cap;
    // Five options are wrong here: a misspelt key, an unknown ease, an unknown loop type, text for
    // a number and an int for a bool. Each gives one warning, and the valid x is still used.
    Tween::scaleTo(go, {{"x", 3}, {"tiem", 0.5}, {"easetype", "easeOutBouncy"}, {"looptype", "forever"},
                        {"delay", "soon"}, {"ignoretimescale", 1}});
    EXPECT_TRUE(cap.contains("Tween: unknown option \"tiem\" ignored"));
    EXPECT_TRUE(cap.contains("Tween: unknown ease \"easeOutBouncy\"; easeOutExpo is used"));
    EXPECT_TRUE(cap.contains("Tween: unknown loop type \"forever\"; none is used"));
    EXPECT_TRUE(cap.contains("Tween: option \"delay\" needs a number; its default is used"));
    EXPECT_TRUE(cap.contains("Tween: option \"ignoretimescale\" needs true or false; its default is used"));
    EXPECT_EQ(cap.countLevel(LogLevel::Warning), 5);
    // The defaults: 1 s, no delay, scaled time, easeOutExpo.
    seconds(0.5f);
    // Scale x runs from 1 to 3. easeOutExpo gives 0.96875 at the midpoint, so 1 + 2 * 0.96875 =
    // 2.9375 is expected.
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f + 2.0f * evaluateEase(Ease::EaseOutExpo, 0.5f), 1e-3f);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
    // Nothing to tween.
    Tween::moveTo(nullptr, {{"x", 1}});
    // A null target is reported as an error and not as a warning, and the call returns normally.
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 1);
}

TEST_F(TweenLibrary, StopLeavesTheObjectWhereItIsAndTweensEndWithTheirObject) {
    GameObject* a = GameObject::create("A");
    auto* probe = a->addComponent<UiProbe>();
    Tween::moveTo(a, {{"x", 100}, {"time", 1}, {"easetype", "linear"}, {"oncomplete", "okButtonClicked"}});
    Tween::scaleTo(a, {{"x", 5}, {"time", 1}, {"delay", 2}});
    seconds(0.5f);
    // Stops both the running move and the scale tween that is still waiting for its delay.
    Tween::stop(a);
    EXPECT_EQ(Tween::count(a), 0);
    // Long enough for the delayed scale tween to have run to its end at 3 s, had it survived the
    // stop.
    seconds(3.0f);
    EXPECT_NEAR(a->transform()->position().x, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(probe->calls.empty());

    // Paused while inactive; gone with its object.
    Tween::moveTo(a, {{"x", 0}, {"time", 1}, {"easetype", "linear"}});
    a->setActive(false);
    // Twice the length of the tween, so one that kept running on an inactive object would be
    // finished by now.
    seconds(2.0f);
    a->setActive(true);
    seconds(0.5f);
    // The move starts at 50, where the stop left it, so half of its second brings x to 25.
    EXPECT_NEAR(a->transform()->position().x, 25.0f, 0.5f);
    destroy(a);
    engine.run(2);
    EXPECT_EQ(Tween::count(a), 0);
}

TEST(Ease, EveryCurveByNameStartsAtZeroAndEnds) {
    const char* names[] = {"linear",        "spring",         "easeInQuad",      "easeOutQuad",   "easeInOutQuad",
                           "easeInCubic",   "easeOutCubic",   "easeInOutCubic",  "easeInQuart",   "easeOutQuart",
                           "easeInOutQuart", "easeInQuint",   "easeOutQuint",    "easeInOutQuint", "easeInSine",
                           "easeOutSine",   "easeInOutSine",  "easeInExpo",      "easeOutExpo",   "easeInOutExpo",
                           "easeInCirc",    "easeOutCirc",    "easeInOutCirc",   "easeInBounce",  "easeOutBounce",
                           "easeInOutBounce", "easeInBack",   "easeOutBack",     "easeInOutBack", "easeInElastic",
                           "easeOutElastic", "easeInOutElastic", "punch"};
    for (const char* name : names) {
        auto ease = easeFromName(name);
        // An ASSERT, since the lines below dereference the result and an unknown name gives an
        // empty one.
        ASSERT_TRUE(ease) << name;
        EXPECT_EQ(easeName(*ease), name);
        EXPECT_NEAR(evaluateEase(*ease, 0.0f), 0.0f, 1e-5f) << name;
        // "punch" swings out and returns to its start, so it ends at 0 where the other curves end
        // at 1.
        EXPECT_NEAR(evaluateEase(*ease, 1.0f), std::strcmp(name, "punch") == 0 ? 0.0f : 1.0f, 1e-5f) << name;
        // Looks for points inside the range where a formula breaks down, such as the root of a
        // negative number, which the two end points would not reveal.
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) EXPECT_TRUE(std::isfinite(evaluateEase(*ease, t))) << name;
    }
    EXPECT_EQ(easeFromName("EASEOUTBOUNCE"), Ease::EaseOutBounce);
    // An unknown name gives an empty result here; falling back to easeOutExpo is done by the tween
    // call that reads the option.
    EXPECT_FALSE(easeFromName("bouncy"));
    // A few known points of the usual curves.
    EXPECT_NEAR(evaluateEase(Ease::EaseInQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::EaseOutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::EaseInOutSine, 0.5f), 0.5f, 1e-6f);
    // The usual bounce formula in its second arc: 7.5625 * (0.5 - 6/11)^2 + 0.75 = 0.015625 +
    // 0.75.
    EXPECT_NEAR(evaluateEase(Ease::EaseOutBounce, 0.5f), 0.765625f, 1e-5f);
    EXPECT_NEAR(evaluateEase(Ease::EaseOutExpo, 0.5f), 1.0f - std::pow(2.0f, -5.0f), 1e-5f);
    EXPECT_GT(evaluateEase(Ease::EaseOutBack, 0.7f), 1.0f); // overshoots
    EXPECT_EQ(evaluateEase(Ease::Linear, 2.0f), 1.0f);       // clamped
}

} // namespace

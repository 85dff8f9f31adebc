/*
 * Feeds scripted keys, buttons and axes to the devtools animation components and checks what
 * reaches the Animator and the model's position. Tests build a model with the "DevDriver"
 * controller, add one component to it, step the engine and read back bools, floats or movement. A
 * step has to lie between a change of input and its check, as the components act while the engine
 * steps. Buttons and axes are set through static calls, so the fixture defines them anew for each
 * test and the tests let go of keys they go on past.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DevtoolsFixture.hpp"
#include "devtools/PlayerActionsListener.hpp"
#include "devtools/PlayerControlScript.hpp"
#include "devtools/PlayerControlScript1.hpp"
#include "devtools/StartAnimator.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Transform.hpp"
#include "platform/gui/GUI.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"

using namespace platform;

namespace {

class AnimationDrivers : public DevtoolsFixture {
protected:
    void SetUp() override {
        DevtoolsFixture::SetUp();
        // The action buttons the drivers read, as the test scene's input settings define them.
        Input::defineButton("Fire1", {KeyCode::Mouse0});
        Input::defineButton("Fire2", {KeyCode::Mouse1});
        Input::defineButton("Block", {KeyCode::B});
        Input::defineButton("GetHit", {KeyCode::G});
        Input::defineButton("Die", {KeyCode::K});
        Input::defineButton("Submission", {KeyCode::N});
        Input::defineButton("R", {KeyCode::R});
        Input::defineButton("C", {KeyCode::C});
        Input::defineButton("V", {KeyCode::V});
        // walkOneSecond leaves the axes at its last values, so they are zeroed here for each test
        // to begin standing still.
        CrossPlatformInputManager::setAxis("Horizontal", 0.0f);
        CrossPlatformInputManager::setAxis("Vertical", 0.0f);
    }

    // The load is checked with EXPECT because ASSERT needs a function returning void: a failed
    // load is reported and the caller still gets its model.
    GameObject* makeModel(const std::string& name = "Model") {
        GameObject* model = GameObject::create(name);
        Animator* animator = model->addComponent<Animator>();
        EXPECT_TRUE(animator->loadController("DevDriver"));
        return model;
    }
};

// Walks the model for one second of frames after the first one and returns its movement
// in its own axes.
Vector3 walkOneSecond(Engine& engine, GameObject* model, float horizontal, float vertical) {
    CrossPlatformInputManager::setAxis("Horizontal", horizontal);
    CrossPlatformInputManager::setAxis("Vertical", vertical);
    engine.step(); // the first physics step sets the parameters
    // Measured from after the first step, so the frame that only sets the parameters does not
    // count towards the 60.
    const Vector3 from = model->transform()->position();
    engine.run(60);
    // The displacement is turned from world axes into the model's, so a forward walk reads as z
    // whichever way the model faces.
    return model->transform()->inverseTransformDirection(model->transform()->position() - from);
}

TEST_F(AnimationDrivers, AxesWalkTheModelInItsOwnAxesInsteadOfTheClipsRootMotion) {
    struct Case {
        float horizontal, vertical;
        Vector3 perSecond;
    };
    // Sideways figures are the axis times meshMoveSpeed, which is 3 with vertical above zero and 2
    // otherwise: 0.5 * 3 = 1.5 in the third case, -1 * 2 = -2 in the fourth.
    const Case cases[] = {
        {0.0f, 1.0f, {0, 0, 3}},     // forward at 3
        {0.0f, -1.0f, {0, 0, -2}},   // backward at 2
        {0.5f, 1.0f, {1.5f, 0, 0}},  // a sideways value wins over forward
        {-1.0f, 0.0f, {-2.0f, 0, 0}},
        {0.0f, 0.0f, {0, 0, 0}},     // the idle clip's own root motion is not applied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.horizontal) + ", " + std::to_string(c.vertical));
        GameObject* model = makeModel();
        // A quarter turn sets the model's axes apart from the world's; without it, a driver moving
        // along world axes would pass as well.
        model->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
        auto* driver = model->addComponent<PlayerControlScript1>();
        const Vector3 moved = walkOneSecond(engine, model, c.horizontal, c.vertical);
        // At 3 a second one frame covers 3 / 60 = 0.05, so 0.06 allows for one frame's movement
        // more or less.
        EXPECT_NEAR(moved.x, c.perSecond.x, 0.06f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
        EXPECT_NEAR(moved.z, c.perSecond.z, 0.06f);
        EXPECT_NEAR(model->transform()->eulerAngles().y, 90.0f, 1e-3f); // never turned
        EXPECT_FLOAT_EQ(driver->anim->speed(), 1.5f);
        EXPECT_FLOAT_EQ(driver->meshMoveSpeed, c.vertical > 0.0f ? 3.0f : 2.0f);
        EXPECT_EQ(driver->currentBaseState.name(), "idle");
        EXPECT_EQ(driver->layer2CurrentState.name(), "upperIdle");
        EXPECT_FLOAT_EQ(driver->anim->getLayerWeight(1), 1.0f);
        destroy(model);
        // Gives the destroyed model a frame to go before the next case adds another of the same
        // name.
        engine.step();
    }
}

// Presses the buttons one after the other on a single model, so a bool left raised by one would
// show up under the next.
TEST_F(AnimationDrivers, EachActionButtonRaisesItsBoolOnlyWhenItGoesDown) {
    GameObject* model = makeModel();
    auto* driver = model->addComponent<PlayerControlScript1>();
    engine.step();
    const std::pair<const char*, const char*> actions[] = {
        {"Fire1", "Punching"}, {"Fire2", "Kicking"}, {"Block", "Blocking"},  {"GetHit", "GetHitting"},
        {"Die", "Dying"},      {"Submission", "Submission"},                 {"R", "Clinch"},
        {"C", "Celebrate"},    {"V", "Dodge"},
    };
    for (const auto& [button, parameter] : actions) {
        SCOPED_TRACE(button);
        ScriptedInput::pressButton(button);
        // Held down: raised at a physics step of the frame it went down in, lowered after.
        std::vector<bool> seen;
        // Four frames are recorded because the test does not fix which of them sees the bool
        // raised. The other bools are checked in each frame, so a button that also raised a
        // neighbour's would fail.
        for (int frame = 0; frame < 4; ++frame) {
            engine.step();
            seen.push_back(driver->anim->getBool(parameter));
            for (const auto& [otherButton, other] : actions) {
                // The std::string makes this compare the text; two plain char pointers would
                // compare addresses.
                if (other != std::string(parameter)) {
                    EXPECT_FALSE(driver->anim->getBool(other)) << other;
                }
            }
        }
        ScriptedInput::releaseButton(button);
        engine.run(2);
        // Once true and false at the end: {true, false, false, false} passes, while a bool that
        // followed the held button for all four frames fails on the last.
        EXPECT_NE(std::find(seen.begin(), seen.end(), true), seen.end());
        EXPECT_FALSE(seen.back());
    }
}

TEST_F(AnimationDrivers, SlidersWriteWholeVariantNumbers) {
    GameObject* model = makeModel();
    model->addComponent<PlayerControlScript>();
    engine.step();
    Animator* animator = model->getComponent<Animator>();

    // Elements are looked up by kind and by index from zero, so finding slider 6 but no slider 7
    // fixes the count at seven.
    const GuiRecord& pass = GUI::lastPass();
    const GuiElement* getHit = pass.at(GuiElement::Kind::HorizontalSlider, 3);
    ASSERT_NE(getHit, nullptr);
    EXPECT_EQ(getHit->rect, Rect(100, 540, 80, 50));
    ASSERT_NE(pass.at(GuiElement::Kind::HorizontalSlider, 6), nullptr);
    EXPECT_EQ(pass.at(GuiElement::Kind::HorizontalSlider, 7), nullptr);

    // The three values go in before one step and cover separate paths: a dragged slider, a
    // parameter changed behind the slider's back, and a drag beyond the range.
    GUI::setSlider(3, 2.3f);     // "RandomGetHit" dragged to 2.3
    animator->setFloat("RandomPunch", 1.2f); // a fractional value set elsewhere
    GUI::setSlider(1, 9.0f);     // "RandomKick" past its end
    engine.step();
    // Fractions go up to the next whole number, not to the nearest: 2.3 becomes 3 and 1.2 becomes
    // 2. The 9 is held to the slider's end, 4, and the untouched RandomDodge stays 0.
    EXPECT_FLOAT_EQ(animator->getFloat("RandomGetHit"), 3.0f);
    EXPECT_FLOAT_EQ(animator->getFloat("RandomPunch"), 2.0f);
    EXPECT_FLOAT_EQ(animator->getFloat("RandomKick"), 4.0f);
    EXPECT_FLOAT_EQ(animator->getFloat("RandomDodge"), 0.0f);
}

TEST_F(AnimationDrivers, DriverWithoutAnimatorDoesNothing) {
    GameObject* bare = GameObject::create("Bare");
    bare->addComponent<PlayerControlScript>();
    LogCapture log;
    // Full forward is pushed so that any movement made without an Animator would show in the
    // position.
    walkOneSecond(engine, bare, 0.0f, 1.0f);
    EXPECT_EQ(bare->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 0);
}

class ActionsListener : public AnimationDrivers {
protected:
    void SetUp() override {
        AnimationDrivers::SetUp();
        model = makeModel();
        animator = model->getComponent<Animator>();
        listener = model->addComponent<PlayerActionsListener>();
        // One step with no key down, so the listener is running before a test presses anything.
        engine.step();
    }
    // All keys go down before the single step, so the listener meets them in the same frame and
    // has to choose between them.
    void hold(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) ScriptedInput::pressKey(k);
        engine.step();
    }
    void release(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) ScriptedInput::releaseKey(k);
        engine.step();
    }
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    PlayerActionsListener* listener = nullptr;
};

TEST_F(ActionsListener, TheFirstHeldKeyRaisesItsBoolAndBlend) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        const char* parameter;
        float blend;
    };
    // Two pairs check the order of precedence: S with X gives S's 0.166 rather than X's 0.5, and D
    // with M gives dodge without raising death.
    const Case cases[] = {
        {{KeyCode::A}, "attack", 0.0f},       {{KeyCode::S, KeyCode::X}, "attack", 0.166f},
        {{KeyCode::Z}, "attack", 0.333f},     {{KeyCode::X}, "attack", 0.5f},
        {{KeyCode::Space}, "impact", 0.66f},  {{KeyCode::D, KeyCode::M}, "dodge", 0.66f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // No case expects -1, so a blend left from the case before cannot pass: impact and dodge
        // follow each other with the same 0.66.
        animator->setFloat("BlendValue", -1.0f);
        hold(c.keys);
        EXPECT_EQ(listener->currentAnimation, c.parameter);
        EXPECT_TRUE(animator->getBool(c.parameter));
        EXPECT_FLOAT_EQ(animator->getFloat("BlendValue"), c.blend);
        EXPECT_FALSE(animator->getBool("death"));
        release(c.keys);
        // The previous bool is lowered by the next key.
        for (const char* other : {"attack", "impact", "dodge"}) {
            // The case's own bool is skipped because letting go of the key does not lower it.
            if (other != std::string(c.parameter)) {
                EXPECT_FALSE(animator->getBool(other)) << other;
            }
        }
    }
}

TEST_F(ActionsListener, ARaisedBoolStaysUntilItsStateIsPastFourFifths) {
    LogCapture log;
    hold({KeyCode::Space}); // the first key: nothing raised before, nothing to lower
    EXPECT_EQ(log.countLevel(LogLevel::Error), 0);
    release({KeyCode::Space});
    EXPECT_TRUE(animator->getBool("impact"));
    int frames = 0;
    AnimatorStateInfo seen; // what the listener read in the frame it lowered the bool
    // The limit of 120 frames ends the loop if the bool is never lowered; the checks after it then
    // fail instead of the test hanging.
    while (animator->getBool("impact") && frames < 120) {
        // Read before the step, so when the loop ends this holds the state from which the listener
        // decided to lower the bool.
        seen = animator->getCurrentAnimatorStateInfo(0);
        engine.step();
        ++frames;
        if (animator->getBool("impact")) {
            EXPECT_LE(seen.normalizedTime, 0.8f + 1e-4f);
        }
    }
    EXPECT_TRUE(seen.isName("impact"));
    EXPECT_GT(seen.normalizedTime, 0.8f);
    // At 60 frames a second 0.8 of the clip is 48 frames, and one more is needed to read past it;
    // the margin leaves room for when the state is entered.
    EXPECT_NEAR(static_cast<float>(frames), 49.0f, 2.0f); // 0.8 of a 1 s clip
}

// M lowers the attack bool raised by X, yet currentAnimation and BlendValue keep what X gave them.
TEST_F(ActionsListener, MRaisesDeathWhichIsNeverLowered) {
    hold({KeyCode::X});
    release({KeyCode::X});
    hold({KeyCode::M});
    EXPECT_FALSE(animator->getBool("attack"));
    EXPECT_TRUE(animator->getBool("death"));
    EXPECT_EQ(listener->currentAnimation, "attack");
    EXPECT_FLOAT_EQ(animator->getFloat("BlendValue"), 0.5f);
    release({KeyCode::M});
    hold({KeyCode::A});
    // Two seconds is well past the 49 or so frames after which an ordinary bool is lowered, so
    // death has had its chance to fall.
    engine.run(120);
    EXPECT_TRUE(animator->getBool("death"));
}

TEST_F(AnimationDrivers, HoldingAOnceSwitchesTheAnimatorOnForGood) {
    GameObject* model = makeModel();
    Animator* animator = model->getComponent<Animator>();
    // Switched off before StartAnimator is added; the three frames without a key then show that it
    // does not switch the Animator on by itself.
    animator->setEnabled(false);
    model->addComponent<StartAnimator>();
    engine.run(3);
    EXPECT_FALSE(animator->enabled());
    ScriptedInput::pressKey(KeyCode::A);
    engine.step();
    EXPECT_TRUE(animator->enabled());
    ScriptedInput::releaseKey(KeyCode::A);
    engine.run(3);
    EXPECT_TRUE(animator->enabled());
    // Nothing is checked after this static call; it only has to return.
    StartAnimator::callAttackMethod();
}

} // namespace

/*
 * Drives the joystick and the on-screen buttons with scripted fingers, mouse and keys, and reads
 * the outcome from the virtual axes and buttons that game code would ask for. Scripted input is
 * queued first and takes effect in the next engine step, so the tests follow a pattern of input,
 * step, check. A control takes a finger when it goes down and keeps it until it is lifted, hidden
 * or destroyed. Other tests cover axes shared with the keyboard, virtual buttons set from code,
 * and two controls competing for touches.
 */
#include <gtest/gtest.h>

#include "InputProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Template.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/input/OnScreenButton.hpp"
#include "platform/input/ScriptedInput.hpp"

using namespace platform;
using testing_support::probe;

namespace {

// Gives each test an engine and a joystick centred at (200, 150) with a radius of 100, so a
// finger's offset from the centre divided by 100 is the expected axis value. The engine is a
// member and therefore exists before SetUp creates the joystick.
class OnScreenControls : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        stick = GameObject::create("Joystick")->addComponent<Joystick>();
        stick->centre = {200, 150};
        stick->radius = 100;
    }
    void TearDown() override { Log::setEcho(true); }

    // Reads through the manager under the default axis names, which checks the path the game uses
    // and not just the joystick's own value.
    Vector2 axes() const {
        return {CrossPlatformInputManager::getAxis("Horizontal"), CrossPlatformInputManager::getAxis("Vertical")};
    }

    Engine engine;
    Joystick* stick = nullptr;
};

void expectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(OnScreenControls, JoystickDragMapsToAxesClampedToTheCircle) {
    struct Case {
        Vector2 finger; // where the finger is dragged to
        Vector2 axes;
    };
    // Within the circle each offset is divided by the radius: (-50, -75) gives (-0.5, -0.75).
    // Beyond it the direction is kept: (300, 400) has length 500 and becomes (0.6, 0.8), where
    // clamping each axis would give (1, 1).
    const Case cases[] = {
        {{200, 150}, {0, 0}},
        {{250, 150}, {0.5f, 0}},
        {{200, 250}, {0, 1}},              // up the screen is positive
        {{150, 75}, {-0.5f, -0.75f}},
        {{500, 150}, {1, 0}},              // past the rim: held at full deflection
        {{200 + 300, 150 + 400}, {0.6f, 0.8f}}, // clamped along the drag, not per axis
        {{200 - 80, 150 + 60}, {-0.8f, 0.6f}},  // exactly on the rim
    };
    // Going down on the centre takes the stick without deflecting it. The cases then drag this one
    // finger, so positions beyond the reach for a new touch still steer.
    const int finger = ScriptedInput::touchDown({200, 150});
    engine.step();
    EXPECT_TRUE(stick->dragging());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
        ScriptedInput::touchMove(finger, c.finger);
        engine.step();
        expectNear(axes(), c.axes);
        expectNear(stick->value(), c.axes);
        // The raw value matches the smoothed one because a joystick's deflection is passed on as
        // it is. The ramp that applies to keys does not touch it.
        EXPECT_EQ(CrossPlatformInputManager::getAxisRaw("Horizontal"), CrossPlatformInputManager::getAxis("Horizontal"));
    }
    ScriptedInput::touchUp(finger);
    engine.step();
    expectNear(axes(), {0, 0});
    EXPECT_FALSE(stick->dragging());
}

TEST_F(OnScreenControls, JoystickTakesOnlyATouchWithinReach) {
    // Just outside the reach (1.1 radii): the stick stays free.
    int finger = ScriptedInput::touchDown({200 + 111, 150});
    engine.step();
    EXPECT_FALSE(stick->dragging());
    // The finger is now inside the circle, but it went down outside, and where a touch begins
    // decides whether the stick takes it.
    ScriptedInput::touchMove(finger, {250, 150});
    engine.step();
    expectNear(axes(), {0, 0});
    ScriptedInput::touchUp(finger);
    engine.step();
    // On the rim the stick is taken at once, at full deflection.
    finger = ScriptedInput::touchDown({200 + 105, 150});
    engine.step();
    EXPECT_TRUE(stick->dragging());
    // 105 lies beyond the radius but within the reach of 110, so the touch is taken and its
    // deflection of 1.05 is held at 1.
    expectNear(axes(), {1, 0});
}

TEST_F(OnScreenControls, HidingTheJoystickZeroesItsAxesAndTheKeysSteerAgain) {
    const int finger = ScriptedInput::touchDown({200, 250});
    engine.step();
    expectNear(axes(), {0, 1});
    // The HUD hides the joystick during the pause.
    stick->gameObject()->setActive(false);
    // No step has run since the joystick was hidden: its axes leave the manager in the same call,
    // and the zero is there at once.
    EXPECT_FALSE(CrossPlatformInputManager::axisExists("Vertical"));
    EXPECT_EQ(CrossPlatformInputManager::getAxis("Vertical"), 0.0f);
    ScriptedInput::pressKey(KeyCode::DownArrow);
    engine.step();
    // With the virtual axis gone, the down arrow decides the value.
    EXPECT_EQ(CrossPlatformInputManager::getAxisRaw("Vertical"), -1.0f);
    // Shown again while the finger is still down: the old finger no longer steers.
    ScriptedInput::releaseKey(KeyCode::DownArrow);
    // Hiding made the joystick drop its finger. Showing it again does not bring the finger back,
    // even though it is still down and moves within the circle, so a new touch is needed.
    stick->gameObject()->setActive(true);
    ScriptedInput::touchMove(finger, {250, 150});
    engine.step();
    EXPECT_FALSE(stick->dragging());
    EXPECT_EQ(stick->value(), Vector2(0, 0));
}

TEST_F(OnScreenControls, JoystickAndKeysTogetherGiveTheStrongerValue) {
    const int finger = ScriptedInput::touchDown({230, 150}); // 0.3 right
    ScriptedInput::pressKey(KeyCode::LeftArrow);
    // The larger size wins, whatever the sign. After five frames 0.3 from the stick beats -0.25
    // from the keys, and after ten the keys' -0.5 beats the stick.
    engine.run(5); // keys at -5 × 0.05 = -0.25
    EXPECT_NEAR(CrossPlatformInputManager::getAxis("Horizontal"), 0.3f, 1e-5f);
    engine.run(5); // keys at -0.5
    EXPECT_NEAR(CrossPlatformInputManager::getAxis("Horizontal"), -0.5f, 1e-5f);
    // The raw value of a key skips the ramp and is -1 from the start, so it outweighs the stick.
    EXPECT_EQ(CrossPlatformInputManager::getAxisRaw("Horizontal"), -1.0f);
    ScriptedInput::touchUp(finger);
}

TEST_F(OnScreenControls, AxisOptionsAndNames) {
    // The axes are registered on activation under the names set at that time. The stick is
    // switched off first, so that the default names are withdrawn and the new ones registered.
    stick->gameObject()->setActive(false);
    stick->axesToUse = Joystick::AxisOption::OnlyHorizontal;
    stick->horizontalAxisName = "Steer";
    stick->gameObject()->setActive(true);
    EXPECT_TRUE(CrossPlatformInputManager::axisExists("Steer"));
    EXPECT_FALSE(CrossPlatformInputManager::axisExists("Vertical"));
    // An offset of (60, 60) is about 85 long and stays inside the circle, so the horizontal part
    // is 0.6. The vertical part is dropped, in the stick's own value as well.
    ScriptedInput::touchDown({260, 210});
    engine.step();
    EXPECT_NEAR(CrossPlatformInputManager::getAxis("Steer"), 0.6f, 1e-5f);
    EXPECT_EQ(stick->value().y, 0.0f);
}

// Which frames saw the virtual button down, held and up.
struct ButtonEdges {
    bool down, held, up;
    // Lets whole lists of samples be compared at once.
    friend bool operator==(const ButtonEdges&, const ButtonEdges&) = default;
};

// Counts the button's events, so a press reported twice would show as well as one that is missing.
class Listener : public Behaviour {
public:
    int presses = 0;
    int releases = 0;
    void onPressed() { ++presses; }
    void onReleased() { ++releases; }
};

TEST_F(OnScreenControls, OnScreenButtonHoldsItsVirtualButtonForTheFingersFrames) {
    // Made as the HUD's template makes it: the values are in place when it wakes.
    GameObject* jump = instantiate(makeTemplate("Jump", [](GameObject& root) {
        auto* b = root.addComponent<OnScreenButton>();
        // Position first, then size. The finger at (610, 60) falls inside, and (900, 400) and (10,
        // 10) fall outside.
        b->area = {600, 50, 120, 120};
        b->buttonName = "Jump";
    }));
    auto* button = jump->getComponent<OnScreenButton>();
    auto* listener = GameObject::create("Panel")->addComponent<Listener>();
    button->pressed.add(listener, &Listener::onPressed);
    button->released.add(listener, &Listener::onReleased);
    // Takes one sample per frame from here on. The five frames up to the comparison must give five
    // entries.
    auto* p = probe<ButtonEdges>([] {
        return ButtonEdges{CrossPlatformInputManager::getButtonDown("Jump"), CrossPlatformInputManager::getButton("Jump"),
                           CrossPlatformInputManager::getButtonUp("Jump")};
    });

    const int finger = ScriptedInput::touchDown({610, 60});
    engine.step();
    EXPECT_EQ(listener->presses, 1);
    EXPECT_EQ(button->pressPosition(), Vector2(610, 60));
    // The finger slides off the button: it stays pressed until lifted.
    ScriptedInput::touchMove(finger, {900, 400});
    engine.run(2);
    ScriptedInput::touchUp(finger);
    engine.run(2);
    EXPECT_EQ(listener->releases, 1);
    // The place of release is where the finger was lifted, here far outside the button's area.
    EXPECT_EQ(button->releasePosition(), Vector2(900, 400));

    // Down is true in the first frame alone, together with held. Up comes in the frame after the
    // finger is lifted, when held is already false, and then all three are clear.
    const std::vector<ButtonEdges> expected = {
        {true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(p->samples, expected);
    // A touch outside the area does nothing.
    ScriptedInput::tap({10, 10});
    engine.run(2);
    EXPECT_EQ(listener->presses, 1);
}

TEST_F(OnScreenControls, VirtualButtonsPressedByGameCodeOrScriptTakeEffectNextFrame) {
    // The lambdas capture nothing, so they convert to plain function pointers and the same steps
    // can run for both ways of pressing.
    struct Case {
        const char* name;
        void (*press)();
        void (*release)();
    };
    const Case cases[] = {
        {"Fire", [] { CrossPlatformInputManager::setButtonDown("Fire"); },
         [] { CrossPlatformInputManager::setButtonUp("Fire"); }},
        {"Kick", [] { ScriptedInput::pressButton("Kick"); }, [] { ScriptedInput::releaseButton("Kick"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossPlatformInputManager::registerVirtualButton(c.name);
        c.press();
        // The press waits for the next frame. If it counted at once, code that ran earlier in the
        // same frame would have missed it.
        EXPECT_FALSE(CrossPlatformInputManager::getButton(c.name));
        engine.step();
        EXPECT_TRUE(CrossPlatformInputManager::getButtonDown(c.name));
        // The second frame separates the two questions: the moment of pressing has passed, but the
        // button is still held.
        engine.step();
        EXPECT_FALSE(CrossPlatformInputManager::getButtonDown(c.name));
        EXPECT_TRUE(CrossPlatformInputManager::getButton(c.name));
        c.release();
        engine.step();
        EXPECT_TRUE(CrossPlatformInputManager::getButtonUp(c.name));
        engine.step();
        EXPECT_FALSE(CrossPlatformInputManager::getButtonUp(c.name));
    }
    // A tap: down in one frame, up in the next.
    ScriptedInput::tapButton("Fire");
    engine.step();
    EXPECT_TRUE(CrossPlatformInputManager::getButtonDown("Fire"));
    engine.step();
    EXPECT_TRUE(CrossPlatformInputManager::getButtonUp("Fire"));
    // A press of a button nobody registered is not lost.
    ScriptedInput::pressButton("Taunt");
    engine.step();
    EXPECT_TRUE(CrossPlatformInputManager::getButtonDown("Taunt"));
    LogCapture log;
    // Asking about an unknown button answers false and logs a message, and does not stop the game.
    EXPECT_FALSE(CrossPlatformInputManager::getButton("Nothing"));
    EXPECT_TRUE(log.contains("Input Button Nothing is not setup."));
}

TEST_F(OnScreenControls, EachFingerWorksOneControl) {
    // A zone over the joystick's half of the screen: the joystick joined first and keeps the
    // finger that goes down on it, the zone gets the other.
    auto* zone = GameObject::create("LeftZone")->addComponent<OnScreenButton>();
    zone->area = {0, 0, 640, 720};
    // This point lies in both the zone and the joystick's circle, 50 above the centre. One control
    // may take it, so the zone must stay unpressed.
    const int onStick = ScriptedInput::touchDown({200, 200});
    engine.step();
    EXPECT_TRUE(stick->dragging());
    EXPECT_FALSE(zone->isPressed());
    // Far outside the joystick's reach of 110, so the zone is the one control that can take this
    // finger.
    const int onZone = ScriptedInput::touchDown({500, 600});
    engine.step();
    EXPECT_TRUE(zone->isPressed());
    // The mouse position follows the newest finger, as the zones read it.
    EXPECT_EQ(Input::mousePosition(), Vector3(500, 600, 0));
    ScriptedInput::touchUp(onZone);
    engine.step();
    EXPECT_FALSE(zone->isPressed());
    EXPECT_TRUE(stick->dragging());
    // The first finger has not moved, and its 50 of 100 upwards still stands after the other
    // finger has come and gone.
    expectNear(axes(), {0, 0.5f});
    ScriptedInput::touchUp(onStick);
    engine.step();
    EXPECT_FALSE(stick->dragging());
}

TEST_F(OnScreenControls, TheMouseWorksTheControlsWhenNoFingerIsDown) {
    ScriptedInput::moveMouse({300, 150});
    // A pressed mouse acts as a finger: 100 to the right gives full deflection, and 50 below the
    // centre then gives -0.5. Letting go centres the stick.
    ScriptedInput::pressMouse();
    engine.step();
    expectNear(axes(), {1, 0});
    ScriptedInput::moveMouse({200, 100});
    engine.step();
    expectNear(axes(), {0, -0.5f});
    ScriptedInput::releaseMouse();
    engine.step();
    expectNear(axes(), {0, 0});
}

TEST_F(OnScreenControls, ADestroyedControlLetsGoOfItsFingerAndAxes) {
    const int finger = ScriptedInput::touchDown({250, 150});
    engine.step();
    // Destruction takes effect at the end of the frame, so the step that follows is needed before
    // the axes are gone.
    destroy(stick->gameObject());
    engine.step();
    EXPECT_FALSE(CrossPlatformInputManager::axisExists("Horizontal"));
    EXPECT_EQ(CrossPlatformInputManager::getAxis("Horizontal"), 0.0f);
    ScriptedInput::touchMove(finger, {300, 150});
    engine.step(); // no control holds the finger any more
    // The finger is still down as far as the input is concerned. It merely has no control
    // attached, and moving it must not reach the destroyed joystick.
    EXPECT_EQ(Input::touchCount(), 1);
}

} // namespace

#include <gtest/gtest.h>

#include <optional>

#include "InputProbe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"

using namespace platform;
using testing_support::probe;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
    Engine engine;
};

struct KeyEdges {
    bool held, down, up;
    friend bool operator==(const KeyEdges&, const KeyEdges&) = default;
};
std::ostream& operator<<(std::ostream& o, const KeyEdges& e) {
    return o << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    // What is reported before each frame, and what every Update of that frame must read.
    struct Frame {
        const char* report; // "press", "release", "tap" or ""
        KeyEdges seen;
    };
    const Frame frames[] = {
        {"", {false, false, false}},   {"press", {true, true, false}}, {"", {true, false, false}},
        {"", {true, false, false}},    {"release", {false, false, true}}, {"", {false, false, false}},
        // A press and a release reported together: one frame down, the next up.
        {"tap", {true, true, false}}, {"", {false, false, true}},    {"", {false, false, false}},
    };
    auto* p = probe<KeyEdges>([] {
        return KeyEdges{Input::getKey(KeyCode::Space), Input::getKeyDown(KeyCode::Space), Input::getKeyUp(KeyCode::Space)};
    });
    for (const Frame& f : frames) {
        const std::string report = f.report;
        if (report == "press") ScriptedInput::pressKey(KeyCode::Space);
        if (report == "release") ScriptedInput::releaseKey(KeyCode::Space);
        if (report == "tap") ScriptedInput::tapKey(KeyCode::Space);
        engine.step();
    }
    ASSERT_EQ(p->samples.size(), std::size(frames));
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(p->samples[i], frames[i].seen);
    }
}

TEST_F(InputTest, EdgesAreTheSameInEveryStepOfTheFrameAndGoneInTheNext) {
    struct Seen {
        int fixedDown = 0, updateDown = 0, lateDown = 0;
    };
    class Reader : public Behaviour {
    public:
        Seen seen;
        void FixedUpdate() override { seen.fixedDown += Input::getKeyDown(KeyCode::Escape); }
        void Update() override { seen.updateDown += Input::getKeyDown(KeyCode::Escape); }
        void LateUpdate() override { seen.lateDown += Input::getKeyDown(KeyCode::Escape); }
    };
    auto* r = GameObject::create("Reader")->addComponent<Reader>();
    engine.step(0.02f); // Start, and the fixed-step clock left at 0
    // The phone's Back button arrives as Escape.
    ScriptedInput::tapKey(KeyCode::Escape);
    engine.step(0.04f); // two fixed steps in this frame
    EXPECT_EQ(r->seen.fixedDown, 2);
    EXPECT_EQ(r->seen.updateDown, 1);
    EXPECT_EQ(r->seen.lateDown, 1);
    engine.step(0.04f);
    EXPECT_EQ(r->seen.updateDown, 1);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    EXPECT_TRUE(CrossPlatformInputManager::getKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, KeysByNameInEitherFormAndUnknownNamesLogOnce) {
    ScriptedInput::pressKey(KeyCode::LeftControl);
    ScriptedInput::pressKey(KeyCode::A);
    engine.step();
    for (const char* name : {"left ctrl", "LeftControl", "leftcontrol", "a", "A"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Input::getKey(name));
        EXPECT_TRUE(Input::getKeyDown(name));
    }
    EXPECT_FALSE(Input::getKey("space"));
    LogCapture log;
    EXPECT_FALSE(Input::getKey("thumb"));
    EXPECT_FALSE(Input::getKeyDown("thumb"));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("Input Key named: thumb is unknown"));
}

TEST_F(InputTest, KeyAxesSmoothRawAndSnapOnReversal) {
    // Held keys, then the smoothed and raw "Horizontal" after one frame of 1/60 s (3 units
    // a second: 0.05 a frame).
    auto* p = probe<std::pair<float, float>>([] {
        return std::pair{Input::getAxis("Horizontal"), Input::getAxisRaw("Horizontal")};
    });
    ScriptedInput::pressKey(KeyCode::RightArrow);
    engine.run(10);
    EXPECT_NEAR(p->samples.back().first, 0.5f, 1e-4f);
    EXPECT_EQ(p->samples.back().second, 1.0f);
    engine.run(30);
    EXPECT_EQ(p->samples.back().first, 1.0f); // held at the end of the range
    // Reversing jumps to 0 first, then moves towards -1.
    ScriptedInput::releaseKey(KeyCode::RightArrow);
    ScriptedInput::pressKey(KeyCode::A);
    engine.step();
    EXPECT_NEAR(p->samples.back().first, -0.05f, 1e-4f);
    EXPECT_EQ(p->samples.back().second, -1.0f);
    // Both directions at once cancel; the value falls back to 0.
    ScriptedInput::pressKey(KeyCode::D);
    engine.step();
    EXPECT_EQ(p->samples.back().second, 0.0f);
    EXPECT_NEAR(p->samples.back().first, 0.0f, 1e-4f);
    // "Vertical" reads the up and down keys and W/S.
    ScriptedInput::pressKey(KeyCode::W);
    engine.step();
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 1.0f);
    LogCapture log;
    EXPECT_EQ(Input::getAxis("Mouse Wheel"), 0.0f);
    EXPECT_EQ(Input::getAxis("Mouse Wheel"), 0.0f);
    EXPECT_EQ(log.count("Input Axis Mouse Wheel is not setup."), 1);
}

TEST_F(InputTest, NamedButtonsFollowTheirKeys) {
    Input::defineButton("Block", {KeyCode::B, KeyCode::Mouse1});
    ScriptedInput::pressKey(KeyCode::B);
    engine.step();
    EXPECT_TRUE(Input::getButtonDown("Block"));
    // The second key of a held button gives no second down, and only the last release is up.
    ScriptedInput::pressMouse(1);
    engine.step();
    EXPECT_TRUE(Input::getButton("Block"));
    EXPECT_FALSE(Input::getButtonDown("Block"));
    ScriptedInput::releaseKey(KeyCode::B);
    engine.step();
    EXPECT_FALSE(Input::getButtonUp("Block"));
    ScriptedInput::releaseMouse(1);
    engine.step();
    EXPECT_TRUE(Input::getButtonUp("Block"));
    // The standard buttons.
    ScriptedInput::pressKey(KeyCode::Space);
    engine.step();
    EXPECT_TRUE(Input::getButtonDown("Jump"));
    EXPECT_TRUE(CrossPlatformInputManager::getButtonDown("Jump"));
    LogCapture log;
    EXPECT_FALSE(Input::getButton("Taunt"));
    EXPECT_TRUE(log.contains("Input Button Taunt is not setup."));
}

TEST_F(InputTest, TouchPhasesPositionsAndTheMouseTheyWork) {
    struct Sample {
        int count;
        TouchPhase phase;
        Vector2 position, delta;
        bool mouseDown, mouseHeld, mouseUp;
        Vector3 mouse;
    };
    auto* p = probe<Sample>([] {
        Touch t = Input::touchCount() ? Input::getTouch(0) : Touch{};
        return Sample{Input::touchCount(), t.phase, t.position, t.deltaPosition, Input::getMouseButtonDown(0),
                      Input::getMouseButton(0), Input::getMouseButtonUp(0), Input::mousePosition()};
    });
    const int finger = ScriptedInput::touchDown({100, 200});
    // A move reported with the press belongs to the next frame: the press is seen where it
    // went down.
    ScriptedInput::touchMove(finger, {110, 200});
    ScriptedInput::touchMove(finger, {130, 190});
    engine.run(3);
    ScriptedInput::touchUp(finger);
    engine.run(2);

    ASSERT_EQ(p->samples.size(), 5u);
    const auto& s = p->samples;
    EXPECT_EQ(s[0].count, 1);
    EXPECT_EQ(s[0].phase, TouchPhase::Began);
    EXPECT_EQ(s[0].position, Vector2(100, 200));
    EXPECT_TRUE(s[0].mouseDown);
    EXPECT_EQ(s[0].mouse, Vector3(100, 200, 0));
    // Both moves merge into one frame.
    EXPECT_EQ(s[1].phase, TouchPhase::Moved);
    EXPECT_EQ(s[1].position, Vector2(130, 190));
    EXPECT_EQ(s[1].delta, Vector2(30, -10));
    EXPECT_TRUE(s[1].mouseHeld);
    EXPECT_FALSE(s[1].mouseDown);
    EXPECT_EQ(s[2].phase, TouchPhase::Stationary);
    EXPECT_EQ(s[2].delta, Vector2(0, 0));
    // The release frame still lists the touch, ended; the mouse button goes up with it.
    EXPECT_EQ(s[3].count, 1);
    EXPECT_EQ(s[3].phase, TouchPhase::Ended);
    EXPECT_TRUE(s[3].mouseUp);
    EXPECT_EQ(s[4].count, 0);
    EXPECT_FALSE(s[4].mouseHeld);

    LogCapture log;
    EXPECT_EQ(Input::getTouch(3).position, Vector2(0, 0));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 1);
}

TEST_F(InputTest, TwoFingersAndTheNewestIsThePointer) {
    const int a = ScriptedInput::touchDown({50, 50});
    engine.step();
    const int b = ScriptedInput::touchDown({900, 300});
    engine.step();
    EXPECT_NE(a, b);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, a);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector3(900, 300, 0));
    // The first finger's own presence keeps the mouse button held: no second down.
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    ScriptedInput::touchUp(a);
    engine.step();
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    ScriptedInput::touchUp(b);
    engine.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
}

TEST_F(InputTest, AScriptedMouseWorksWithoutFingers) {
    ScriptedInput::moveMouse({320, 240});
    ScriptedInput::pressMouse(0);
    engine.step();
    EXPECT_EQ(Input::mousePosition(), Vector3(320, 240, 0));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Mouse0));
    EXPECT_EQ(Input::touchCount(), 0);
    LogCapture log;
    EXPECT_FALSE(Input::getMouseButton(7));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 1);
}

TEST_F(InputTest, ANewEngineStartsWithNothingHeld) {
    ScriptedInput::pressKey(KeyCode::Space);
    engine.step();
    ASSERT_TRUE(Input::getKey(KeyCode::Space));
    {
        Engine relaunched;
        relaunched.step();
        EXPECT_FALSE(Input::getKey(KeyCode::Space));
    }
    EXPECT_TRUE(Input::getKey(KeyCode::Space)) << "the first engine's input, once it is current again";
}

// Each engine reads its own input, also one made where an engine just went (the same address).
TEST(InputOfEachEngine, AnEngineInThePlaceOfAGoneOneReadsItsOwnInput) {
    Log::setEcho(false);
    std::optional<Engine> engine;
    for (int round = 0; round < 3; ++round) {
        engine.emplace();
        EXPECT_EQ(InputSystem::find(), nullptr) << "a new engine has no input until asked for one";
        EXPECT_FALSE(Input::getKey(KeyCode::Space)) << round;
        EXPECT_EQ(InputSystem::find(), &engine->system<InputSystem>()) << round;
        EXPECT_EQ(CrossPlatformInputManager::getAxisRaw("Horizontal"), 0.0f) << round;
        ScriptedInput::pressKey(KeyCode::Space);
        ScriptedInput::pressKey(KeyCode::RightArrow);
        engine->step();
        EXPECT_TRUE(Input::getKey(KeyCode::Space)) << round;
        EXPECT_EQ(CrossPlatformInputManager::getAxisRaw("Horizontal"), 1.0f) << round;
        engine.reset();
    }
    Log::setEcho(true);
}

} // namespace

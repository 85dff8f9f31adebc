/*
 * Plays input scripts against a running Engine and checks what game code would read from Input and
 * CrossPlatformInputManager in each frame. The fixture puts up a joystick, a Kick button and a
 * probe that keeps one FrameInput per frame, so an index into its samples is a frame number. Tests
 * build a script by calls, from text or from a file, hand it to ScriptedInput, run the engine and
 * compare the frames in which something was seen. Others feed in faulty text and files and check
 * the message as well as the lack of any input.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "InputProbe.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/input/ScriptedInput.hpp"

using namespace platform;
using testing_support::probe;

namespace {

// What game code reads in one frame.
struct FrameInput {
    bool spaceDown = false;
    bool spaceUp = false;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool kickDown = false;
    int touches = 0;
};

// The engine member is built before SetUp runs, so the objects made there have an engine to live
// in. The fixture holds plain pointers to the stick and the reader and does not delete them.
class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        stick = GameObject::create("Joystick")->addComponent<Joystick>();
        stick->centre = {150, 150};
        // Deflection is the finger's distance from the centre divided by this radius: 40 units to
        // the right gives 0.5.
        stick->radius = 80;
        CrossPlatformInputManager::registerVirtualButton("Kick");
        reader = probe<FrameInput>([] {
            // The values fill FrameInput by position, so they must keep the order of its fields.
            // Swapping the two axes would still compile.
            return FrameInput{Input::getKeyDown(KeyCode::Space),
                              Input::getKeyUp(KeyCode::Space),
                              CrossPlatformInputManager::getAxis("Horizontal"),
                              CrossPlatformInputManager::getAxis("Vertical"),
                              CrossPlatformInputManager::getButtonDown("Kick"),
                              Input::touchCount()};
        });
    }
    // The echo setting is shared by the whole program, so it is put back for the tests that
    // follow.
    void TearDown() override { Log::setEcho(true); }

    // The frames in which pred held, by index.
    template <class Pred>
    std::vector<int> framesWhere(Pred pred) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < reader->samples.size(); ++i) {
            if (pred(reader->samples[i])) out.push_back(static_cast<int>(i));
        }
        return out;
    }

    Engine engine;
    Joystick* stick = nullptr;
    testing_support::InputProbe<FrameInput>* reader = nullptr;
};

// Frames are numbered from 0, the first in which the script runs.
TEST_F(ScriptedInputTest, TapHoldTheJoystickAndWaitDriveTheInputFrameByFrame) {
    InputScript script;
    // The key tap does not hold up the next step, so key and stick both start in frame 0. The wait
    // starts as the stick is released in frame 30 and the button follows at 30 + 6 = 36.
    script.tapKey(KeyCode::Space).joystick(0.5f, -0.25f, 0.5f).wait(0.1f).tapButton("Kick");
    ScriptedInput::play(script);
    EXPECT_TRUE(ScriptedInput::playing());
    // 45 frames go well past the last step in frame 36, so the script must have ended by the final
    // check.
    engine.run(45);

    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.spaceDown; }), std::vector<int>{0});
    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.spaceUp; }), std::vector<int>{1});
    // The stick is held from frame 0 for 0.5 s: 30 frames of 1/60 s, released in frame 30.
    const auto held = framesWhere([](const FrameInput& f) { return f.horizontal != 0.0f; });
    ASSERT_EQ(held.size(), 30u);
    EXPECT_EQ(held.front(), 0);
    EXPECT_EQ(held.back(), 29);
    for (int i : held) {
        EXPECT_NEAR(reader->samples[static_cast<std::size_t>(i)].horizontal, 0.5f, 1e-5f);
        EXPECT_NEAR(reader->samples[static_cast<std::size_t>(i)].vertical, -0.25f, 1e-5f);
    }
    EXPECT_EQ(reader->samples[30].touches, 1); // the lifted finger is still listed, ended
    EXPECT_EQ(reader->samples[31].touches, 0);
    // Then 0.1 s (6 frames) of waiting, and the button tap.
    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.kickDown; }), std::vector<int>{36});
    EXPECT_FALSE(ScriptedInput::playing());
}

TEST_F(ScriptedInputTest, TheTextFormPlaysTheSame) {
    // The text opens with an empty line and has indents, a comment line and a comment after a
    // command, all of which the parser must pass over without changing the timing.
    const char* text = R"(
        # tap, hold the stick, wait, press the button
        key space
        joystick 0.5 -0.25 0.5
        wait 0.1   # a pause
        button Kick
    )";
    std::string error;
    auto script = InputScript::parse(text, &error);
    ASSERT_TRUE(script) << error;
    ScriptedInput::play(*script);
    engine.run(45);
    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.spaceDown; }), std::vector<int>{0});
    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.horizontal != 0.0f; }).size(), 30u);
    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.kickDown; }), std::vector<int>{36});
}

TEST_F(ScriptedInputTest, FaultyScriptsSayWhereAndPlayNothing) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump", "line 2: unknown command \"jump\""},
        {"wait", "line 1: \"wait\" takes 1 number"},
        {"wait soon", "line 1: \"soon\" is not a number"},
        {"wait -1", "line 1: a wait cannot be negative"},
        {"key thumb", "line 1: \"thumb\" is not a key"},
        {"\n\nkey", "line 3: \"key\" needs a key name"},
        {"joystick 1 0", "line 1: \"joystick\" takes 3 numbers"},
        {"tap 10 nan", "line 1: \"nan\" is not a number"},
        {"button", "line 1: \"button\" needs a button name"},
        {"mouse-down 4", "line 1: \"mouse-down\" takes a mouse button 0, 1 or 2"},
        {"touch-up now", "line 1: \"touch-up\" takes nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, &error));
        EXPECT_EQ(error, c.error);
    }
    TempFolder folder;
    // The first line is valid and the second is not. No space press may come from it, which the
    // last check of this test confirms: a file is played whole or not at all.
    TempFolder::write(folder / "bad.txt", "key space\nwait x\n");
    LogCapture log;
    EXPECT_FALSE(ScriptedInput::playFile(folder / "bad.txt"));
    EXPECT_FALSE(ScriptedInput::playFile(folder / "missing.txt"));
    EXPECT_TRUE(log.containsPart("bad.txt: line 2: \"x\" is not a number"));
    EXPECT_TRUE(log.containsPart("missing.txt cannot be read"));
    // Files that are no script: too large (even of valid lines), a folder, an endless device.
    std::string huge;
    while (huge.size() <= ScriptedInput::maxScriptBytes) huge += "key Space\n";
    TempFolder::write(folder / "huge.txt", huge);
    std::filesystem::create_directories(folder / "folder.txt");
    // Reading this device would not come to an end, so the link must be turned away by what it
    // points to.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.txt");
    struct NotAScript {
        const char* file;
        const char* logged;
    } notScripts[] = {{"huge.txt", "is larger than"}, {"folder.txt", "is not a plain file"}, {"zero.txt", "is not a plain file"}};
    for (const NotAScript& c : notScripts) {
        // Each file is judged by its own messages, not by those left from the one before.
        log.clear();
        EXPECT_FALSE(ScriptedInput::playFile(folder / c.file)) << c.file;
        EXPECT_TRUE(log.containsPart(std::string(c.file) + " cannot be read: ")) << c.file;
        EXPECT_TRUE(log.containsPart(c.logged)) << c.file;
    }
    engine.run(2);
    EXPECT_TRUE(framesWhere([](const FrameInput& f) { return f.spaceDown; }).empty());
}

TEST_F(ScriptedInputTest, AScriptFileAndCommandsOfOtherLayers) {
    // The command outlives the test (commands are the program's), so it owns its counter.
    auto taps = std::make_shared<int>(0);
    // The handler runs while the script is parsed and gets the words after the command's name. An
    // empty result means success; other text becomes the parse error, with the line number put in
    // front.
    InputScript::defineCommand("count", [taps](const std::vector<std::string>& words, const std::string&,
                                               InputScript& script) -> std::string {
        if (!words.empty()) return "\"count\" takes nothing";
        // Queues the count for when the script plays. Counting here directly would add both at
        // parse time, and the check for 1 after the first frame would fail.
        script.call([taps] { ++*taps; });
        return "";
    });
    TempFolder folder;
    TempFolder::write(folder / "run.txt", "count\nwait 0.05\ncount\nback\n");
    ASSERT_TRUE(ScriptedInput::playFile(folder / "run.txt"));
    engine.step();
    EXPECT_EQ(*taps, 1);
    // The wait of 0.05 s is 3 frames, so the second count and the back key fall in frame 3, the
    // last one run here.
    engine.run(3);
    EXPECT_EQ(*taps, 2);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    std::string error;
    EXPECT_FALSE(InputScript::parse("count 2", &error));
    EXPECT_EQ(error, "line 1: \"count\" takes nothing");
}

TEST_F(ScriptedInputTest, ScriptedFingerDragsAndScriptsPlayInTurn) {
    InputScript drag;
    // Each wait of 1/60 s is one frame, which puts the press, the move and the lift in frames 0, 1
    // and 2.
    drag.touchDown({150, 150}).wait(1.0f / 60).touchMove({190, 150}).wait(1.0f / 60).touchUp();
    InputScript after;
    after.tapKey(KeyCode::Space);
    ScriptedInput::play(drag);
    // Played while the first script is still pending, this one queues behind it and does not
    // replace it.
    ScriptedInput::play(after);
    engine.run(5);
    // Down at the centre (0), dragged half way (0.5), lifted (0); the second script begins in
    // the frame the first ends.
    ASSERT_GE(reader->samples.size(), 3u);
    EXPECT_EQ(reader->samples[0].horizontal, 0.0f);
    // The finger is 190 - 150 = 40 from the centre, and 40 / 80 = 0.5.
    EXPECT_NEAR(reader->samples[1].horizontal, 0.5f, 1e-5f);
    EXPECT_EQ(reader->samples[2].horizontal, 0.0f);
    EXPECT_EQ(framesWhere([](const FrameInput& f) { return f.spaceDown; }), std::vector<int>{2});
}

TEST_F(ScriptedInputTest, StopDropsTheRestAndHoldingWithoutAJoystickWarns) {
    InputScript script;
    // The wait lasts 6 frames, so the tap would be due in frame 6. Stopping after one frame and
    // running 10 more goes past that point.
    script.wait(0.1f).tapKey(KeyCode::Space);
    ScriptedInput::play(script);
    engine.step();
    ScriptedInput::stop();
    engine.run(10);
    EXPECT_TRUE(framesWhere([](const FrameInput& f) { return f.spaceDown; }).empty());

    destroy(stick->gameObject());
    // Lets the destruction go through before the hold is asked for. The stick pointer must not be
    // used from here on.
    engine.step();
    LogCapture log;
    ScriptedInput::holdJoystick({1, 0});
    engine.step();
    EXPECT_TRUE(log.contains("ScriptedInput: there is no on-screen joystick to hold"));
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace

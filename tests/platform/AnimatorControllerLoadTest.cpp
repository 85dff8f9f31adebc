/*
 * Loads animator controllers and clip lists from JSON and checks both the results and the exact
 * log text of each failure. Good files come from the shared test data; broken ones are written
 * into a scratch assets folder made for each test. The main test feeds many files with one mistake
 * each to an animator that already has a controller, and expects a message naming the file and the
 * place while the old controller stays in use.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AnimationSupport.hpp"
#include "platform/animation/AnimationClipSet.hpp"

using namespace platform;
using namespace animation_support;

namespace {

class ControllerLoading : public AnimationFixture {
protected:
    void SetUp() override {
        // Must come first: the base class saves the current assets folder here, and its TearDown()
        // restores what it saved. Run after the switch below, it would save the scratch folder
        // instead.
        AnimationFixture::SetUp();
        // The test's name is part of the path, so tests running at the same time in separate
        // processes do not delete each other's files.
        scratch_ = std::filesystem::temp_directory_path() /
                   ("controller-loading-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown() may have left under the same name.
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_ / "animators");
        std::filesystem::create_directories(scratch_ / "clips");
        Resources::setAssetsFolder(scratch_);
    }
    void TearDown() override {
        // Points the assets folder back to its former place before the scratch folder is deleted.
        AnimationFixture::TearDown();
        std::filesystem::remove_all(scratch_);
    }
    // The folder must be one of those SetUp() created, as a stream does not create directories.
    std::filesystem::path write(const std::string& folder, const std::string& name, const std::string& text) {
        std::filesystem::path p = scratch_ / folder / (name + ".json");
        // The stream is a temporary that closes at the end of this statement, so the text is
        // completely written before the path is returned.
        std::ofstream(p) << text;
        return p;
    }

    std::filesystem::path scratch_;
};

TEST_F(ControllerLoading, RealFileLoadsOnceAndIsShared) {
    // The scratch folder is empty, so this test switches to the shared data; TearDown() still
    // restores the folder saved at the start.
    Resources::setAssetsFolder(dataFolder());
    auto controller = AnimatorController::load("TestFighter");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name(), "TestFighter");
    EXPECT_EQ(controller->parameters().size(), 8u);
    ASSERT_EQ(controller->layers().size(), 1u);
    EXPECT_EQ(controller->layers()[0].name, "Base Layer");
    EXPECT_EQ(controller->layers()[0].states.size(), 6u);
    EXPECT_EQ(controller->stateIndex(0, "attack"), 2);
    // Compares the pointers: the general resource lookup must hand out the same object, not a
    // second copy with equal contents.
    EXPECT_EQ(Resources::load<AnimatorController>("TestFighter"), controller);
}

// One broken file and the message it must cause. The tail begins directly after the closing quote
// of the file's path, so it includes the colon or the space that follows.
struct BadFile {
    const char* what;
    std::string text;
    std::string tail; // the log line after the file name
};

TEST_F(ControllerLoading, MalformedFileFailsWithTheFileAndThePlace) {
    const std::string clips = R"("clips": [{"name": "a", "length": 1}])";
    // One parameter each of type bool, float and int, so a case can pair a condition or a blend
    // with a parameter of the wrong kind.
    const std::string params = R"("parameters": [{"name": "attack", "type": "bool"}, {"name": "Blend", "type": "float"}, {"name": "Round", "type": "int"}])";
    // Wraps the given states in an otherwise valid controller with the one layer "Base", the clip
    // "a" and the parameters above, so that the mistake under test is the only one.
    auto layer = [&](const std::string& states) {
        return "{" + clips + ", " + params + R"(, "layers": [{"name": "Base", "states": [)" + states + "]}]}";
    };
    // Positions count from zero: /layers/0/states/1/behaviours/1 is the second behaviour of the
    // second state, reached because "JournalSMB" before it is registered. The names in brackets go
    // as deep as the place allows, so a duplicate state name is reported with its layer alone. In
    // the syntax case the second line has two spaces before the brace, which puts the first comma
    // in column 18 and the unexpected one in column 19. Equal blend thresholds, 2 and 2, already
    // count as not rising.
    const BadFile cases[] = {
        {"syntax", "{\"layers\": [\n  {\"name\": \"Base\",,}]}",
         R"(: not valid JSON: parse error at line 2, column 19: syntax error while parsing object key - unexpected ','; expected string literal)"},
        {"root kind", "[]", R"( at /: expected an object, found an array)"},
        {"no layers", "{" + clips + "}", R"( at /: missing member "layers")"},
        {"unknown behaviour",
         layer(R"({"name": "idle", "clip": "a"}, {"name": "attack", "clip": "a", "behaviours": ["JournalSMB", "AttackSMBX"]})"),
         R"( at /layers/0/states/1/behaviours/1 (layer "Base", state "attack"): unknown state behaviour "AttackSMBX")"},
        {"unknown parameter",
         layer(R"({"name": "idle", "clip": "a", "transitions": [{"to": "idle", "conditions": [{"parameter": "atack", "mode": "If"}]}]})"),
         R"( at /layers/0/states/0/transitions/0/conditions/0/parameter (layer "Base", state "idle"): unknown parameter "atack")"},
        {"mode of another kind",
         layer(R"({"name": "idle", "clip": "a", "transitions": [{"to": "idle", "conditions": [{"parameter": "attack", "mode": "Greater", "threshold": 1}]}]})"),
         R"( at /layers/0/states/0/transitions/0/conditions/0/mode (layer "Base", state "idle"): the mode Greater does not apply to the bool parameter "attack")"},
        {"int threshold not whole",
         layer(R"({"name": "idle", "clip": "a", "transitions": [{"to": "idle", "conditions": [{"parameter": "Round", "mode": "Equals", "threshold": 1.5}]}]})"),
         R"( at /layers/0/states/0/transitions/0/conditions/0/threshold (layer "Base", state "idle"): expected a whole number, found a number)"},
        {"misspelt key",
         layer(R"({"name": "idle", "clip": "a", "transitions": [{"to": "idle", "hasExitTime": true, "exitTIme": 0.9}]})"),
         R"( at /layers/0/states/0/transitions/0/exitTIme (layer "Base", state "idle"): unknown key "exitTIme" (expected one of: to, conditions, hasExitTime, exitTime, duration, offset))"},
        {"unknown destination",
         layer(R"({"name": "idle", "clip": "a", "transitions": [{"to": "nowhere", "hasExitTime": true}]})"),
         R"( at /layers/0/states/0/transitions/0/to (layer "Base", state "idle"): unknown state "nowhere")"},
        {"transition that can never wait",
         layer(R"({"name": "idle", "clip": "a", "transitions": [{"to": "idle", "duration": 0.2}]})"),
         R"( at /layers/0/states/0/transitions/0 (layer "Base", state "idle"): a transition needs a condition or an exit time)"},
        {"second state of a name", layer(R"({"name": "idle", "clip": "a"}, {"name": "idle", "clip": "a"})"),
         R"( at /layers/0/states/1/name (layer "Base"): a second state named "idle")"},
        {"unknown clip", layer(R"({"name": "idle", "clip": "b"})"),
         R"( at /layers/0/states/0/clip (layer "Base", state "idle"): unknown clip "b")"},
        {"blend thresholds not rising",
         layer(R"({"name": "hit", "blend": {"parameter": "Blend", "motions": [{"clip": "a", "threshold": 2}, {"clip": "a", "threshold": 2}]}})"),
         R"( at /layers/0/states/0/blend/motions/1/threshold (layer "Base", state "hit"): blend thresholds must rise from one motion to the next)"},
        {"blend over a bool", layer(R"({"name": "hit", "blend": {"parameter": "attack", "motions": [{"clip": "a", "threshold": 0}]}})"),
         R"( at /layers/0/states/0/blend/parameter (layer "Base", state "hit"): a blend runs over a float parameter)"},
        {"unknown default state",
         "{" + clips + R"(, "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "idle", "clip": "a"}]}]})",
         R"( at /layers/0/defaultState (layer "Base"): unknown default state "Idle")"},
        {"clip length of the wrong kind", R"({"clips": [{"name": "a", "length": "long"}], "layers": []})",
         R"( at /clips/0/length: expected a number, found a string)"},
        {"event past the clip's end",
         R"({"clips": [{"name": "a", "length": 1, "events": [{"function": "Hit", "time": 1.5}]}], "layers": []})",
         R"( at /clips/0/events/0/time: the event time 1.500000 s is outside the clip (0 to 1.000000 s))"},
        {"event with two arguments",
         R"({"clips": [{"name": "a", "length": 1, "events": [{"function": "Hit", "time": 0.5, "int": 1, "string": "x"}]}], "layers": []})",
         R"( at /clips/0/events/0: an event carries at most one argument ("int", "float" or "string"))"},
        {"unknown parameter type", R"({"parameters": [{"name": "p", "type": "boolean"}], "layers": []})",
         R"( at /parameters/0/type: unknown parameter type "boolean" (expected float, int, bool or trigger))"},
    };
    // Shows that the helper's frame loads when the states are right, and gives the animator a
    // controller that each failed load below must leave alone.
    auto current = AnimatorController::fromJson(layer(R"({"name": "idle", "clip": "a"})"), "good");
    ASSERT_TRUE(current);
    auto* animator = GameObject::create("A")->addComponent<Animator>();
    animator->setRuntimeAnimatorController(current);
    int n = 0;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name per case gives each its own file, so nothing loaded under an earlier name can
        // answer for it.
        const std::string name = "Bad" + std::to_string(n++);
        const std::filesystem::path path = write("animators", name, c.text);
        // Created inside the loop, so a message from an earlier case cannot satisfy the checks of
        // this one.
        LogCapture log;
        EXPECT_FALSE(animator->loadController(name));
        // The loader reports the file and the place, then the animator reports that it keeps its
        // controller; both lines are required. If the first is absent, the test prints the first
        // line that was logged.
        EXPECT_TRUE(log.contains("Failed to load animator controller \"" + path.string() + "\"" + c.tail))
            << (log.lines().empty() ? std::string("(no log)") : log.lines().front().text);
        EXPECT_TRUE(log.contains("Animator on \"A\": the controller \"" + name + "\" could not be loaded; the current one stays"));
        EXPECT_EQ(animator->runtimeAnimatorController(), current);
    }
}

TEST_F(ControllerLoading, MissingFileAndUnsafeNamesLoadNothing) {
    LogCapture log;
    EXPECT_FALSE(AnimatorController::load("Missing"));
    // The end of this line is the operating system's own wording for a file that does not exist.
    EXPECT_TRUE(log.contains("Animator controller \"Missing\" not read: cannot open " +
                             (scratch_ / "animators" / "Missing.json").string() + ": No such file or directory"));
    EXPECT_TRUE(log.contains("Resource not found: \"Missing\""));
    // Among these are a step to the parent folder, an absolute path and an empty path segment.
    // Each is refused because of its form, with a message different from the one for a missing
    // file.
    for (const std::string name : {"../secrets", "/etc/passwd", "a//b", ""}) {
        log.clear();
        EXPECT_FALSE(AnimatorController::load(name));
        EXPECT_TRUE(log.contains("Animator controller name \"" + name + "\" is not a plain asset name")) << name;
    }
}

TEST_F(ControllerLoading, ClipListLoadsForTheLegacyPlayerAndFailsWithThePlace) {
    // "Guard" is a file of the shared test data, not of the scratch folder.
    Resources::setAssetsFolder(dataFolder());
    auto set = AnimationClipSet::load("Guard");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->clips().size(), 3u);
    EXPECT_EQ(set->clips()[1].name, "block_3");
    EXPECT_FLOAT_EQ(set->clips()[1].length, 0.4f);
    EXPECT_EQ(set->clips()[1].wrapMode, WrapMode::Once);
    EXPECT_EQ(set->clips()[2].wrapMode, WrapMode::Loop);

    LogCapture log;
    // Text parsed directly has no path, so the name passed along with it appears in the message
    // where a file's path would stand.
    EXPECT_FALSE(AnimationClipSet::fromJson(R"({"clips": [{"name": "x", "length": 1, "wrapMode": "pingpong"}]})", "guard.json"));
    EXPECT_TRUE(log.contains(
        "Failed to load clip list \"guard.json\" at /clips/0/wrapMode: unknown wrap mode \"pingpong\" (expected once or loop)"));
}

} // namespace

/*
 * Checks how argument lists become an Options value, and that such a value can drive a short run
 * of the game. The parsing tests hand parseOptions ready-made lists without a program name and
 * look at both halves of its result: an empty error means the options may be read, while a refusal
 * carries its reason as text. The last test skips the parser, fills Options by hand and reads what
 * runGame printed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Game.hpp"
#include "Options.hpp"

namespace {

TEST(Options, ParsesEveryOption) {
    auto r = parseOptions({"--data-dir", "/tmp/w", "--seed", "42", "--frames", "120", "--realtime"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "/tmp/w");
    EXPECT_EQ(r.options.seed, 42u);
    // The frame limit is optional, so this must stop the test when it is unset: the next line
    // dereferences it.
    ASSERT_TRUE(r.options.frames);
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_TRUE(r.options.realtime);
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    auto shown = parseOptions({"--headless", "--window", "640x360", "--screenshot", "menu.png"});
    ASSERT_EQ(shown.error, "");
    EXPECT_TRUE(shown.options.headless);
    EXPECT_EQ(shown.options.window, std::make_pair(640, 360));
    EXPECT_EQ(shown.options.screenshot, "menu.png");
    EXPECT_FALSE(parseOptions({}).options.headless);
    EXPECT_TRUE(parseOptions({"--headless", "--sound"}).options.sound);
    EXPECT_FALSE(parseOptions({}).options.sound);
    // No --window leaves the size unset rather than giving a default pair.
    EXPECT_FALSE(parseOptions({}).options.window);
    auto fight = parseOptions({"--start-scene", "Wrestling_Match", "--script", "moves.txt"});
    ASSERT_EQ(fight.error, "");
    EXPECT_EQ(fight.options.startScene, "Wrestling_Match");
    EXPECT_EQ(fight.options.script, "moves.txt");
}

TEST(Options, BadCommandLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // Only a fragment of the message, so wording around it may change. It still tells cases
        // apart: a missing value after --data-dir's kind of option "needs a value", while an empty
        // one gets the option's own reason. For sizes, 20x20 is below 64 and 9000x720 fails by its
        // width alone.
        std::string reasonPart;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seed"}, "needs a value"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--seed", "12x"}, "--seed takes a whole number"},
        {{"--frames", "ten"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--start-scene"}, "needs a value"},
        {{"--start-scene", ""}, "--start-scene needs a scene name"},
        {{"--script", ""}, "--script needs a file"},
        {{"--log", "loud"}, "--log takes error, warning, info or debug, not 'loud'"},
        {{"--log", "WARNING"}, "--log takes error"},
        {{"--log"}, "needs a value"},
        {{"--window", "1280"}, "--window takes a size WxH"},
        {{"--window", "1280x"}, "--window takes a size WxH"},
        {{"--window", "x720"}, "--window takes a size WxH"},
        {{"--window", "-1280x720"}, "--window takes a size WxH"},
        {{"--window", "20x20"}, "each from 64 to 8192 pixels"},
        {{"--window", "9000x720"}, "each from 64 to 8192 pixels"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
    };
    for (const auto& c : cases) {
        auto r = parseOptions(c.args);
        // An accepted list fails here too, since its empty error contains no fragment.
        EXPECT_NE(r.error.find(c.reasonPart), std::string::npos) << c.args[0] << ": " << r.error;
    }
    EXPECT_NE(usage().find("--data-dir"), std::string::npos);
}

TEST(Options, TheLogShowsWarningsAndErrorsUnlessToldOtherwise) {
    using platform::LogLevel;
    EXPECT_EQ(parseOptions({}).options.logLevel, LogLevel::Warning);
    const std::pair<const char*, LogLevel> levels[] = {
        {"error", LogLevel::Error}, {"warning", LogLevel::Warning}, {"info", LogLevel::Info}, {"debug", LogLevel::Debug}};
    for (const auto& [name, level] : levels) {
        auto r = parseOptions({"--log", name});
        ASSERT_EQ(r.error, "") << name;
        EXPECT_EQ(r.options.logLevel, level) << name;
    }
}

TEST(Game, RunsTheGivenFramesAndReportsThem) {
    // The process id keeps parallel test runs apart; a folder already held by another game is
    // refused with status 1.
    auto dir = std::filesystem::temp_directory_path() / ("wrestling-game-test-" + std::to_string(::getpid()));
    Options o;
    o.dataDir = dir;
    // Without a limit, a headless run at the menu goes on until stopped.
    o.frames = 30;
    std::ostringstream out;
    EXPECT_EQ(runGame(o, out), 0);
    EXPECT_NE(out.str().find("scene loaded: Boot (0)"), std::string::npos);
    EXPECT_NE(out.str().find("frames: 30"), std::string::npos);
    // The EXPECT checks above do not leave the test on failure, so the folder is still removed.
    std::filesystem::remove_all(dir);
}

} // namespace

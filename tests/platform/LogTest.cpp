#include "platform/core/Log.hpp"

#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

using namespace platform;

TEST(Log, CaptureRecordsExactTextsAndLevels) {
    LogCapture cap;
    Log::info("DESTROY");
    Log::error("No own player found");
    Log::info("initialMaximumLevelPlayed ");
    EXPECT_TRUE(cap.contains("DESTROY"));
    EXPECT_TRUE(cap.contains("initialMaximumLevelPlayed "));
    EXPECT_FALSE(cap.contains("initialMaximumLevelPlayed"));
    EXPECT_EQ(cap.countLevel(LogLevel::Error), 1);
    EXPECT_TRUE(cap.containsPart("own player"));
}

// Standard error shows the lines at the echo level and above, with their level's prefix;
// a capture sees every line whatever the level.
TEST(Log, TheEchoLevelChoosesWhatStandardErrorShows) {
    struct Case {
        LogLevel level;
        const char* shown;
    } cases[] = {
        {LogLevel::Debug, "debug: d\ni\nwarning: w\nerror: e\n"},
        {LogLevel::Info, "i\nwarning: w\nerror: e\n"},
        {LogLevel::Warning, "warning: w\nerror: e\n"},
        {LogLevel::Error, "error: e\n"},
    };
    const LogLevel before = Log::echoLevel();
    const bool echo = Log::echo();
    Log::setEcho(true);
    for (const Case& c : cases) {
        std::ostringstream err;
        std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
        LogCapture cap;
        Log::setEchoLevel(c.level);
        Log::debug("d");
        Log::info("i");
        Log::warning("w");
        Log::error("e");
        std::cerr.rdbuf(saved);
        EXPECT_EQ(err.str(), c.shown);
        EXPECT_EQ(cap.lines().size(), 4u);
        EXPECT_EQ(cap.countLevel(LogLevel::Debug), 1);
    }
    Log::setEchoLevel(before);
    Log::setEcho(echo);
    EXPECT_EQ(before, LogLevel::Info) << "the default shows all but the debug lines";
}

// wants() says whether a line of a level would go anywhere: to standard error at the echo
// level and above while echo is on, and into a capture whatever the level.
TEST(Log, WantsALineExactlyWhenItWouldBeSeen) {
    struct Case {
        bool echo;
        LogLevel echoLevel;
        bool capture;
        LogLevel level;
        bool wanted;
    } cases[] = {
        {true, LogLevel::Info, false, LogLevel::Debug, false},
        {true, LogLevel::Info, false, LogLevel::Info, true},
        {true, LogLevel::Info, false, LogLevel::Error, true},
        {true, LogLevel::Debug, false, LogLevel::Debug, true},
        {true, LogLevel::Warning, false, LogLevel::Info, false},
        {false, LogLevel::Debug, false, LogLevel::Error, false},
        {false, LogLevel::Error, true, LogLevel::Debug, true},
        {true, LogLevel::Error, true, LogLevel::Info, true},
    };
    const LogLevel before = Log::echoLevel();
    const bool echo = Log::echo();
    for (const Case& c : cases) {
        Log::setEcho(c.echo);
        Log::setEchoLevel(c.echoLevel);
        if (c.capture) {
            LogCapture cap;
            EXPECT_EQ(Log::wants(c.level), c.wanted);
        } else {
            EXPECT_EQ(Log::wants(c.level), c.wanted);
        }
    }
    // Once the last capture has gone, nothing below the echo level is wanted.
    Log::setEcho(false);
    { LogCapture a; { LogCapture b; } EXPECT_TRUE(Log::wants(LogLevel::Debug)); }
    EXPECT_FALSE(Log::wants(LogLevel::Debug));
    Log::setEchoLevel(before);
    Log::setEcho(echo);
}

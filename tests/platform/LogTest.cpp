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

#include "platform/core/Log.hpp"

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

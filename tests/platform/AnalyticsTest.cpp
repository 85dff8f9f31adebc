/*
 * Logs analytics events under a fixed clock and checks both places they end up: a list in memory
 * and a file with one JSON object per line. The file is read back from a temporary data folder and
 * compared as text. Further tests take the data folder away or make it unusable, to show that
 * events are still kept in memory and how often the failure is logged.
 */
#include "platform/core/Log.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/DateTime.hpp"
#include "platform/services/Host.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/TempFolder.hpp"

using namespace platform;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Host::setDataFolder(folder.path());
        Analytics::clearEvents();
        // Freezes the time so that the expected lines can contain it literally; TearDown() must
        // return to the system clock, or later tests in the process would inherit this date.
        DateTime::setNow(DateTime(2024, 5, 1, 10, 0, 0));
    }
    void TearDown() override {
        DateTime::useSystemClock();
        Log::setEcho(true);
    }
    // Reads the file anew on each call, so it sees what has been written up to that moment.
    std::vector<std::string> lines() const {
        std::istringstream in(TempFolder::read(folder / "analytics.jsonl"));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    }
    TempFolder folder;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    Analytics::logEvent("Knockout", {{"MatchNo", 3}});
    Analytics::logEvent("rateus");
    Analytics::logEvent("Levels", {{"OTHER_MODES", "Started"}});
    Analytics::logEvent("isInternet", {{"connected", true}});
    // "b" is given before "a" to show that keys keep the order they were passed in and are not
    // sorted.
    Analytics::logEvent("Combo", {{"Combo Name", "SPB : 20"}, {"b", 1}, {"a", 2}});
    const std::vector<std::string> expected = {
        R"({"time":"05/01/2024 10:00:00","event":"Knockout","data":{"MatchNo":3}})",
        R"({"time":"05/01/2024 10:00:00","event":"rateus","data":{}})",
        R"({"time":"05/01/2024 10:00:00","event":"Levels","data":{"OTHER_MODES":"Started"}})",
        R"({"time":"05/01/2024 10:00:00","event":"isInternet","data":{"connected":true}})",
        R"({"time":"05/01/2024 10:00:00","event":"Combo","data":{"Combo Name":"SPB : 20","b":1,"a":2}})",
    };
    EXPECT_EQ(lines(), expected);
    ASSERT_EQ(Analytics::events().size(), 5u);
    EXPECT_EQ(Analytics::events()[0].name, "Knockout");
    EXPECT_EQ(Analytics::events()[0].data["MatchNo"], 3);
    EXPECT_TRUE(Analytics::events()[1].data.empty());

    // A later run appends to the same file.
    Analytics::clearEvents();
    Analytics::logEvent("GameStart", {{"State", "Started"}});
    EXPECT_EQ(lines().size(), 6u);
    EXPECT_EQ(Analytics::events().size(), 1u);
}

TEST_F(AnalyticsTest, UnwritableFileIsLoggedOnceAndEventsStillCount) {
    TempFolder::write(folder / "file", "x");
    Host::setDataFolder(folder / "file"); // a plain file cannot hold the log
    LogCapture log;
    Analytics::logEvent("rateus");
    Analytics::logEvent("moregames");
    EXPECT_EQ(log.countLevel(LogLevel::Error), 1);
    EXPECT_EQ(Analytics::events().size(), 2u);

    Host::setDataFolder(folder.path());
    Analytics::logEvent("moregames");
    Host::setDataFolder(folder / "file");
    // Two failures in a row gave one error; the success in between lets this one count as the
    // second.
    Analytics::logEvent("moregames"); // failing again after a success is logged again
    EXPECT_EQ(log.countLevel(LogLevel::Error), 2);

    Host::setDataFolder({}); // no data folder: memory only, no complaint
    log.clear();
    Analytics::logEvent("rateus");
    EXPECT_TRUE(log.lines().empty());

    // An array is refused as event data with a message, and the newest event in memory still holds
    // an object.
    Analytics::logEvent("bad", JsonValue::array({1, 2}));
    EXPECT_TRUE(log.containsPart("not a key-value object"));
    EXPECT_TRUE(Analytics::events().back().data.is_object());
}

} // namespace

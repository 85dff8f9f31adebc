#include "platform/services/DateTime.hpp"

#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DateTime, FormatAndParseRoundTrip) {
    struct Case { int y, mo, d, h, mi, s; const char* text; } cases[] = {
        {2000, 1, 1, 0, 0, 0, "01/01/2000 00:00:00"},
        {2024, 2, 29, 23, 59, 59, "02/29/2024 23:59:59"},
        {1, 1, 1, 0, 0, 0, "01/01/0001 00:00:00"},
        {9999, 12, 31, 23, 59, 59, "12/31/9999 23:59:59"},
        {1900, 3, 1, 12, 5, 7, "03/01/1900 12:05:07"},
        {2100, 12, 31, 1, 2, 3, "12/31/2100 01:02:03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.format(), c.text);
        const auto back = DateTime::parse(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, t);
        EXPECT_EQ(back->year(), c.y);
        EXPECT_EQ(back->month(), c.mo);
        EXPECT_EQ(back->day(), c.d);
        EXPECT_EQ(back->hour(), c.h);
        EXPECT_EQ(back->minute(), c.mi);
        EXPECT_EQ(back->second(), c.s);
    }
    EXPECT_EQ(DateTime::parse("1/2/2000 3:04:5")->format(), "01/02/2000 03:04:05");
    EXPECT_EQ(DateTime(2024, 6, 2).dayOfWeek(), 0); // a Sunday
    EXPECT_EQ(DateTime(2000, 1, 1).dayOfWeek(), 6);
}

TEST(DateTime, MalformedOrImpossibleTextGivesNothing) {
    const char* bad[] = {"", "01/01/2000", "01/01/2000 00:00", "13/01/2000 00:00:00", "02/30/2023 00:00:00",
                         "02/29/1900 00:00:00", "00/10/2000 00:00:00", "01/01/2000 24:00:00", "01/01/2000 00:60:00",
                         "01/01/00 00:00:00", "01-01-2000 00:00:00", "01/01/2000 00:00:00 ", " 01/01/2000 00:00:00",
                         "001/01/2000 00:00:00", "01/01/2000T00:00:00", "aa/bb/cccc dd:ee:ff", "01/01/0000 00:00:00"};
    for (const char* text : bad) {
        EXPECT_FALSE(DateTime::parse(text).has_value()) << text;
    }
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime()); // an impossible date is not silently moved
}

TEST(DateTime, ArithmeticAcrossMonthsYearsAndLeapDays) {
    const DateTime accepted(2024, 2, 28, 10, 0, 0);
    EXPECT_EQ(accepted.addDays(1).format(), "02/29/2024 10:00:00");
    EXPECT_EQ(accepted.addDays(2).format(), "03/01/2024 10:00:00");
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).addSeconds(1).format(), "01/01/2024 00:00:00");
    EXPECT_EQ(DateTime(2024, 3, 1).addHours(-1).format(), "02/29/2024 23:00:00");
    EXPECT_EQ(DateTime(2024, 3, 1).addMinutes(90).format(), "03/01/2024 01:30:00");
    EXPECT_EQ((DateTime(2024, 3, 1) - TimeSpan(1, 0, 0, 1)).format(), "02/28/2024 23:59:59");
    // Clamped at the calendar's ends, never wrapped.
    EXPECT_EQ(DateTime(9999, 12, 31).addDays(5).year(), 9999);
    EXPECT_EQ(DateTime(1, 1, 1).addDays(-5), DateTime());
}

TEST(TimeSpan, PartsAndTotals) {
    // Accepted at 10:00:00, looked at 09:00:00 the next day: one hour left.
    const DateTime played(2024, 5, 1, 10, 0, 0);
    const DateTime next = played.addDays(1);
    const DateTime now(2024, 5, 2, 9, 0, 0);
    EXPECT_EQ((now - played).days(), 0);
    const TimeSpan left = next - now;
    EXPECT_EQ(left.hours(), 1);
    EXPECT_EQ(left.minutes(), 0);
    EXPECT_EQ(left.seconds(), 0);
    EXPECT_EQ((DateTime(2024, 5, 2, 10, 0, 0) - played).days(), 1);

    const TimeSpan span(2, 3, 4, 5);
    EXPECT_EQ(span.days(), 2);
    EXPECT_EQ(span.hours(), 3);
    EXPECT_EQ(span.minutes(), 4);
    EXPECT_EQ(span.seconds(), 5);
    EXPECT_DOUBLE_EQ(span.totalHours(), 51.0 + 4.0 / 60 + 5.0 / 3600);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
    EXPECT_DOUBLE_EQ(TimeSpan::fromMinutes(90).totalHours(), 1.5);
    EXPECT_EQ(TimeSpan::fromSeconds(1.2345).milliseconds(), 235); // to the nearest millisecond

    // A clock set back: the parts carry the sign, the countdown shows the longer wait.
    const TimeSpan back = DateTime(2024, 4, 30, 6, 30, 0) - played;
    EXPECT_EQ(back.days(), -1);
    EXPECT_EQ(back.hours(), -3);
    EXPECT_EQ(back.minutes(), -30);
    const TimeSpan wait = next - DateTime(2024, 4, 30, 6, 30, 0);
    EXPECT_EQ(wait.days(), 2);
    EXPECT_EQ(wait.hours(), 3);
    EXPECT_EQ(wait.minutes(), 30);
    EXPECT_LT(back, TimeSpan());
    EXPECT_EQ(-back, DateTime(2024, 5, 1, 10, 0, 0) - DateTime(2024, 4, 30, 6, 30, 0));
}

TEST(DateTime, NowIsReplaceableInTests) {
    DateTime::setNow(DateTime(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(DateTime::now().format(), "05/01/2024 10:00:00");
    DateTime::useSystemClock();
    const DateTime real = DateTime::now();
    EXPECT_GE(real.year(), 2024);
    EXPECT_TRUE(DateTime::parse(real.format()).has_value());
}

// The system clock read over a change of second (its local time is worked out once a second):
// never going back, each reading the local time of that instant.
TEST(DateTime, TheSystemClockRunsOnAcrossItsSeconds) {
    DateTime::useSystemClock();
    const auto local = [](std::time_t t) {
        std::tm tm{};
        ::localtime_r(&t, &tm);
        return DateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec);
    };
    DateTime previous = DateTime::now();
    const DateTime first = previous;
    int seconds = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < end) {
        using std::chrono::system_clock;
        const std::time_t before = system_clock::to_time_t(system_clock::now());
        const DateTime now = DateTime::now();
        const std::time_t after = system_clock::to_time_t(system_clock::now());
        ASSERT_GE(now, previous);
        ASSERT_GE(now, local(before)) << now.format();
        ASSERT_LT(now, local(after).addSeconds(1)) << now.format();
        seconds += now.second() != previous.second();
        previous = now;
    }
    EXPECT_GE(seconds, 1);
    EXPECT_GE((previous - first).totalSeconds(), 1.0);
}

} // namespace

#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/TimeSpan.hpp"

namespace platform {

// A local calendar date and time of day (no time zone), from 01/01/0001 to 12/31/9999, with
// 100-nanosecond ticks. The text form is "MM/dd/yyyy HH:mm:ss" ("01/01/2000 00:00:00").
class DateTime {
public:
    // Midnight of 01/01/0001.
    constexpr DateTime() = default;
    // The fields must name a real date and time (month 1-12, day within the month, hour
    // 0-23, ...); out-of-range fields give 01/01/0001 00:00:00.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The local time now; tests put a fixed time in its place.
    static DateTime now();
    static void setNow(const DateTime& fixed);
    static void useSystemClock();

    // Reads "MM/dd/yyyy HH:mm:ss" (one or two digits for all fields but the year); anything
    // else, or an impossible date, gives nothing.
    static std::optional<DateTime> parse(std::string_view text);
    std::string format() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TimeSpan::ticksPerSecond % 60); }
    // 0 Sunday to 6 Saturday.
    int dayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::ticksPerDay + 1) % 7); }
    std::int64_t ticks() const { return ticks_; }

    // Arithmetic stays within the calendar's range (results are clamped to its ends).
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    struct Civil {
        int year, month, day;
    };
    Civil civil() const;

    std::int64_t ticks_ = 0;
};

} // namespace platform

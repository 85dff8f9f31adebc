/*
 * Holds a signed duration as a single 64-bit tick count and computes everything else from it on
 * demand. The constants build on one another from the millisecond up, and the constructors, parts
 * and totals use them to go between ticks and units. Only the factories that take fractions are
 * defined out of line, as they have to round and clamp.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace platform {

// A signed length of time with 100-nanosecond ticks. The parts (days, hours, minutes,
// seconds, milliseconds) are the span's whole units with the span's sign: -1 day 2 hours
// has days() -1 and hours() -2. The totals are the whole span in one unit, with fractions.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1'000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // The int parts are widened by the 64-bit constants before they are added. They need not be in
    // their usual ranges: (0, 90, 0) is the same span as (1, 30, 0).
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * ticksPerHour + minutes * ticksPerMinute + seconds * ticksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * ticksPerDay + hours * ticksPerHour + minutes * ticksPerMinute + seconds * ticksPerSecond) {}

    // Rounded to the nearest millisecond.
    static TimeSpan fromDays(double days);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMilliseconds(double milliseconds);

    constexpr std::int64_t ticks() const { return ticks_; }
    // Integer division drops the fraction towards zero, so -36 hours has days() -1, not -2, and
    // hours() -12.
    constexpr int days() const { return static_cast<int>(ticks_ / ticksPerDay); }
    // Whole hours first, then what is left over from whole days: 26.5 hours gives 26 % 24 = 2,
    // with days() 1 and minutes() 30.
    constexpr int hours() const { return static_cast<int>(ticks_ / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks_ / ticksPerMillisecond % 1000); }

    // The ticks become a double before the division, which keeps the fraction: 36 hours is 1.5
    // days.
    constexpr double totalDays() const { return static_cast<double>(ticks_) / ticksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ticks_) / ticksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks_) / ticksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks_) / ticksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks_) / ticksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    // Compares ticks_ alone, and being defaulted it also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace platform

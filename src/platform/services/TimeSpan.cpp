/*
 * Turns fractional days, hours, minutes, seconds or milliseconds into ticks through one shared
 * helper, which rounds to whole milliseconds and clamps before it multiplies.
 */
#include "platform/services/TimeSpan.hpp"

#include <cmath>

namespace platform {
namespace {
TimeSpan interval(double value, double millisecondsPerUnit) {
    // Halves round away from zero: 2.5 ms becomes 3 and -2.5 ms becomes -3.
    const double ms = std::round(value * millisecondsPerUnit);
    // Beyond about 29,000 years either way the tick count would overflow: clamp.
    constexpr double limit = 9.2e14;
    const double clamped = ms > limit ? limit : (ms < -limit ? -limit : ms);
    // 1.5 seconds arrives as 1500 ms and gives 15,000,000 ticks; the limit gives 9.2e18, just
    // under the 64-bit maximum of about 9.22e18.
    return TimeSpan(static_cast<std::int64_t>(clamped) * TimeSpan::ticksPerMillisecond);
}
} // namespace

TimeSpan TimeSpan::fromDays(double days) { return interval(days, 86'400'000.0); }
TimeSpan TimeSpan::fromHours(double hours) { return interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::fromMinutes(double minutes) { return interval(minutes, 60'000.0); }
TimeSpan TimeSpan::fromSeconds(double seconds) { return interval(seconds, 1'000.0); }
TimeSpan TimeSpan::fromMilliseconds(double milliseconds) { return interval(milliseconds, 1.0); }

} // namespace platform

/*
 * Converts between calendar fields, text and a single count of ticks since 01/01/0001, which is
 * the only thing a DateTime stores. Construction and parse check the fields and turn them into
 * days and then ticks; format and the date getters go back through civil, which works the date out
 * again at each call. now reads the system clock unless a fixed time has been set, and addition
 * clamps to the calendar's ends.
 */
#include "platform/services/DateTime.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999LL; // 12/31/9999 23:59:59.9999999

std::optional<DateTime>& fixedNow() {
    static std::optional<DateTime> fixed;
    return fixed;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Days from 01/01/0001 to the given date (proleptic Gregorian calendar).
std::int64_t daysFromCivil(int y, int m, int d) {
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t py = y - 1;
    // Counts the whole years before y with their leap days, then the days before the month. For
    // 03/01/2000: 1999 * 365 + 499 - 19 + 4 = 730119, plus 59 for January and February, plus 1
    // below for the leap day, gives 730179.
    std::int64_t days = py * 365 + py / 4 - py / 100 + py / 400 + before[m - 1] + d - 1;
    if (m > 2 && isLeap(y)) {
        ++days;
    }
    return days;
}

bool valid(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before the day because daysInMonth uses it as an array index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// Reads a field of minDigits..maxDigits digits at text[pos], then the separator (if any).
bool field(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, char separator, int& out) {
    int digits = 0;
    out = 0;
    // Stopping at maxDigits keeps out small, and a longer number then fails at the separator:
    // "123/" leaves the 3 where the slash should be.
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        out = out * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits < minDigits) {
        return false;
    }
    if (separator != '\0') {
        if (pos >= text.size() || text[pos] != separator) {
            return false;
        }
        ++pos;
    }
    return true;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (valid(year, month, day, hour, minute, second)) {
        ticks_ = daysFromCivil(year, month, day) * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour +
                 minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond;
    }
}

DateTime DateTime::now() {
    if (fixedNow()) {
        return *fixedNow();
    }
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    // The local time of a whole second is worked out once (a panel that reads the clock each
    // frame asks for the same second sixty times).
    struct Second {
        std::time_t seconds = -1;
        DateTime local;
    };
    // One copy per thread, so the cached second needs no lock.
    thread_local Second last;
    if (seconds != last.seconds) {
        std::tm local{};
        ::localtime_r(&seconds, &local);
        last.seconds = seconds;
        // tm counts years from 1900 and months from 0. A leap second may read as 60, which the
        // constructor would refuse and turn into 01/01/0001, so it is held at 59.
        last.local = DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                              local.tm_sec > 59 ? 59 : local.tm_sec);
    }
    const auto sub = std::chrono::duration_cast<std::chrono::microseconds>(
                         clock - std::chrono::system_clock::from_time_t(seconds))
                         .count();
    // A microsecond is 10 ticks of 100 ns; the cache holds whole seconds, so the fraction is added
    // anew at each call.
    return last.local + TimeSpan(sub * 10);
}

void DateTime::setNow(const DateTime& fixed) { fixedNow() = fixed; }
void DateTime::useSystemClock() { fixedNow().reset(); }

std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The calls share pos and must run in the text's order; the final test refuses anything after
    // the seconds.
    if (!field(text, pos, 1, 2, '/', month) || !field(text, pos, 1, 2, '/', day) ||
        !field(text, pos, 4, 4, ' ', year) || !field(text, pos, 1, 2, ':', hour) ||
        !field(text, pos, 1, 2, ':', minute) || !field(text, pos, 1, 2, '\0', second) || pos != text.size()) {
        return std::nullopt;
    }
    // Checked here as well because the constructor answers bad fields with 01/01/0001, which a
    // caller could not tell from a real date.
    if (!valid(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::format() const {
    const Civil c = civil();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, hour(), minute(),
                  second());
    return buffer;
}

DateTime::Civil DateTime::civil() const {
    // Walk down from 400-, 100- and 4-year cycles to the year, then the month.
    std::int64_t days = ticks_ / TimeSpan::ticksPerDay;
    const std::int64_t n400 = days / 146097;
    days %= 146097;
    std::int64_t n100 = days / 36524;
    // The last day of a 400-year cycle would start a fifth century, and likewise the last day of a
    // leap year a fifth year below. For 12/31/0400 days is 146096: 146096 / 36524 = 4 becomes 3,
    // later 1460 / 365 = 4 becomes 3, and the year is 300 + 96 + 3 + 1 = 400.
    if (n100 == 4) {
        n100 = 3;
    }
    days -= n100 * 36524;
    const std::int64_t n4 = days / 1461;
    days %= 1461;
    std::int64_t n1 = days / 365;
    if (n1 == 4) {
        n1 = 3;
    }
    days -= n1 * 365;
    const int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int month = 1;
    while (days >= daysInMonth(year, month)) {
        days -= daysInMonth(year, month);
        ++month;
    }
    return {year, month, static_cast<int>(days) + 1};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }

DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t delta = span.ticks();
    // Compares by subtraction, since adding a large span first could overflow the 64-bit count.
    if (delta > 0 && ticks_ > maxTicks - delta) {
        return DateTime(maxTicks);
    }
    if (delta < 0 && ticks_ < -delta) {
        return DateTime(std::int64_t{0});
    }
    return DateTime(ticks_ + delta);
}

} // namespace platform

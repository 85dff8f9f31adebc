#pragma once
#include <string>

// How the screens and their log lines write numbers, the way the phone's platform writes
// them: a whole number to the nearest (exact halves to the even neighbour), the fixed format
// without decimals or with a few (halves away from zero, as the number reads: 0.25 shows
// "0.3" in "f1") and the plain float text (up to 7 significant digits, so 0.6 x 100 shows
// "60" and 48.75 shows "48.75"; the screens show a negative zero as "0", the match's log
// lines write it as it is, "-0").
class NumberText {
public:
    NumberText() = delete;

    static std::string nearestWhole(float value);
    static std::string noDecimals(float value);
    static std::string fixed(float value, int decimals);
    static std::string general(float value);
    static std::string plain(float value);
};

#pragma once
#include <string>

// How the menu screens write numbers, the way the phone's platform writes them: a whole
// number to the nearest (exact halves to the even neighbour), the fixed format without
// decimals (halves away from zero) and the plain float text (up to 7 significant digits,
// so 0.6 x 100 shows "60" and 48.75 shows "48.75").
class NumberText {
public:
    NumberText() = delete;

    static std::string nearestWhole(float value);
    static std::string noDecimals(float value);
    static std::string general(float value);
};

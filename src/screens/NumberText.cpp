/*
 * Turns floats into the texts the screens and logs show; fixed and general both build on plain, so
 * they work from the number's 7-digit reading.
 */
#include "screens/NumberText.hpp"

#include <cmath>
#include <cstdio>

#include "platform/core/Math.hpp"

std::string NumberText::nearestWhole(float value) { return std::to_string(platform::Mathf::roundToInt(value)); }

std::string NumberText::noDecimals(float value) {
    const double rounded = std::round(static_cast<double>(value)); // halves away from zero
    // The integer cast also drops a negative zero: -0.4 gives "0", while -2.5 gives "-3".
    return std::to_string(static_cast<long long>(rounded));
}

std::string NumberText::fixed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Through the shortest decimal text first, so 0.25f counts as the half it reads as.
    const double exact = std::stod(plain(value));
    // For 0.35f with one decimal, 0.35 scales to 3.5 and gives "0.4"; the float itself lies just
    // below 0.35 and would give "0.3".
    const double rounded = std::round(exact * scale) / scale;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    return text;
}

std::string NumberText::general(float value) {
    std::string out = plain(value);
    if (out == "-0") out = "0";
    return out;
}

std::string NumberText::plain(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

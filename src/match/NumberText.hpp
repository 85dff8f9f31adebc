#pragma once
#include <cmath>
#include <cstdio>
#include <string>

// Numbers as the game's screens and log lines show them: plain float text with up to seven
// significant digits (0.6 × 100 shows "60"), and fixed formats ("f1") that round halves
// away from zero.
namespace number_text {

inline std::string plain(float v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.7g", static_cast<double>(v));
    return out;
}

inline std::string fixed(float v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Through the shortest decimal text first, so 0.25f counts as the half it reads as.
    const double exact = std::stod(plain(v));
    const double rounded = std::round(exact * scale) / scale;
    char out[48];
    std::snprintf(out, sizeof out, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    return out;
}

} // namespace number_text

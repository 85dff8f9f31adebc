#pragma once
#include <cstdint>

namespace platform {

// The game's one random source. Seeded at engine start (a fixed seed gives the same game).
class Random {
public:
    static void seed(std::uint64_t seed);
    // A whole number from a up to, but not including, b (a when b <= a).
    static int range(int a, int b);
    // A number from a to b, both included.
    static float range(float a, float b);
    // A number from 0 to 1, both included.
    static float value();
};

} // namespace platform

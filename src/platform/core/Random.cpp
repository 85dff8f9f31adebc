#include "platform/core/Random.hpp"

namespace platform {
namespace {
// A 64-bit PCG step: small, fast, and the same sequence on every machine.
std::uint64_t g_state = 0x853c49e6748fea9bULL;
constexpr std::uint64_t kMul = 6364136223846793005ULL;
constexpr std::uint64_t kInc = 1442695040888963407ULL;

std::uint32_t next32() {
    std::uint64_t old = g_state;
    g_state = old * kMul + kInc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}
} // namespace

void Random::seed(std::uint64_t seed) {
    g_state = 0;
    next32();
    g_state += seed;
    next32();
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    do {
        r = next32();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::value() { return static_cast<float>(next32() / 4294967295.0); }

float Random::range(float a, float b) { return a + (b - a) * value(); }

} // namespace platform

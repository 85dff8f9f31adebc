// The memo of euler angles gives, for every input, the very bits the math functions give:
// a repeated input is answered from memory, any other input is worked out again.
#include "match/EulerMemo.hpp"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

template <class T> bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

TEST(EulerMemo, AnswersEveryInputAsTheMathFunctionsDo) {
    const platform::Quaternion turned = platform::euler(10.0f, 250.0f, -5.0f);
    // Repeats, a change back and forth, and inputs equal in value but not in bits.
    const std::vector<platform::Quaternion> rotations = {
        platform::identityRotation, platform::identityRotation, turned, turned, platform::identityRotation,
        {1.0f, -0.0f, -0.0f, -0.0f}, {-1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, turned,
    };
    EulerMemo memo;
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        EXPECT_TRUE(sameBits(memo.eulerAngles(rotations[i]), platform::eulerAngles(rotations[i]))) << i;
    }
    const std::vector<platform::Vector3> angles = {
        {0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}, {0.0f, 90.0f, 0.0f},
        {-0.0f, 90.0f, -0.0f}, {0.0f, -90.0f, 0.0f}, {45.0f, 0.0f, 180.0f}, {45.0f, 0.0f, 180.0f},
    };
    for (std::size_t i = 0; i < angles.size(); ++i) {
        EXPECT_TRUE(sameBits(memo.euler(angles[i]), platform::euler(angles[i]))) << i;
    }
    // Two rotations equal in value whose answers differ in their bits (a 0 and a -0): a memo
    // that compared values would give the first answer for both.
    const platform::Quaternion halfTurn{0.0f, 1.0f, 0.0f, 0.0f}, halfTurnSigned{0.0f, 1.0f, 0.0f, -0.0f};
    ASSERT_FALSE(sameBits(platform::eulerAngles(halfTurn), platform::eulerAngles(halfTurnSigned)));
    EXPECT_TRUE(sameBits(memo.eulerAngles(halfTurn), platform::eulerAngles(halfTurn)));
    EXPECT_TRUE(sameBits(memo.eulerAngles(halfTurnSigned), platform::eulerAngles(halfTurnSigned)));
}

} // namespace

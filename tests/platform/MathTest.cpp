/*
 * Pins down the conventions of the maths layer: left-handed axes, angles in degrees, rounding,
 * wrapping, transform hierarchies and seeded random numbers. Most checks compare results within a
 * tolerance through expectNear. The Euler conversions are held to a stricter rule: plain reference
 * versions written here must agree with them bit for bit. The transform test needs a live engine
 * for its objects, while the random test reseeds the shared generator and replays the same
 * sequence of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerIsAppliedZThenXThenYAndReadsBack) {
    // Yaw of 90 turns forward to the right (left-handed, y up).
    expectNear(euler(0, 90, 0) * vec3::forward, vec3::right);
    // Pitch of 90 turns forward down.
    expectNear(euler(90, 0, 0) * vec3::forward, vec3::down);
    struct Case {
        Vector3 angles;
    } cases[] = {{{10, 20, 30}}, {{0, 180, 0}}, {{45, 270, 5}}, {{300, 15, 90}}};
    for (const auto& c : cases) {
        // Several angle triples can describe one rotation, so the angles read back are not
        // compared with the input. Two rotations that turn both forward and up alike are the same.
        Vector3 back = eulerAngles(euler(c.angles));
        expectNear(euler(back) * vec3::forward, euler(c.angles) * vec3::forward);
        expectNear(euler(back) * vec3::up, euler(c.angles) * vec3::up);
    }
    // Here the angles themselves must return, which holds because a pitch of 10 lies well within a
    // quarter turn. The tolerance is wider since the values are degrees.
    expectNear(eulerAngles(euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
}

// The long way of euler and eulerAngles: every axis normalised, every angle wrapped with
// fmod. The short ways the game uses must give the very same bits (a fight's course rests on
// them).
Quaternion eulerTheLongWay(float x, float y, float z) {
    // The rightmost factor acts first on a vector, so this reads as Z, then X, then Y. Swapping
    // factors gives another rotation.
    return angleAxis(y, vec3::up) * angleAxis(x, vec3::right) * angleAxis(z, vec3::forward);
}
// Brings an angle into 0 to 360, with 360 excluded: -90 becomes 270 and 720.5 becomes 0.5. A tiny
// negative angle rounds to 360 when 360 is added, and the last test turns that, and anything
// within 1e-4 below it, into 0.
float wrapTheLongWay(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}
// Reads the angles from the rotation matrix, where m[2] is the turned forward axis and the negated
// y of it is the sine of the pitch. Near straight up or down, yaw and roll turn about the same
// line and cannot be told apart, so roll is set to 0 and yaw takes the whole turn. The limit of
// 0.9999 is a pitch of about 89.2 degrees.
Vector3 eulerAnglesTheLongWay(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can leave the sine slightly beyond 1, for which asin would return NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapTheLongWay(x * Mathf::Rad2Deg), wrapTheLongWay(y * Mathf::Rad2Deg), wrapTheLongWay(z * Mathf::Rad2Deg)};
}
// Comparing bits tells 0.0 from -0.0, which == on floats would call equal.
std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(Math, EulerAndEulerAnglesGiveTheBitsOfTheLongWay) {
    const float angles[] = {0.0f,   -0.0f,  0.5f,      -12.25f,   45.0f,  89.999f, 90.0f,   135.0f,
                            180.0f, -180.0f, 270.0f, 359.99997f, 360.0f, 720.5f, -1000.0f, 1e6f};
    // Sixteen values on three axes give 4096 rotations, with negative zero, whole turns and very
    // large angles among them.
    for (float x : angles) {
        for (float y : angles) {
            for (float z : angles) {
                const Quaternion fast = euler(x, y, z);
                const Quaternion slow = eulerTheLongWay(x, y, z);
                for (int i = 0; i < 4; ++i) ASSERT_EQ(bitsOf(fast[i]), bitsOf(slow[i])) << x << " " << y << " " << z;
                const Vector3 back = eulerAngles(fast);
                // Both readers get the same quaternion, so a mismatch here can come only from
                // reading the angles back, not from building the rotation.
                const Vector3 backSlow = eulerAnglesTheLongWay(fast);
                for (int i = 0; i < 3; ++i) ASSERT_EQ(bitsOf(back[i]), bitsOf(backSlow[i])) << x << " " << y << " " << z;
            }
        }
    }
    // Rotations that are not of length one, and ones read straight up or down.
    const Quaternion odd[] = {{2.0f, 0.0f, 0.0f, 0.0f}, {0.3f, -0.2f, 0.9f, 0.1f}, {0.7071068f, 0.7071068f, 0.0f, 0.0f},
                              {0.7071068f, -0.7071068f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, -1.0f}};
    for (const Quaternion& q : odd) {
        const Vector3 a = eulerAngles(q), b = eulerAnglesTheLongWay(q);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bitsOf(a[i]), bitsOf(b[i])) << i;
    }
}

TEST(Math, LookRotationAndAngles) {
    expectNear(lookRotation({1, 0, 0}) * vec3::forward, {1, 0, 0});
    expectNear(lookRotation({0, 0, -1}) * vec3::up, {0, 1, 0});
    EXPECT_NEAR(angle(Vector3{1, 0, 0}, Vector3{0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(angle(euler(0, 0, 0), euler(0, 90, 0)), 90.0f, 1e-3f);
    // The step is a distance: 2 of the 10 units are covered. In the next line the target is only 1
    // away, so the result stops there and does not overshoot.
    expectNear(moveTowards({0, 0, 0}, {10, 0, 0}, 2.0f), {2, 0, 0});
    expectNear(moveTowards({0, 0, 0}, {1, 0, 0}, 2.0f), {1, 0, 0});
    expectNear(lerp(Vector3{0, 0, 0}, Vector3{10, 0, 0}, 2.0f), {10, 0, 0}); // clamped
    expectNear(rotateTowards(euler(0, 0, 0), euler(0, 90, 0), 30.0f) * vec3::forward, euler(0, 30, 0) * vec3::forward);
}

TEST(Math, MathfRoundsHalvesToEvenAndWraps) {
    struct Case {
        float in;
        int out;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::roundToInt(c.in), c.out) << c.in;
    // 7 leaves 1 after two spans of 3, and -1 wraps up to 2 instead of staying negative. pingPong
    // runs to 3 and back, so 4 is one step on the way back, at 2.
    EXPECT_FLOAT_EQ(Mathf::repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_TRUE(Mathf::approximately(0.1f + 0.2f, 0.3f));
    EXPECT_EQ(Color32::fromColor(Color32(12, 200, 255, 7).toColor()), Color32(12, 200, 255, 7));
}

TEST(Math, TransformHierarchyKeepsWorldPoseOnReparent) {
    Engine engine;
    GameObject* parent = GameObject::create("Parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setRotation(euler(0, 90, 0));
    GameObject* child = GameObject::create("Child", parent->transform());
    child->transform()->setLocalPosition({0, 0, 1});
    // The parent's yaw of 90 turns the local offset (0, 0, 1) into (1, 0, 0), and the parent's
    // position adds 10 on x.
    expectNear(child->transform()->position(), {11, 0, 0});
    expectNear(child->transform()->forward(), {1, 0, 0});
    child->transform()->setParent(nullptr, true);
    expectNear(child->transform()->position(), {11, 0, 0});
    // With false the local numbers are kept and the world pose changes, the reverse of the call
    // before it. The former world position (11, 0, 0) is now read as a local one.
    child->transform()->setParent(parent->transform(), false);
    expectNear(child->transform()->localPosition(), {11, 0, 0});
    GameObject* mover = GameObject::create("Mover");
    mover->transform()->lookAt(Vector3{0, 0, -5});
    expectNear(mover->transform()->forward(), {0, 0, -1});
    mover->transform()->translate({0, 0, 2}); // own forward
    expectNear(mover->transform()->position(), {0, 0, -2});
    // The position turns about the world origin, so (0, 0, -2) goes a quarter turn round the y
    // axis to (-2, 0, 0).
    mover->transform()->rotateAround({0, 0, 0}, vec3::up, 90.0f);
    expectNear(mover->transform()->position(), {-2, 0, 0});
}

TEST(Random, RangesAndDeterminism) {
    Random::seed(5);
    std::vector<int> first;
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(1, 13);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 13); // the upper bound is excluded
        // Over 2000 draws from twelve values, missing either end by chance is practically
        // impossible, so a missing flag means a wrong range.
        sawLow |= v == 1;
        sawHigh |= v == 12;
        if (i < 20) first.push_back(v);
        float f = Random::range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::range(4, 4), 4);
    Random::seed(5);
    for (int v : first) {
        EXPECT_EQ(Random::range(1, 13), v);
        // The float draw is repeated though its value is ignored, because both kinds of draw
        // advance the same generator. Without it the integers would fall out of step with the
        // first pass.
        Random::range(0.5f, 1.5f);
    }
}

} // namespace

/*
 * Gives glm's vector and quaternion types their names in this namespace and adds free functions on
 * them, scalar helpers and two colour forms. The aliases are the glm types themselves, so glm's
 * own operators and functions work on them directly. Overloads such as lerp, distance and angle
 * are told apart by argument type, while the scalar versions sit in Mathf as static members.
 * Colour blending is done on the floats of Color, and Color32 converts to and from bytes.
 */
#pragma once
// Vectors, rotations and scalar helpers of the game world: left-handed, y up, z forward,
// angles in degrees, Euler angles applied in the order z, x, y. Built on glm.
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

namespace vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
} // namespace vec3

// The constructor takes w first, so this is the rotation that turns nothing.
inline const Quaternion identityRotation{1.0f, 0.0f, 0.0f, 0.0f};

float magnitude(const Vector3& v);
// Saves the square root when lengths are only compared; the limit must then be squared too, 25 for
// a length of 5.
float sqrMagnitude(const Vector3& v);
Vector3 normalized(const Vector3& v); // zero for a (near) zero vector
float distance(const Vector3& a, const Vector3& b);
float dot(const Vector3& a, const Vector3& b);
Vector3 cross(const Vector3& a, const Vector3& b);
Vector3 lerp(const Vector3& a, const Vector3& b, float t);          // t clamped to 0..1
// t outside 0..1 runs past the ends: 1.5 between 0 and 10 gives 15.
Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Stops at target without overshooting; a negative maxDelta moves away from it.
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta);
float angle(const Vector3& from, const Vector3& to);                 // degrees, 0..180
// In degrees, -180..180; only the sign depends on axis, not the size.
float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 project(const Vector3& v, const Vector3& onNormal);
// What is left of v after project; a near zero normal leaves v unchanged.
Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 clampMagnitude(const Vector3& v, float maxLength);

float distance(const Vector2& a, const Vector2& b);
Vector2 lerp(const Vector2& a, const Vector2& b, float t);

Quaternion euler(float x, float y, float z);
Quaternion euler(const Vector3& degrees);
// x comes from an arcsine, so it lies in 0..90 or 270..360, and a rotation may read back as
// another triple: euler(100, 0, 0) gives about (80, 180, 180). Compare rotations with angle, not
// by their Euler angles.
Vector3 eulerAngles(const Quaternion& q); // each in 0..360
Quaternion angleAxis(float degrees, const Vector3& axis);
// up need not be at right angles to forward. A near zero forward gives the identity.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = vec3::up);
Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);  // normalised, t clamped
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t); // t clamped
Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float angle(const Quaternion& a, const Quaternion& b); // degrees
Quaternion inverse(const Quaternion& q);
// The shortest turn between the two directions; their lengths do not matter, and a near zero one
// gives the identity.
Quaternion fromToRotation(const Vector3& from, const Vector3& to);

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive float, far below the rounding error of ordinary values; use
    // approximately to compare those.
    static constexpr float Epsilon = 1.401298e-45f;

    static float clamp(float v, float lo, float hi);
    static int clamp(int v, int lo, int hi);
    static float clamp01(float v);
    static float lerp(float a, float b, float t); // t clamped
    static float lerpUnclamped(float a, float b, float t);
    // The reverse of lerp, clamped to 0..1: 15 between 10 and 20 gives 0.5.
    static float inverseLerp(float a, float b, float v);
    static float moveTowards(float current, float target, float maxDelta);
    static float pingPong(float t, float length);
    static float repeat(float t, float length);
    static int roundToInt(float v); // exact halves go to the even neighbour
    static float round(float v);    // likewise
    static int ceilToInt(float v);
    static int floorToInt(float v);
    static float ceil(float v);
    static float floor(float v);
    static float abs(float v);
    static float sign(float v); // 1 for zero and above, -1 below
    static float min(float a, float b);
    static float max(float a, float b);
    static bool approximately(float a, float b);
    static float smoothStep(float from, float to, float t);
    static float deltaAngle(float current, float target);
    static float lerpAngle(float a, float b, float t);
    static float sqrt(float v);
    static float sin(float radians);
    static float cos(float radians);
    static float atan2(float y, float x);
};

// Components are not held to 0..1 here; only the conversion to Color32 clamps them.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Compares the floats exactly, so colours that went through arithmetic may differ by rounding.
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color lerp(const Color& a, const Color& b, float t);
};

// Colour as four bytes; converts to and from Color by /255 and *255 (rounded).
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    friend bool operator==(const Color32&, const Color32&) = default;
    Color toColor() const;
    // Undoes toColor exactly, since rounding to the nearest byte absorbs the float error.
    static Color32 fromColor(const Color& c);
};

} // namespace platform

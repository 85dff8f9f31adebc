/*
 * Does the vector, rotation, scalar and colour arithmetic on top of glm, with guards where a plain
 * formula would divide by zero or leave the domain of asin and acos. The rotation functions build
 * on the vector ones and take an exact vec3::zero from normalized as the sign that there is no
 * direction. Mathf::clamp01 and Mathf::repeat play the same part for blends and for wrapped
 * angles. No function keeps state between calls.
 */
#include "platform/core/Math.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
float sqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
Vector3 normalized(const Vector3& v) {
    float m = magnitude(v);
    return m > 1e-5f ? v / m : vec3::zero;
}
float distance(const Vector3& a, const Vector3& b) { return magnitude(a - b); }
float dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::clamp01(t); }
Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float m = magnitude(d);
    // The zero test matters for a negative maxDelta, where equal points would otherwise reach the
    // division by m.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}
float angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, for which acos gives NaN.
    float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}
float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    // The side of axis on which the cross product falls gives the sign: right to up is +90 about
    // forward and -90 about back.
    return s < 0.0f ? -a : a;
}
Vector3 project(const Vector3& v, const Vector3& onNormal) {
    float d = sqrMagnitude(onNormal);
    if (d < 1e-15f) return vec3::zero;
    // Dividing by the squared length lets onNormal have any length: (3,4,0) on (2,0,0) gives 6 / 4
    // = 1.5, so (3,0,0).
    return onNormal * (glm::dot(v, onNormal) / d);
}
Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - project(v, planeNormal); }
Vector3 clampMagnitude(const Vector3& v, float maxLength) {
    float m = magnitude(v);
    return m > maxLength && m > 0.0f ? v / m * maxLength : v;
}

float distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
Vector2 lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::clamp01(t); }

Quaternion angleAxis(float degrees, const Vector3& axis) {
    Vector3 n = normalized(axis);
    if (n == vec3::zero) return identityRotation;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

namespace {
// angleAxis about an axis of length one: normalising it would give it back unchanged.
Quaternion aboutUnitAxis(float degrees, const Vector3& axis) { return glm::angleAxis(degrees * Mathf::Deg2Rad, axis); }
} // namespace

Quaternion euler(float x, float y, float z) {
    // Rotate about z, then x, then y.
    return aboutUnitAxis(y, vec3::up) * aboutUnitAxis(x, vec3::right) * aboutUnitAxis(z, vec3::forward);
}
Quaternion euler(const Vector3& d) { return euler(d.x, d.y, d.z); }

static float wrap360(float a) {
    // fmod gives back any angle of less than a turn as it is; the angles here mostly are.
    if (!(a > -360.0f && a < 360.0f)) a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle such as -0.00001 has just become almost 360; it is noise around zero
    // and is returned as 0.
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}

Vector3 eulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q)); // m[col][row]
    float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1], m20 = m[0][2], m00 = m[0][0];
    // For the order z, x, y this matrix entry is minus the sine of x; the clamp keeps rounding out
    // of asin.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Within about a degree of x = 90 or 270 the entries used above shrink towards zero, and y
        // and z turn about the same line. All of the turn is given to y: euler(90, 30, 10) reads
        // back as about (90, 20, 0).
        y = std::atan2(-m20, m00);
        z = 0.0f;
    }
    return {wrap360(x * Mathf::Rad2Deg), wrap360(y * Mathf::Rad2Deg), wrap360(z * Mathf::Rad2Deg)};
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = normalized(forward);
    if (z == vec3::zero) return identityRotation;
    Vector3 x = glm::cross(up, z);
    if (sqrMagnitude(x) < 1e-10f) {
        // Looking straight along up: pick any right axis.
        x = glm::cross(std::abs(z.x) < 0.9f ? vec3::right : vec3::forward, z);
    }
    x = normalized(x);
    // z and x are unit length and at right angles, so y is too. The up passed in is only a hint
    // that gets tilted to fit.
    Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::clamp01(t);
    // b and -b are the same rotation; taking the one nearer to a makes the blend go the short way
    // round.
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::clamp01(t)));
}
float angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal rotations. The dot product is the cosine of
    // half the angle, hence the doubling below; angles under about 0.16 degrees come out as 0.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}
Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float a = angle(from, to);
    // Avoids dividing by zero and lands exactly on the target once angle reports no difference.
    if (a == 0.0f) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / a)));
}
Quaternion inverse(const Quaternion& q) { return glm::inverse(q); }
Quaternion fromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = normalized(from), b = normalized(to);
    if (a == vec3::zero || b == vec3::zero) return identityRotation;
    float d = glm::dot(a, b);
    if (d > 0.999999f) return identityRotation;
    // Opposite directions have no usable cross product, so any axis at right angles to a will do;
    // up takes over when a lies along right.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(vec3::right, a);
        if (sqrMagnitude(axis) < 1e-6f) axis = glm::cross(vec3::up, a);
        return angleAxis(180.0f, axis);
    }
    Vector3 c = glm::cross(a, b);
    // Normalising (1 + cosine, cross) halves the angle without trigonometry: right to up gives (1,
    // 0, 0, 1), which is 90 degrees about forward.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

float Mathf::clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Mathf::clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Mathf::clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float Mathf::lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float Mathf::lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for falling ranges too; equal ends give 0 instead of a division by zero.
float Mathf::inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}
// floor, unlike fmod, wraps negatives upwards: repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding at the ends.
float Mathf::repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
float Mathf::pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    // With length 3, t = 5 stays 5 in the doubled range and gives 3 - 2 = 1, on the way back down.
    return length - std::abs(t - length);
}
float Mathf::round(float v) {
    float r = std::round(v); // halves away from zero
    // 2.5 was rounded to 3; halving to 1.25, rounding to 1 and doubling gives 2.
    if (std::abs(v - std::trunc(v)) == 0.5f) {
        // Exact half: go to the even neighbour.
        r = 2.0f * std::round(v / 2.0f);
    }
    return r;
}
int Mathf::roundToInt(float v) { return static_cast<int>(round(v)); }
int Mathf::ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int Mathf::floorToInt(float v) { return static_cast<int>(std::floor(v)); }
float Mathf::ceil(float v) { return std::ceil(v); }
float Mathf::floor(float v) { return std::floor(v); }
float Mathf::abs(float v) { return std::abs(v); }
float Mathf::sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
float Mathf::min(float a, float b) { return a < b ? a : b; }
float Mathf::max(float a, float b) { return a > b ? a : b; }
bool Mathf::approximately(float a, float b) {
    // The tolerance grows with the larger value; the Epsilon term keeps it above zero, so that 0
    // and 0 pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}
float Mathf::smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
float Mathf::deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // Picks the short way round: 350 to 10 gives 20, and 10 to 350 gives 340 - 360 = -20. Exactly
    // 180 stays positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float Mathf::lerpAngle(float a, float b, float t) {
    float d = repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // The sum is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + d * clamp01(t);
}
float Mathf::sqrt(float v) { return std::sqrt(v); }
float Mathf::sin(float r) { return std::sin(r); }
float Mathf::cos(float r) { return std::cos(r); }
float Mathf::atan2(float y, float x) { return std::atan2(y, x); }

Color Color::lerp(const Color& a, const Color& b, float t) {
    t = Mathf::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Color32::toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
Color32 Color32::fromColor(const Color& c) {
    // Clamping first keeps values outside 0..1 from wrapping in the byte; 0.5 becomes 127.5 and
    // rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace platform

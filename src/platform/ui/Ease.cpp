/*
 * Computes a tween's progress from its elapsed fraction and translates curves to and from their
 * names. The power, sine, expo, circ and back families are written in their in form, from which
 * the out and in-out forms are mirrored; bounce and elastic are written as out forms and mirrored
 * back to get the in form. Spring and punch have formulas of their own. Both name lookups read the
 * one table kNames.
 */
#include "platform/ui/Ease.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "platform/ui/TweenOptions.hpp"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75.
// The next ones are centred on 1.5, 2.25 and 2.625 (over 2.75), with the added constant as their
// lowest point. At t = 1/2.75 the second gives 0.25 + 0.75 = 1, so there is no jump; changing one
// constant alone would make one.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine around 1 whose swing shrinks by 2^(-10t). The shift of a quarter period makes the sine -1
// at t = 0, so the curve begins at 1 - 1 = 0.
float elasticOut(float t) {
    if (t <= 0.0f) return 0.0f;
    // The swing has not quite died away by then: the formula would give about 1.0005 at t = 1.
    if (t >= 1.0f) return 1.0f;
    const float period = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * kPi) / period) + 1.0f;
}

// A curve's in-out form from its in form: the first half eases in, the second half out.
template <class F>
float inOut(F in, float t) {
    // With the square as in, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    // Both halves meet at 0.5, provided in(1) is 1.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float powerIn(float t, int power) {
    float v = 1.0f;
    for (int i = 0; i < power; ++i) v *= t;
    return v;
}

// Sets how far the back curves overshoot: with this value the in form dips to about -0.1 near t =
// 0.42 before it rises to 1.
constexpr float kBack = 1.70158f;

// One row for each Ease value. A new curve needs a row here and a larger array size; without the
// row easeFromName() cannot find it and easeName() calls it "linear".
constexpr std::array<std::pair<Ease, std::string_view>, 33> kNames{{
    {Ease::Linear, "linear"},
    {Ease::Spring, "spring"},
    {Ease::EaseInQuad, "easeInQuad"},
    {Ease::EaseOutQuad, "easeOutQuad"},
    {Ease::EaseInOutQuad, "easeInOutQuad"},
    {Ease::EaseInCubic, "easeInCubic"},
    {Ease::EaseOutCubic, "easeOutCubic"},
    {Ease::EaseInOutCubic, "easeInOutCubic"},
    {Ease::EaseInQuart, "easeInQuart"},
    {Ease::EaseOutQuart, "easeOutQuart"},
    {Ease::EaseInOutQuart, "easeInOutQuart"},
    {Ease::EaseInQuint, "easeInQuint"},
    {Ease::EaseOutQuint, "easeOutQuint"},
    {Ease::EaseInOutQuint, "easeInOutQuint"},
    {Ease::EaseInSine, "easeInSine"},
    {Ease::EaseOutSine, "easeOutSine"},
    {Ease::EaseInOutSine, "easeInOutSine"},
    {Ease::EaseInExpo, "easeInExpo"},
    {Ease::EaseOutExpo, "easeOutExpo"},
    {Ease::EaseInOutExpo, "easeInOutExpo"},
    {Ease::EaseInCirc, "easeInCirc"},
    {Ease::EaseOutCirc, "easeOutCirc"},
    {Ease::EaseInOutCirc, "easeInOutCirc"},
    {Ease::EaseInBounce, "easeInBounce"},
    {Ease::EaseOutBounce, "easeOutBounce"},
    {Ease::EaseInOutBounce, "easeInOutBounce"},
    {Ease::EaseInBack, "easeInBack"},
    {Ease::EaseOutBack, "easeOutBack"},
    {Ease::EaseInOutBack, "easeInOutBack"},
    {Ease::EaseInElastic, "easeInElastic"},
    {Ease::EaseOutElastic, "easeOutElastic"},
    {Ease::EaseInOutElastic, "easeInOutElastic"},
    {Ease::Punch, "punch"},
}};

} // namespace

float evaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) t = 0.0f; // NaN as well
    if (t > 1.0f) t = 1.0f;
    const auto quad = [](float x) { return powerIn(x, 2); };
    const auto cubic = [](float x) { return powerIn(x, 3); };
    const auto quart = [](float x) { return powerIn(x, 4); };
    const auto quint = [](float x) { return powerIn(x, 5); };
    const auto sine = [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); };
    // The power alone would start at 2^-10, about 0.001, instead of 0.
    const auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // The clamp of t above keeps x within 0..1, so the root is never taken of a negative number.
    const auto circ = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
    const auto bounce = [](float x) { return 1.0f - bounceOut(1.0f - x); };
    const auto back = [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); };
    const auto elastic = [](float x) { return 1.0f - elasticOut(1.0f - x); };
    // Runs the in form backwards and upside down: for the square at t = 0.25 it gives 1 - 0.75² =
    // 0.4375.
    const auto out = [t](auto in) { return 1.0f - in(1.0f - t); };

    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Spring: {
        // Overshoots and settles, ending exactly at 1.
        float v = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
        return t >= 1.0f ? 1.0f : v;
    }
    case Ease::EaseInQuad: return quad(t);
    case Ease::EaseOutQuad: return out(quad);
    case Ease::EaseInOutQuad: return inOut(quad, t);
    case Ease::EaseInCubic: return cubic(t);
    case Ease::EaseOutCubic: return out(cubic);
    case Ease::EaseInOutCubic: return inOut(cubic, t);
    case Ease::EaseInQuart: return quart(t);
    case Ease::EaseOutQuart: return out(quart);
    case Ease::EaseInOutQuart: return inOut(quart, t);
    case Ease::EaseInQuint: return quint(t);
    case Ease::EaseOutQuint: return out(quint);
    case Ease::EaseInOutQuint: return inOut(quint, t);
    case Ease::EaseInSine: return sine(t);
    case Ease::EaseOutSine: return out(sine);
    case Ease::EaseInOutSine: return inOut(sine, t);
    case Ease::EaseInExpo: return expo(t);
    case Ease::EaseOutExpo: return t >= 1.0f ? 1.0f : out(expo);
    case Ease::EaseInOutExpo: return t >= 1.0f ? 1.0f : inOut(expo, t);
    case Ease::EaseInCirc: return circ(t);
    case Ease::EaseOutCirc: return out(circ);
    case Ease::EaseInOutCirc: return inOut(circ, t);
    case Ease::EaseInBounce: return bounce(t);
    case Ease::EaseOutBounce: return bounceOut(t);
    case Ease::EaseInOutBounce: return inOut(bounce, t);
    case Ease::EaseInBack: return back(t);
    case Ease::EaseOutBack: return out(back);
    case Ease::EaseInOutBack: return inOut(back, t);
    case Ease::EaseInElastic: return elastic(t);
    case Ease::EaseOutElastic: return elasticOut(t);
    case Ease::EaseInOutElastic: return inOut(elastic, t);
    // The sine peaks first at t = 1/12, where the value is 1 × 11/12, about 0.92; each later peak
    // is lower.
    case Ease::Punch:
        // A shake that dies away: three swings, back where it began.
        return t >= 1.0f ? 0.0f : std::sin(t * 3.0f * 2.0f * kPi) * (1.0f - t);
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer;
    // it moves linearly.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        if (TweenOptions::sameKey(text, name)) return ease;
    }
    return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view easeName(Ease ease) {
    for (const auto& [e, text] : kNames) {
        if (e == ease) return text;
    }
    return "linear";
}

} // namespace platform

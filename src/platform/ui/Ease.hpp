#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The ease curves of the tweens, by their usual names ("linear", "easeInQuad",
// "easeOutBounce", "easeInOutSine", "spring", "punch", ...). Each maps the elapsed fraction
// t (0..1) of a tween to its progress: 0 at the start, 1 at the end; back, elastic and spring
// overshoot on the way, punch shakes and ends back at 0.
enum class Ease {
    Linear,
    Spring,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    Punch,
};

// Progress at fraction t; t is clamped to 0..1, so every curve starts at 0 and ends at 1
// (punch at 0).
float evaluateEase(Ease ease, float t);

// The curve of a name, compared without regard to case ("easeOutBounce", "easeoutbounce");
// empty for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

// The usual spelling of a curve's name ("easeOutBounce").
std::string_view easeName(Ease ease);

} // namespace platform

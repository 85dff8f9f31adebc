/*
 * Blends the four channels, alpha included, by the eased progress; an object without a widget is
 * left alone.
 */
#include "platform/ui/TweenColor.hpp"

#include "platform/ui/Widget.hpp"

namespace platform {
void TweenColor::apply(float p) {
    auto* w = getComponent<Widget>();
    if (!w) return;
    // The clamp holds a progress beyond 1 in range: 0 to 1 at 1.1 gives 1.
    const auto mix = [p](float a, float b) { return Mathf::clamp01(a + (b - a) * p); };
    w->setColor(Color(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)));
}
} // namespace platform

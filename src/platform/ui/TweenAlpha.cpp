/*
 * Maps the eased progress to an alpha by a straight blend: 0.2 to 1 at 0.5 gives 0.6.
 */
#include "platform/ui/TweenAlpha.hpp"

#include "platform/ui/Panel.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {
void TweenAlpha::apply(float p) {
    const float a = from + (to - from) * p;
    if (auto* w = getComponent<Widget>()) w->setAlpha(a);
    else if (auto* panel = getComponent<Panel>()) panel->setAlpha(a);
}
} // namespace platform

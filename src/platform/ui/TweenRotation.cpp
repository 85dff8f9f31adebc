/*
 * Blends Euler angles as plain numbers, so 350 to 10 at 0.5 gives 180.
 */
#include "platform/ui/TweenRotation.hpp"

#include "platform/core/Transform.hpp"

namespace platform {
void TweenRotation::apply(float p) { transform()->setLocalEulerAngles(lerpUnclamped(from, to, p)); }
} // namespace platform

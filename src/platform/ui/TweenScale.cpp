/*
 * Sets the local scale by an unclamped blend: 1 to 2 at 1.1 gives 2.1.
 */
#include "platform/ui/TweenScale.hpp"

#include "platform/core/Transform.hpp"

namespace platform {
void TweenScale::apply(float p) { transform()->setLocalScale(lerpUnclamped(from, to, p)); }
} // namespace platform

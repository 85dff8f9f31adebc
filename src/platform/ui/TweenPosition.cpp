/*
 * Sets the local position by an unclamped blend, so a progress of 1.1 passes the end point.
 */
#include "platform/ui/TweenPosition.hpp"

#include "platform/core/Transform.hpp"

namespace platform {
void TweenPosition::apply(float p) { transform()->setLocalPosition(lerpUnclamped(from, to, p)); }
} // namespace platform

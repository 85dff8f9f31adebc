#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/Tweener.hpp"

namespace platform {

// Tweens its object's local rotation between two sets of Euler angles (degrees), angle by
// angle with no short-cut: from yaw 90 to yaw -110 sweeps 200 degrees through 0.
class TweenRotation : public Tweener {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};

protected:
    void apply(float p) override;
};

} // namespace platform

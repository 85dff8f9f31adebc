#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/Tweener.hpp"

namespace platform {

// Tweens its object's local position from `from` to `to`.
class TweenPosition : public Tweener {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};

protected:
    void apply(float p) override;
};

} // namespace platform

#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/Tweener.hpp"

namespace platform {

// Tweens its object's local scale from `from` to `to`.
class TweenScale : public Tweener {
public:
    Vector3 from{1.0f};
    Vector3 to{1.0f};

protected:
    void apply(float p) override;
};

} // namespace platform

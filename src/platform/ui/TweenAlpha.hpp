#pragma once
#include "platform/ui/Tweener.hpp"

namespace platform {

// Tweens the alpha of the widget on its object (or, without one, of the panel on it) from
// `from` to `to`.
class TweenAlpha : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void apply(float p) override;
};

} // namespace platform

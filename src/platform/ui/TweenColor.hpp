#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/Tweener.hpp"

namespace platform {

// Tweens the colour of the widget on its object from `from` to `to`.
class TweenColor : public Tweener {
public:
    Color from = Color::white();
    Color to = Color::white();

protected:
    void apply(float p) override;
};

} // namespace platform

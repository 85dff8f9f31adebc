#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A group of widgets drawn together (the toolkit's panel, the canvas set's canvas): the
// widgets below it are drawn, and take taps, in the order of the panel's depth first, then
// their own depth. A dialog gets its own panel with a larger depth than the screen below it.
// Its alpha fades everything below it.
class Panel : public Behaviour {
public:
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = Mathf::clamp01(a); }

private:
    int depth_ = 0;
    float alpha_ = 1.0f;
};

} // namespace platform

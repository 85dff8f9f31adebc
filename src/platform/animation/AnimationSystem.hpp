#pragma once
#include <vector>

#include "platform/core/EngineSystem.hpp"

namespace platform {

class Animator;
class Animation;

// The frame's animation step: advances every enabled animator and legacy clip player on an
// active object, on scaled time (nothing moves at time scale 0) or, for an animator set to
// unscaled time, on the real frame time. Animators and clip players join when attached.
class AnimationSystem : public EngineSystem {
public:
    void animate(float dt, float unscaledDt) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(Animation& player);
    void remove(Animation& player);
    int animatorCount() const;

private:
    void compact();

    std::vector<Animator*> animators_;
    std::vector<Animation*> players_;
    bool animating_ = false;
    bool dirty_ = false;
};

} // namespace platform

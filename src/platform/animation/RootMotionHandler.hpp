#pragma once

namespace platform {

class Animator;

// A behaviour that takes over the root motion of the animator on its object derives from
// this as well. While it is enabled the animator moves nothing itself: after every update
// it calls OnAnimatorMove, and the handler applies animator.deltaPosition() as it sees fit
// (through a character controller, say) or calls animator.applyBuiltinRootMotion().
class RootMotionHandler {
public:
    virtual ~RootMotionHandler() = default;
    virtual void OnAnimatorMove(Animator& animator) = 0;
};

} // namespace platform

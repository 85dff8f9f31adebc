#pragma once
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorStateInfo.hpp"
#include "platform/animation/RootMotionHandler.hpp"
#include "platform/gui/GuiBehaviour.hpp"

// Test driver of a model's animator: the "Horizontal" and "Vertical" axes set "Direction"
// and "Speed" and walk the model in its own axes, and nine named buttons raise one action
// bool each. It takes the animator's root motion over and moves the model itself.
class PlayerControlScript1 : public platform::GuiBehaviour, public platform::RootMotionHandler {
public:
    float meshMoveSpeed = 4.0f;
    float animSpeed = 1.5f;
    platform::Animator* anim = nullptr;
    platform::AnimatorStateInfo currentBaseState;
    platform::AnimatorStateInfo layer2CurrentState;

    void Start() override;
    void FixedUpdate() override;
    void OnAnimatorMove(platform::Animator& animator) override;
};

#pragma once
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"

// Lends a skeleton description to its own state machine: before its first frame it takes
// the avatar of the state machine on the object tagged "EnemyAnimator", when there is one.
class getAvatar : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> thisAnimator;
    platform::Ref<platform::Animator> childAnimator;
    platform::AvatarRef enemyAvatar;

    void Start() override;
};

#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the impact states of both wrestlers: arms the end-of-impact routine that gives the lock
// (or the opponent's action state) back.
class ImpactSMB : public platform::StateMachineBehaviour {
public:
    bool isPlayer = false;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void arm(platform::Animator& animator, float length) const;
};

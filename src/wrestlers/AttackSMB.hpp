#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the attack states of both wrestlers: arms the end-of-attack routine that gives the lock
// (or the opponent's action state) back, applies the pending hit at the hit frame, throws a
// carried weapon, and plays the opponent's death once its life is gone.
class AttackSMB : public platform::StateMachineBehaviour {
public:
    bool isDamageDone = false;
    bool isChairThrown = false;
    bool isPlayer = false;
    int chairAttack = 19;
    int tableAttack = 59;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void arm(platform::Animator& animator, float length) const;
};

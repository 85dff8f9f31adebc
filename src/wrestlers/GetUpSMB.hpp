#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the get-up states: past 90 % of the state the get-up ends (the human's at once, the
// opponent's half a second later).
class GetUpSMB : public platform::StateMachineBehaviour {
public:
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

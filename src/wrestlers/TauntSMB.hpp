#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the taunt state: the blend value goes back to 0 when it starts.
class TauntSMB : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

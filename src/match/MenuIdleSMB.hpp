#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the idle states of menu wrestlers: each entry clears "check" and draws an idle blend
// ("BlendValue" 0 or 1).
class MenuIdleSMB : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

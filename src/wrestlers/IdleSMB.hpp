#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the idle states: settles both wrestlers on the canvas and picks an idle variant, holds
// the weapon variant, and lets the human walk again when the idle ends.
class IdleSMB : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the entrance animation states: each entry draws a new dance blend ("BlendValue" 0 to 6).
class EntranceSMB : public platform::StateMachineBehaviour {
public:
    float myTime = 0.0f;
    platform::Animator* animator = nullptr; // the animator the timer works on

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    // A timer: adds dt and, past 5 s, starts the walk (no state calls it).
    void CountTime(float dt);
    void ChangeState();
};

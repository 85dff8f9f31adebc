#pragma once
#include "platform/animation/StateMachineBehaviour.hpp"

// On the crowd figures' animation states: a blend value from 0 to 6 drawn on entering the
// state ("Blend") and once more near the end of its first pass; a further one only after the
// state is entered again.
class AudienceSMB : public platform::StateMachineBehaviour {
public:
    int random = 0;
    bool generatedValue = false;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Registers the class under "AudienceSMB" for the crowd's controller. Safe to repeat.
    static void registerType();
};

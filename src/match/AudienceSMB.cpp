/*
 * Draws the crowd's "Blend" value on state entry and again late in the pass, with generatedValue
 * limiting the late draw to one.
 */
#include "match/AudienceSMB.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"

void AudienceSMB::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    random = platform::Random::range(0, 7);
    animator.setFloat("Blend", static_cast<float>(random));
}

void AudienceSMB::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int) {
    // Without the flag, every update past 0.98 would draw again and the blend would jump from
    // frame to frame.
    if (stateInfo.normalizedTime > 0.98f && !generatedValue) {
        random = platform::Random::range(0, 7);
        animator.setFloat("Blend", static_cast<float>(random));
        generatedValue = true;
    }
    if (stateInfo.normalizedTime < 0.1f && generatedValue) generatedValue = false;
}

void AudienceSMB::registerType() { platform::StateMachineBehaviour::registerType<AudienceSMB>("AudienceSMB"); }

/*
 * Clears BlendValue on entry, so an earlier pose's value cannot carry over.
 */
#include "wrestlers/TauntSMB.hpp"

#include "platform/animation/Animator.hpp"

void TauntSMB::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    animator.setFloat("BlendValue", 0.0f);
}

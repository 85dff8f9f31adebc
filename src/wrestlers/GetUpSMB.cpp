/*
 * Calls the human's stopGetUp() on each update past 0.9, so it can run several times per get-up.
 */
#include "wrestlers/GetUpSMB.hpp"

#include "platform/animation/Animator.hpp"
#include "wrestlers/player/playerAnimation.hpp"

void GetUpSMB::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.normalizedTime <= 0.9f) return;
    if (playerAnimation* human = playerAnimation::Share.get()) human->stopGetUp();
}

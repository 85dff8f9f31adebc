/*
 * Starts the wait that ends an impact, on the human's or the opponent's side depending on whose
 * animator entered the state. Entering also marks the human's weapon attack as completed,
 * whichever wrestler was hit.
 */
#include "wrestlers/ImpactSMB.hpp"

#include "platform/animation/Animator.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerAnimation.hpp"

void ImpactSMB::arm(platform::Animator& /*animator*/, float length) const {
    if (isPlayer) {
        if (playerAnimation* human = playerAnimation::Share.get()) human->WaitForImpact(length);
    } else {
        OpponentHooks::waitForImpact(length);
    }
}

void ImpactSMB::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int) {
    if (ChairController* chair = ChairController::_instance.get()) chair->weaponAttackCompleted = true;
    // Decided anew on each entry and before arm(), which reads it to choose the side.
    isPlayer = animator.gameObject()->compareTag("MyPlayer");
    arm(animator, stateInfo.length);
}

void ImpactSMB::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.normalizedTime >= 0.2f) return;
    // Early in the state the wait is started again if its waiting flag is off; past 20 % it is
    // left alone, since a full-length wait begun then would end too late.
    const bool waiting = isPlayer ? (playerAnimation::Share && playerAnimation::Share->waitingForImpact) : OpponentHooks::waitingForImpact();
    if (!waiting) arm(animator, stateInfo.length);
}

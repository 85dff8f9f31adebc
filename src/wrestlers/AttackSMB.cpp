#include "wrestlers/AttackSMB.hpp"

#include "match/LevelManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerAnimation.hpp"

namespace {
// The opponent's weapon controller throws the weapon it carries.
void opponentThrows() {
    if (!OpponentHooks::throwWeapon()) platform::Log::info("No opponent weapon controller to throw the weapon");
}
} // namespace

void AttackSMB::arm(platform::Animator& /*animator*/, float length) const {
    if (isPlayer) {
        if (playerAnimation* human = playerAnimation::Share.get()) human->WaitForAttack(length);
    } else {
        OpponentHooks::waitForAttack(length);
    }
}

void AttackSMB::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int) {
    isPlayer = animator.gameObject()->compareTag("MyPlayer");
    arm(animator, stateInfo.length);
}

void AttackSMB::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int) {
    const float t = stateInfo.normalizedTime;
    if (t < 0.2f) {
        const bool waiting = isPlayer ? (playerAnimation::Share && playerAnimation::Share->waitingForAttack) : OpponentHooks::waitingForAttack();
        if (!waiting) arm(animator, stateInfo.length);
        chairAttack = GameConstants::Chair_Attack;
        tableAttack = GameConstants::Table_Attack;
    }
    playerAnimation* human = playerAnimation::Share.get();
    // Each attack state applies the hit of its own wrestler: the human's state the human's
    // hit, the opponent's state the opponent's.
    if (animator.getFloat("BlendValue") < 7.0f && !isDamageDone && t > 0.1f) {
        if (human) human->DamageDoneBy(isPlayer, false);
        isDamageDone = true;
        if (GameConstants::enemyLife <= 0.0f) OpponentHooks::playDeathAnimation();
    }
    const float blend = animator.getFloat("AttackBlend");
    if (t > 0.1f && (blend == static_cast<float>(tableAttack) || blend == static_cast<float>(chairAttack)) && !isChairThrown) {
        // Each side's attack state throws its own wrestler's weapon: the opponent's attack
        // never throws the human's weapon, and leaves none of the opponent's flags set.
        if (isPlayer) {
            if (GameConstants::attackingWithWeapon) {
                if (ChairController* chair = ChairController::_instance.get()) chair->ThrowChair_sec();
            }
        } else {
            opponentThrows();
        }
        isChairThrown = true;
    }
    if (t > 0.5f && blend >= 7.0f && !isDamageDone) {
        if (human) human->DamageDoneBy(isPlayer, true);
        isDamageDone = true;
    }
    // Asked for on every such frame; the opponent's death pose starts once.
    if (t > 0.5f && GameConstants::enemyLife <= 0.0f) OpponentHooks::playDeathAnimation();
}

void AttackSMB::OnStateExit(platform::Animator& /*animator*/, const platform::AnimatorStateInfo& /*stateInfo*/, int) {
    // A hit whose attack state ended before its hit frame is dropped, so that it cannot land
    // later with another exchange's state.
    if (!isDamageDone) {
        if (playerAnimation* human = playerAnimation::Share.get()) human->clearPendingHit(!isPlayer);
    }
    isDamageDone = false;
    isChairThrown = false;
}

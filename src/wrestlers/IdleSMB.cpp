/*
 * Puts both wrestlers at a fixed height when an idle starts and chooses the idle pose through
 * BlendValue. While the idle lasts it corrects that value if a weapon calls for it, and on leaving
 * it sets the shared canMove flag.
 */
#include "wrestlers/IdleSMB.hpp"

#include "match/LevelManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/playerMovement.hpp"

namespace {
// Changes the height alone; x and z stay, so nobody is shifted across the ring.
void settle(const platform::Ref<platform::GameObject>& who) {
    if (platform::GameObject* g = who.get()) {
        const platform::Vector3 p = g->transform()->position();
        g->transform()->setPosition({p.x, 0.2f, p.z});
    }
}
} // namespace

void IdleSMB::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        settle(lm->player);
        settle(lm->enemy);
    }
    animator.setFloat("BlendValue", animator.getBool("Weapon") ? 20.0f : static_cast<float>(platform::Random::range(1, 6)));
}

void IdleSMB::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    // The Weapon flag can come on after the idle has picked a bare-handed variant. The value is
    // corrected here, but not while either side is attacking with a weapon.
    if (animator.getBool("Weapon") && !GameConstants::attackingWithWeapon && !GameConstants::enemyAttackingWithWeapon &&
        animator.getFloat("BlendValue") != 20.0f) {
        animator.setFloat("BlendValue", 20.0f);
    }
}

void IdleSMB::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) { playerMovement::canMove = true; }

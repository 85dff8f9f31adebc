/*
 * Clears "check" and picks one of two idle blends on state entry; range(0, 2) excludes 2, so the
 * blend is 0 or 1.
 */
#include "match/MenuIdleSMB.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"

void MenuIdleSMB::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    animator.setBool("check", false);
    animator.setFloat("BlendValue", static_cast<float>(platform::Random::range(0, 2)));
}

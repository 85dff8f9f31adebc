/*
 * Draws a random blend value whenever the animator state is entered; ChangeState, reached when the
 * time summed by CountTime passes 5, turns Walking on and draws from a smaller range.
 */
#include "match/EntranceSMB.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Random.hpp"

void EntranceSMB::OnStateEnter(platform::Animator& a, const platform::AnimatorStateInfo&, int) {
    a.setFloat("BlendValue", static_cast<float>(platform::Random::range(0, 7)));
}

void EntranceSMB::CountTime(float dt) {
    myTime += dt;
    if (myTime > 5.0f) ChangeState();
}

void EntranceSMB::ChangeState() {
    if (!animator) return;
    animator->setBool("Walking", true);
    animator->setFloat("BlendValue", static_cast<float>(platform::Random::range(0, 2)));
}

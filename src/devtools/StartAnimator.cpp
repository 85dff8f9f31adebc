/*
 * Polls key A in Update and enables the Animator again while it is held; without an Animator
 * nothing happens.
 */
#include "devtools/StartAnimator.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"

using namespace platform;

void StartAnimator::Update() {
    if (!CrossPlatformInputManager::getKey(KeyCode::A)) return;
    if (auto* animator = getComponent<Animator>()) animator->setEnabled(true);
}

/*
 * Turns held keys into animator bools, with currentAnimation remembering the last action raised.
 * Each frame handles the keys first and then checks the playing state, so a bool raised above can
 * be lowered again in the same frame.
 */
#include "devtools/PlayerActionsListener.hpp"

#include "platform/input/CrossPlatformInputManager.hpp"

using namespace platform;

namespace {

struct ActionKey {
    KeyCode key;
    const char* parameter;
    float blend;
};

// Tested in this order; the first held key acts.
constexpr ActionKey kActionKeys[] = {
    {KeyCode::A, "attack", 0.0f},     {KeyCode::S, "attack", 0.166f}, {KeyCode::Z, "attack", 0.333f},
    {KeyCode::X, "attack", 0.5f},     {KeyCode::Space, "impact", 0.66f}, {KeyCode::D, "dodge", 0.66f},
};

} // namespace

void PlayerActionsListener::Start() { animator = getComponent<Animator>(); }

void PlayerActionsListener::Update() {
    if (!animator) return;
    bool acted = false;
    for (const ActionKey& action : kActionKeys) {
        if (!CrossPlatformInputManager::getKey(action.key)) continue;
        // Lowers the old action before its name is overwritten, so two actions are not left raised
        // together. If the same key is still held, the bool is lowered and raised again and ends
        // up true.
        stopAnimation(currentAnimation);
        currentAnimation = action.parameter;
        playAnimation(currentAnimation);
        animator->setFloat("BlendValue", action.blend);
        acted = true;
        break;
    }
    if (!acted && CrossPlatformInputManager::getKey(KeyCode::M)) {
        stopAnimation(currentAnimation);
        // "death" is not stored in currentAnimation, so the check below does not lower it.
        playAnimation("death");
    }

    const AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
    // Compares the state's name with the bool's name, so this works only for states named like
    // their parameter. currentAnimation is kept, so the lowering repeats each frame while the
    // state stays past 0.8.
    if (!currentAnimation.empty() && state.isName(currentAnimation) && state.normalizedTime > 0.8f) {
        stopAnimation(currentAnimation);
    }
}

void PlayerActionsListener::playAnimation(const std::string& name) { animator->setBool(name, true); }

void PlayerActionsListener::stopAnimation(const std::string& name) {
    // Before the first key nothing is raised, so there is nothing to lower.
    if (name.empty()) return;
    animator->setBool(name, false);
}

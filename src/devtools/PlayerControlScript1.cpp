/*
 * Feeds input axes and buttons into animator parameters on the fixed step, then moves the model
 * from those same parameters in the animator's move callback. meshMoveSpeed carries the chosen
 * pace from the first to the second. Without an animator both do nothing.
 */
#include "devtools/PlayerControlScript1.hpp"

#include <string_view>

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"

using namespace platform;

namespace {

struct ActionButton {
    std::string_view button;
    std::string_view parameter;
};

constexpr ActionButton kActionButtons[] = {
    {"Fire1", "Punching"},     {"Fire2", "Kicking"}, {"Block", "Blocking"},
    {"GetHit", "GetHitting"},  {"Die", "Dying"},     {"Submission", "Submission"},
    {"R", "Clinch"},           {"C", "Celebrate"},   {"V", "Dodge"},
};

} // namespace

void PlayerControlScript1::Start() {
    anim = getComponent<Animator>();
    // Layer 1 exists only when there are two layers; full weight lets its animation show.
    if (anim && anim->layerCount() == 2) anim->setLayerWeight(1, 1.0f);
}

void PlayerControlScript1::FixedUpdate() {
    if (!anim) return;
    const float h = CrossPlatformInputManager::getAxis("Horizontal");
    const float v = CrossPlatformInputManager::getAxis("Vertical");
    anim->setFloat("Speed", v);
    anim->setFloat("Direction", h);
    anim->setSpeed(animSpeed);

    currentBaseState = anim->getCurrentAnimatorStateInfo(0);
    // Only forward input gets the faster pace; backing up or stepping sideways without forward
    // input uses 2.
    meshMoveSpeed = v > 0.0f ? 3.0f : 2.0f;
    if (anim->layerCount() == 2) layer2CurrentState = anim->getCurrentAnimatorStateInfo(1);

    for (const ActionButton& action : kActionButtons) {
        // Written on every step, pressed or not, so a bool raised by a press falls back to false
        // on the next step that sees none.
        anim->setBool(action.parameter, CrossPlatformInputManager::getButtonDown(action.button));
    }
}

void PlayerControlScript1::OnAnimatorMove(Animator& /*animator*/) {
    if (!anim) return;
    // A sideways step wins over a forward one; the model is moved, never turned.
    const float direction = anim->getFloat("Direction");
    const float step = meshMoveSpeed * Time::deltaTime();
    // Any sideways input, however small, drops the forward part. With Direction 0, Speed 1, pace 3
    // and a 0.02 second frame, the model moves 0.06 units forward.
    if (direction == 0.0f) {
        transform()->translate(vec3::forward * (anim->getFloat("Speed") * step), Space::Self);
    } else {
        transform()->translate(vec3::right * (direction * step), Space::Self);
    }
}

/*
 * Measures the gap in front of its object with a sphere sweep at a reduced rate. Start looks up
 * the layer and the animation component that LateUpdate then uses, and the last hit distance is
 * shared through a static that the registered reset sets to 0.
 */
#include "wrestlers/player/PlayerAnimationControllerScript.hpp"

#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/playerAnimation.hpp"

float PlayerAnimationControllerScript::gloveDistance = 0.0f;

void PlayerAnimationControllerScript::resetStatics() { gloveDistance = 0.0f; }

namespace {
const bool registered = platform::Statics::add(&PlayerAnimationControllerScript::resetStatics);
}

void PlayerAnimationControllerScript::Start() {
    layerName = platform::LayerMask::nameToLayer("Enemy");
    pAnimation = transform()->root()->gameObject()->getComponent<playerAnimation>();
}

void PlayerAnimationControllerScript::LateUpdate() {
    // Frames 1 to 15 return here; the 16th sweeps and restarts the count.
    if (++frameCount < 16) return;
    frameCount = 0;
    if (GameConstants::winStatus != GameConstants::WinStatus::NONE || !platform::GameObject::findWithTag("HUD")) return;
    const int mask = platform::LayerMask::maskOf(13) | platform::LayerMask::maskOf(15) | platform::LayerMask::maskOf(16);
    const auto hit = platform::Physics::sphereCast(transform()->position(), 0.75f, transform()->forward(), platform::Mathf::Infinity, mask);
    // A miss leaves gloveDistance at the last hit's value.
    if (!hit) return;
    gloveDistance = hit->distance;
    platform::GameObject* other = hit->gameObject();
    if (other && other->layer() == layerName && hit->distance < 0.2f) {
        if (playerAnimation* anim = pAnimation.get()) anim->playIdleAnimation();
    }
}

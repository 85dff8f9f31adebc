/*
 * Looks up the "Player" layer number and the root object's AiAnimation once and keeps both in
 * fields.
 */
#include "wrestlers/opponent/EnemyAnimationControllerScript.hpp"

#include "platform/core/Transform.hpp"
#include "platform/physics/LayerMask.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"

void EnemyAnimationControllerScript::Start() {
    layerName = platform::LayerMask::nameToLayer("Player");
    aiAnimation = transform()->root()->gameObject()->getComponent<AiAnimation>();
}

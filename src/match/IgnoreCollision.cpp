/*
 * Start registers the ignored pairs once, and Update repeats the same call while isGameStarted
 * holds.
 */
#include "match/IgnoreCollision.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "state/GameConstants.hpp"

void IgnoreCollision::Start() { ignoreFighters(); }

void IgnoreCollision::Update() {
    if (!ignored && GameConstants::isGameStarted) ignoreFighters();
}

void IgnoreCollision::ignoreFighters() {
    auto* own = getComponent<platform::Collider>();
    if (!own) return;
    // Reads at most two entries, fewer from a short list; an unset fighter or one without a
    // controller is passed over.
    for (std::size_t i = 0; i < 2 && i < player.size(); ++i) {
        if (!player[i]) continue;
        if (auto* controller = player[i]->getComponent<platform::CharacterController>()) platform::Physics::ignoreCollision(*own, *controller);
    }
}

/*
 * Copies a local position each frame, so the two objects coincide in the world only when their
 * parents' transforms agree.
 */
#include "match/PlayerFollower.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

void PlayerFollower::Update() {
    if (playerToFollow) transform()->setLocalPosition(playerToFollow->transform()->localPosition());
}

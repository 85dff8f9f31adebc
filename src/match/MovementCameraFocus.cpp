/*
 * Moves this object each frame to the tagged focus object and, while the player stands, turns it
 * to the same yaw. Position depends on LevelManager's currentPlayer, rotation on playerMovement,
 * so the two can update independently.
 */
#include "match/MovementCameraFocus.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "wrestlers/player/playerMovement.hpp"

void MovementCameraFocus::setPlayerCamera() {
    player = platform::GameObject::findWithTag("PlayerCamerFocus");
    hasPlayers = true;
}

void MovementCameraFocus::Update() {
    // Looked up afresh each frame, so a swapped wrestler is picked up without a call; if the tag
    // is not found, the last target stays.
    if (platform::GameObject* focus = platform::GameObject::findWithTag("PlayerCamerFocus")) {
        player = focus;
        hasPlayers = true;
    }
    const LevelManager* lm = LevelManager::lInstance.get();
    const platform::GameObject* current = lm ? lm->currentPlayer.get() : nullptr;
    // Position follows only while the current fighter's object is named "Player"; with another
    // name the point stays where it was.
    if (hasPlayers && player && current && current->name() == "Player") {
        transform()->setPosition(player->transform()->position());
    }
    const playerMovement* movement = playerMovement::_instance.get();
    // Without a playerMovement instance the wrestler counts as standing, so the yaw is still
    // taken. Pitch and roll are set to 0.
    const bool walking = movement && movement->moving;
    if (!walking && player) {
        transform()->setRotation(yaw_.euler({0.0f, player->transform()->eulerAngles().y, 0.0f}));
    }
}

const platform::MethodTable& MovementCameraFocus::methods() const {
    static const auto table = platform::MethodTable::of<MovementCameraFocus>({
        {"setPlayerCamera", &MovementCameraFocus::setPlayerCamera},
    });
    return table;
}

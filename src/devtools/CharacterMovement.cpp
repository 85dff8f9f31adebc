/*
 * Moves the controller each frame by a vertical speed kept in moveDirection, then adds walking
 * from the held keys. The vertical move comes first, so the grounded test below reflects it.
 */
#include "devtools/CharacterMovement.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"

using namespace platform;

void CharacterMovement::Start() { controller = getComponent<CharacterController>(); }

void CharacterMovement::Update() {
    if (!controller) return;
    const float dt = Time::deltaTime();
    // The test precedes the subtraction, so the speed can pass the limit by part of a step: with
    // gravity 10 and dt 0.02, -9.9 becomes -10.1.
    if (moveDirection.y > -gravity) moveDirection.y -= gravity * dt;
    controller->move(moveDirection * dt);

    const Vector3 forward = transform()->forward();
    const Vector3 left = -transform()->right();
    const float pace = CrossPlatformInputManager::getKey(KeyCode::LeftShift) ? 2.0f * speed : speed;

    if (controller->isGrounded()) {
        if (CrossPlatformInputManager::getKeyDown(KeyCode::Space)) {
            // Takes effect through the move at the top of the next frame; the walk keys are
            // skipped in this one.
            moveDirection.y = speed;
            return;
        }
        // One key acts at a time, W before S, A and D, so there is no diagonal walk. simpleMove is
        // given a speed, while move is given a distance, hence the dt there.
        if (CrossPlatformInputManager::getKey(KeyCode::W)) {
            controller->simpleMove(forward * pace);
        } else if (CrossPlatformInputManager::getKey(KeyCode::S)) {
            controller->simpleMove(forward * -pace);
        } else if (CrossPlatformInputManager::getKey(KeyCode::A)) {
            controller->simpleMove(left * pace);
        } else if (CrossPlatformInputManager::getKey(KeyCode::D)) {
            controller->simpleMove(left * -pace);
        }
    } else if (CrossPlatformInputManager::getKey(KeyCode::W)) {
        controller->move(forward * (dt * pace)); // a little air control
    }
}

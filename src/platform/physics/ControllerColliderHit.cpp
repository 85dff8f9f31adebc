/*
 * Looks up the object and transform of the collider that was hit, or null when the hit holds no
 * collider.
 */
#include "platform/physics/ControllerColliderHit.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"

namespace platform {

GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? collider->transform() : nullptr; }

} // namespace platform

/*
 * Reaches the hit's object and transform through its collider, so a hit without a collider gives
 * null for both.
 */
#include "platform/physics/RaycastHit.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"

namespace platform {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

} // namespace platform

/*
 * Keeps a sphere's radius non-negative and builds its Bullet shape.
 */
#include "platform/physics/SphereCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

void SphereCollider::setRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    changed();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vector3& scale) const {
    const float r = radius_ * std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; a zero or negative product becomes 0.001.
    return std::make_unique<btSphereShape>(std::max(r, 1e-3f));
}

} // namespace platform

/*
 * Keeps a capsule's radius, height and axis and turns them into a Bullet shape. A setter that
 * really alters a value calls changed(), which has the world rebuild the collider; setting the
 * same value again costs nothing.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"

namespace platform {

void CapsuleCollider::setRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height = std::fabs(height);
    if (height == height_) return;
    height_ = height;
    changed();
}

void CapsuleCollider::setDirection(int axis) {
    // A bad axis leaves the old one in place, so makeShape can take anything but 0 and 2 as y.
    if (axis < 0 || axis > 2) {
        Log::error("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z); got " + std::to_string(axis));
        return;
    }
    if (axis == direction_) return;
    direction_ = axis;
    changed();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vector3& scale) const {
    const float along = direction_ == 0 ? scale.x : direction_ == 1 ? scale.y : scale.z;
    const float across = direction_ == 0 ? std::max(scale.y, scale.z)
                       : direction_ == 1 ? std::max(scale.x, scale.z)
                                         : std::max(scale.x, scale.y);
    const float r = std::max(radius_ * across, 1e-3f);
    // Bullet wants the length between the cap centres: radius 0.5 and height 2 at scale 1 give 1.
    // A height below the diameter gives 0, a sphere.
    const float straight = std::max(height_ * along, 2.0f * r) - 2.0f * r;
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
    return std::make_unique<btCapsuleShape>(r, straight);
}

} // namespace platform

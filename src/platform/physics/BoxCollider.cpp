#include "platform/physics/BoxCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

void BoxCollider::setSize(const Vector3& size) {
    Vector3 s{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    if (s == size_) return;
    size_ = s;
    changed();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vector3& scale) const {
    // Bullet keeps its collision margin inside the box, so the surface is where the size says.
    constexpr float kThinnest = 1e-3f;
    const Vector3 half = size_ * scale * 0.5f;
    auto box = std::make_unique<btBoxShape>(btVector3(std::max(half.x, kThinnest), std::max(half.y, kThinnest),
                                                      std::max(half.z, kThinnest)));
    const float smallest = std::max(kThinnest, std::min({half.x, half.y, half.z}));
    box->setMargin(std::min(box->getMargin(), smallest * 0.5f));
    return box;
}

} // namespace platform

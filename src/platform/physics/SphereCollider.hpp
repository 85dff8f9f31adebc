#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A sphere around the collider's centre; its radius scales with the largest axis of the
// object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace platform

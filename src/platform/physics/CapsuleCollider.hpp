#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A capsule around the collider's centre along one local axis (0 x, 1 y, 2 z). The height
// is the full length, end caps included; it is never less than the diameter.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace platform

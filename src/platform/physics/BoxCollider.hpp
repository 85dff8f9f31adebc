#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A box of the given size (full edge lengths, local space) around the collider's centre.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void setSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;

private:
    Vector3 size_{1.0f};
};

} // namespace platform

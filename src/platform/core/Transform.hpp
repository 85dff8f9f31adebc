#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

enum class Space { Self, World };

// Position, rotation and scale of an object, local to its parent, and the hierarchy.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return platform::eulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vector3& e) { localRotation_ = euler(e); }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return platform::eulerAngles(rotation()); }
    void setEulerAngles(const Vector3& e) { setRotation(euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * vec3::forward; }
    Vector3 right() const { return rotation() * vec3::right; }
    Vector3 up() const { return rotation() * vec3::up; }
    void setForward(const Vector3& f) { setRotation(lookRotation(f)); }

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const { return inverse(rotation()) * world; }

    void translate(const Vector3& v, Space space = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = vec3::up);
    void lookAt(const Transform& target, const Vector3& worldUp = vec3::up) { lookAt(target.position(), worldUp); }

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorldPose the object stays where it is in the world.
    void setParent(Transform* parent, bool keepWorldPose = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const; // nullptr when out of range
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // A descendant by path "A/B/C" (inactive ones included); nullptr when absent.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;
    void detachChildren();

private:
    friend class GameObject;
    friend class Engine;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace platform

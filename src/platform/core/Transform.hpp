#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

enum class Space { Self, World };

// Position, rotation and scale of an object, local to its parent, and the hierarchy.
class Transform : public Component {
public:
    // Setting a pose that is already the transform's, to the bit, changes nothing: what is
    // kept of it (and of those below) stays.
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        if (sameBits(p, localPosition_)) return;
        localPosition_ = p;
        moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) {
        if (sameBits(q, localRotation_)) return;
        localRotation_ = q;
        moved();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        if (sameBits(s, localScale_)) return;
        localScale_ = s;
        moved();
    }
    Vector3 localEulerAngles() const { return platform::eulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(euler(e)); }

    // World pose: kept once worked out, until this transform or one above it moves.
    Vector3 position() const { return world().position; }
    void setPosition(const Vector3& p);
    Quaternion rotation() const { return world().rotation; }
    void setRotation(const Quaternion& q);
    // Kept with the world pose: read again and again while the object stands still.
    Vector3 eulerAngles() const {
        const WorldPose& w = world();
        if (!eulerValid_) {
            eulerAngles_ = platform::eulerAngles(w.rotation);
            eulerValid_ = true;
        }
        return eulerAngles_;
    }
    void setEulerAngles(const Vector3& e) { setRotation(euler(e)); }
    Vector3 lossyScale() const { return world().scale; }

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

    // Changes whenever a transform's world pose that was worked out may have changed (the
    // physics world looks at its colliders' poses again only then).
    static std::uint64_t poseChanges();

private:
    friend class GameObject;
    friend class Engine;
    friend class PhysicsWorld;
    struct WorldPose {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    const WorldPose& world() const {
        if (!worldValid_) computeWorld();
        return world_;
    }
    void computeWorld() const;
    template <class T> static bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
    // The local pose changed: this world pose and those below it are worked out again when
    // next read. A pose that is not kept has none kept below it either.
    void moved() {
        if (worldValid_) forgetWorld();
    }
    void forgetWorld();
    // Changes whenever the world pose may have changed since it was last worked out.
    std::uint64_t poseVersion() const { return poseVersion_; }

    mutable WorldPose world_;
    mutable Vector3 eulerAngles_{0.0f}; // of world_.rotation, while eulerValid_
    mutable bool worldValid_ = false;
    mutable bool eulerValid_ = false;
    std::uint64_t poseVersion_ = 0;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace platform

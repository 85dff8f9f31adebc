/*
 * Keeps a tree of local poses and works out world poses on demand. Setters write the local pose
 * and drop the kept world pose of the transform and its descendants; the next read computes it
 * again, ancestors first. World setters convert their value into the parent's space and go through
 * the local setters.
 */
#include "platform/core/Transform.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace platform {

namespace {
// One counter for all transforms: forgetWorld() copies each new value into a single poseVersion_,
// so no two drops share a number.
std::uint64_t g_poseVersions = 0;
} // namespace

// Worked out as the nested reads would: the position through the parent's transformPoint,
// the rotation and scale from the parent's own (which is worked out first).
void Transform::computeWorld() const {
    if (!parent_) {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    } else {
        // Brings the parent's kept pose up to date, and through it every ancestor's, before this
        // one is marked valid; moved() relies on that when it stops at a transform with no kept
        // pose.
        const WorldPose& up = parent_->world();
        world_.position = parent_->transformPoint(localPosition_);
        world_.rotation = glm::normalize(up.rotation * localRotation_);
        // Multiplied axis by axis without regard to rotation: under a parent scaled (2, 1, 1), an
        // unscaled child turned 90° about z reports (2, 1, 1), though transformPoint stretches its
        // local y.
        world_.scale = up.scale * localScale_;
    }
    worldValid_ = true;
}

std::uint64_t Transform::poseChanges() { return g_poseVersions; }

void Transform::forgetWorld() {
    worldValid_ = false;
    eulerValid_ = false;
    poseVersion_ = ++g_poseVersions;
    for (Transform* c : children_) c->moved();
}

void Transform::setPosition(const Vector3& p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void Transform::setRotation(const Quaternion& q) {
    setLocalRotation(parent_ ? glm::normalize(inverse(parent_->rotation()) * q) : glm::normalize(q));
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    // Scale, then rotation, then offset: with scale 2, a turn taking x to y and position (5, 0,
    // 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (5, 2, 0).
    Vector3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = inverse(localRotation_) * (p - localPosition_);
    // A zero scale cannot be undone, so that axis gives 0 and keeps infinity and NaN out of the
    // result.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::translate(const Vector3& v, Space space) {
    if (space == Space::World) {
        setPosition(position() + v);
    } else {
        // transformDirection only rotates, so the distance moved does not depend on the scale.
        setPosition(position() + transformDirection(v));
    }
}

void Transform::rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(glm::normalize(localRotation_ * q));
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        setLocalRotation(glm::normalize(localRotation_ * angleAxis(degrees, axis)));
    } else {
        setRotation(angleAxis(degrees, axis) * rotation());
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // This is a squared length: a point nearer than 1e-6 units gives no usable direction, and the
    // rotation stays as it was.
    if (sqrMagnitude(dir) < 1e-12f) return;
    setRotation(lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(this)) return; // would make a loop
    // Read while the old parent still applies. Reading also makes the world pose valid, so the
    // moved() below does drop it and raise the version, even without keepWorldPose.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    moved();
    if (keepWorldPose) {
        setPosition(p);
        setRotation(r);
        Vector3 ps = parent_ ? parent_->lossyScale() : vec3::one;
        // World scale 4 under a parent scale of 2 becomes local 2; under a parent scale of 0 it
        // stays 4.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        setLocalScale({safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)});
    }
    Engine::current().reparented(*gameObject());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    // An empty path gives this transform itself, and "A/" gives the same as "A".
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject()->name() == part) {
                // Only the first child of that name is followed: if a second "A" alone holds "B",
                // "A/B" is not found.
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::detachChildren() {
    // setParent erases from children_, which would invalidate the iterators of a loop over it.
    auto copy = children_;
    for (Transform* c : copy) c->setParent(nullptr, true);
}

} // namespace platform

#include "platform/physics/TriggerOverlap.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Segment {
    btVector3 a;
    btVector3 b;
    btScalar radius;
};

bool isCapsule(const btCollisionShape* s) { return s->getShapeType() == CAPSULE_SHAPE_PROXYTYPE; }
bool isMeasurable(const btCollisionShape* s) {
    const int t = s->getShapeType();
    return t == CAPSULE_SHAPE_PROXYTYPE || t == BOX_SHAPE_PROXYTYPE || t == SPHERE_SHAPE_PROXYTYPE;
}

// A capsule's axis in the world: its straight part's two ends and its radius.
Segment capsuleOf(const btCollisionObject& o) {
    const auto* c = static_cast<const btCapsuleShape*>(o.getCollisionShape());
    const btTransform& t = o.getWorldTransform();
    const btVector3 axis = t.getBasis().getColumn(c->getUpAxis()) * c->getHalfHeight();
    return {t.getOrigin() - axis, t.getOrigin() + axis, c->getRadius()};
}

btVector3 closestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    if (len2 <= btScalar(0)) return a;
    const btScalar t = std::clamp((p - a).dot(ab) / len2, btScalar(0), btScalar(1));
    return a + ab * t;
}

// The distance between two segments (closest points as in Ericson's Real-Time Collision
// Detection, 5.1.9).
btScalar segmentDistance(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btVector3 d1 = q1 - p1;
    const btVector3 d2 = q2 - p2;
    const btVector3 r = p1 - p2;
    const btScalar a = d1.length2();
    const btScalar e = d2.length2();
    const btScalar f = d2.dot(r);
    constexpr btScalar eps = btScalar(1e-12);
    btScalar s = 0;
    btScalar t = 0;
    if (a <= eps && e <= eps) return r.length();
    if (a <= eps) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= eps) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denom = a * e - b * b;
            s = denom > eps ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : btScalar(0);
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length();
}

// The distance from a point (in the box's own axes) to a box of half extents e about the
// origin; 0 inside.
btScalar boxPointDistance(const btVector3& p, const btVector3& e) {
    const btVector3 outside(std::max(std::fabs(p.x()) - e.x(), btScalar(0)), std::max(std::fabs(p.y()) - e.y(), btScalar(0)),
                            std::max(std::fabs(p.z()) - e.z(), btScalar(0)));
    return outside.length();
}

// Whether the segment from a to b passes through the box of half extents e about the origin
// (the segment clipped against each pair of faces in turn).
bool segmentCrossesBox(const btVector3& a, const btVector3& b, const btVector3& e) {
    btScalar lo = 0;
    btScalar hi = 1;
    const btVector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < btScalar(1e-12)) {
            if (std::fabs(a[axis]) > e[axis]) return false;
            continue;
        }
        btScalar t0 = (-e[axis] - a[axis]) / d[axis];
        btScalar t1 = (e[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}

// The least distance from a segment to a box, given the distances f0 and f1 of its two ends:
// the distance to the box along the segment is convex, so a golden-section search finds its
// least value (to far below the contact offset).
btScalar segmentBoxSearch(const btVector3& la, const btVector3& lb, const btVector3& e, btScalar f0, btScalar f1) {
    auto at = [&](btScalar t) { return boxPointDistance(la + (lb - la) * t, e); };
    btScalar lo = 0;
    btScalar hi = 1;
    constexpr btScalar g = btScalar(0.6180339887498949);
    btScalar x1 = hi - g * (hi - lo);
    btScalar x2 = lo + g * (hi - lo);
    btScalar v1 = at(x1);
    btScalar v2 = at(x2);
    for (int i = 0; i < 40; ++i) {
        if (v1 <= v2) {
            hi = x2;
            x2 = x1;
            v2 = v1;
            x1 = hi - g * (hi - lo);
            v1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            v1 = v2;
            x2 = lo + g * (hi - lo);
            v2 = at(x2);
        }
    }
    return std::min({v1, v2, f0, f1});
}

// A lower bound of the distance from a segment to a box: along each of the box's axes, the
// gap between the segment's extent and the box's.
btScalar segmentBoxGap(const btVector3& la, const btVector3& lb, const btVector3& e) {
    btVector3 gap(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar lo = std::min(la[axis], lb[axis]);
        const btScalar hi = std::max(la[axis], lb[axis]);
        gap[axis] = std::max({lo - e[axis], -e[axis] - hi, btScalar(0)});
    }
    return gap.length();
}

// Whether a capsule (its axis from a to b, its radius) is within `offset` of a box: the
// distance from the axis to the box, less the radius, under the offset. The search for the
// least distance runs only when neither the axis's ends (a bound from above) nor the gaps
// along the box's axes (a bound from below, with room for rounding) settle it, and then the
// answer is the search's.
bool capsuleNearBox(const btVector3& a, const btVector3& b, btScalar radius, const btCollisionObject& box, float offset) {
    const auto* shape = static_cast<const btBoxShape*>(box.getCollisionShape());
    const btTransform inv = box.getWorldTransform().inverse();
    const btVector3 la = inv * a;
    const btVector3 lb = inv * b;
    const btVector3 e = shape->getHalfExtentsWithMargin();
    auto within = [&](btScalar distance) { return !(static_cast<float>(distance - radius) >= offset); };
    if (segmentCrossesBox(la, lb, e)) return within(0);
    const btScalar f0 = boxPointDistance(la, e);
    const btScalar f1 = boxPointDistance(lb, e);
    if (within(std::min(f0, f1))) return true; // the search's least value is at most this
    btScalar size = 0; // rounding grows with the coordinates
    for (int axis = 0; axis < 3; ++axis) size = std::max({size, std::fabs(la[axis]), std::fabs(lb[axis]), e[axis]});
    const btScalar slack = btScalar(1e-4) * (btScalar(1) + size);
    if (segmentBoxGap(la, lb, e) - radius >= offset + slack) return false;
    return within(segmentBoxSearch(la, lb, e, f0, f1));
}

} // namespace

bool triggerPairMeasurable(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    return isMeasurable(sa) && isMeasurable(sb) && (isCapsule(sa) || isCapsule(sb));
}

std::optional<bool> triggerPairWithin(const btCollisionObject& a, const btCollisionObject& b, float offset) {
    if (!triggerPairMeasurable(a, b)) return std::nullopt;
    const btCollisionObject& cap = isCapsule(a.getCollisionShape()) ? a : b;
    const btCollisionObject& other = &cap == &a ? b : a;
    const Segment s = capsuleOf(cap);
    const btCollisionShape* shape = other.getCollisionShape();
    btScalar d = 0;
    switch (shape->getShapeType()) {
    case CAPSULE_SHAPE_PROXYTYPE: {
        const Segment o = capsuleOf(other);
        d = segmentDistance(s.a, s.b, o.a, o.b) - s.radius - o.radius;
        break;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const btVector3 c = other.getWorldTransform().getOrigin();
        d = (closestOnSegment(c, s.a, s.b) - c).length() - s.radius -
            static_cast<const btSphereShape*>(shape)->getRadius();
        break;
    }
    default:
        return capsuleNearBox(s.a, s.b, s.radius, other, offset);
    }
    return !(static_cast<float>(d) >= offset);
}

} // namespace platform

#pragma once
#include <optional>

class btCollisionObject;

namespace platform {

// Whether two trigger-pair shapes, one a capsule and the other a box, a sphere or a capsule,
// each at its collision object's pose, are within `offset` of each other (their distance
// less than it; overlapping ones are); nothing when the pair is not of these shapes
// (Bullet's own pair algorithms test those). The physics world tests such pairs itself:
// Bullet's general convex test is far dearer, and a trigger needs no contact points, only
// whether the two are within the contact offset of each other.
std::optional<bool> triggerPairWithin(const btCollisionObject& a, const btCollisionObject& b, float offset);

// Whether triggerPairWithin can measure this pair.
bool triggerPairMeasurable(const btCollisionObject& a, const btCollisionObject& b);

} // namespace platform

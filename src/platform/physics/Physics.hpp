#pragma once
#include <optional>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/physics/RaycastHit.hpp"

namespace platform {

class Collider;

// Whether a query reports triggers: as the global setting says (hit them unless it was
// switched off), never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries and settings of the running engine's physics world. Queries see every collider
// where its transform is now (moved transforms are taken in before each query) and report
// only colliders on layers in the mask. A ray or sphere that starts inside a collider does
// not report that collider. Casts "without a length limit" reach maxQueryDistance.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2); // all but "Ignore Raycast"
    static constexpr int AllLayers = ~0;
    static constexpr float maxQueryDistance = 10000.0f;

    static Vector3 gravity();                 // (0, -9.81, 0) at start
    static void setGravity(const Vector3& g);
    static bool queriesHitTriggers();         // true at start
    static void setQueriesHitTriggers(bool on);

    // The nearest collider along the ray.
    static std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere of that radius meets when swept along the ray; distance
    // is how far the sphere's centre travelled.
    static std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the sphere, in the order they joined the world.
    static std::vector<Collider*> overlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool checkSphere(const Vector3& center, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The collision matrix: colliders on layers a and b neither touch nor report each other
    // (queries are not affected). All layers collide at start.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    // The same for one pair of colliders; kept until either collider is destroyed.
    static void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);

    // Takes moved transforms into the world now (queries and steps do this themselves).
    static void syncTransforms();
};

} // namespace platform

/*
 * Static front for the current PhysicsWorld: settings and queries are passed on to it, and no
 * state is kept here. The world is looked up at each call, so a setting belongs to the world that
 * is current at that moment. Queries first reduce their trigger option to a plain yes or no, which
 * is the form the world takes.
 */
#include "platform/physics/Physics.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace platform {
namespace {

// Ignore and Collide overrule the world's own setting for this one query; UseGlobal leaves the
// switch and reads that setting at the time of the call.
bool hitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction q) {
    switch (q) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
    }
    return world.queriesHitTriggers();
}

} // namespace

Vector3 Physics::gravity() { return PhysicsWorld::current().gravity(); }
void Physics::setGravity(const Vector3& g) { PhysicsWorld::current().setGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::current().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool on) { PhysicsWorld::current().setQueriesHitTriggers(on); }

std::optional<RaycastHit> Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    // One reference serves both the trigger setting and the query, so the two come from the same
    // world.
    PhysicsWorld& world = PhysicsWorld::current();
    return world.raycast(origin, direction, maxDistance, layerMask, hitsTriggers(world, triggers));
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::current();
    return world.raycastAll(origin, direction, maxDistance, layerMask, hitsTriggers(world, triggers));
}

std::optional<RaycastHit> Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::current();
    return world.sphereCast(origin, radius, direction, maxDistance, layerMask, hitsTriggers(world, triggers));
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::current();
    return world.overlapSphere(center, radius, layerMask, hitsTriggers(world, triggers));
}

bool Physics::checkSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Gathers the full list of overlaps just to see whether it is empty, so it costs as much as
    // overlapSphere. The trigger option goes on unresolved, as overlapSphere resolves it.
    return !overlapSphere(center, radius, layerMask, triggers).empty();
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::current().ignoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::current().layerCollisionIgnored(layerA, layerB);
}
void Physics::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld::current().ignoreCollision(a, b, ignore);
}
bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::current().collisionIgnored(a, b);
}
// CharacterController::move() makes this same world call before it sweeps, so a move needs no call
// here first.
void Physics::syncTransforms() { PhysicsWorld::current().syncTransforms(); }

} // namespace platform

#include "platform/physics/PhysicsWorld.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/TriggerOverlap.hpp"

namespace platform {

struct BodyRecord;
constexpr std::uint64_t kUnseen = ~std::uint64_t{0};

// What the world keeps for one collider in it. A solid collider on a body's object is a part
// of the body's shape; every other collider (static, riding on a body: a trigger on its
// object or any collider below it, a character controller) has a collision object of its own.
struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint32_t id = 0;
    std::uint64_t serial = 0; // this record's own, never given again (the id outlives a rebuild)
    GameObject* owner = nullptr; // the collider's object and its transform
    Transform* transform = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    BodyRecord* body = nullptr; // the body it is a part of or rides on
    int part = -1;              // its child index in the body's shape
    bool controller = false;
    int layer = 0;
    Vector3 scale{1.0f};
    Vector3 position{0.0f}; // the pose last given to its own object
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The transform's pose version and the centre when the pose was last looked at: while
    // both stay, the pose is what it was.
    std::uint64_t poseVersion = kUnseen;
    Vector3 center{0.0f};
    // The behaviours of its object that take trigger callbacks (the first) and collision
    // callbacks, in component order, as the world was at GameObject::worldVersion `world`.
    struct Receivers {
        std::uint64_t world = 0;
        std::vector<Behaviour*> behaviours;
    };
    Receivers receivers[2];
};

// What the world keeps for one rigid body in it.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t serial = 0; // this record's own, never given again
    GameObject* owner = nullptr; // the body's object and its transform
    Transform* transform = nullptr;
    std::unique_ptr<btCollisionShape> shape; // a compound of the parts, an empty shape, or none
                                             // (the body then uses its one part's shape)
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> parts;
    int layer = 0;
    Vector3 scale{1.0f};
    Vector3 position{0.0f}; // the transform's pose as last given to or taken from the body
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 velocityBeforeStep{0.0f}; // what contacts of this step report
    std::uint64_t poseVersion = kUnseen; // the transform's pose version when last looked at
    // A kinematic body's velocities as Bullet last worked them out from a pose it had not
    // left since the step before, and that pose: while it stays there and its velocities are
    // untouched, working them out again changes nothing.
    struct Kinematic {
        bool kept = false;
        btScalar step = 0;
        btTransform pose;
        btVector3 linear{0, 0, 0};
        btVector3 angular{0, 0, 0};
        btVector3 interpolationLinear{0, 0, 0};
        btVector3 interpolationAngular{0, 0, 0};
    } kinematic;
};

namespace {

constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Two colliders closer than this count as touching (resting contacts hover about zero).
constexpr float kContactOffset = 0.01f;
constexpr float kFriction = 0.6f;
constexpr float kMinMass = 1e-7f;

btVector3 bt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion toQuat(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform pose(const Vector3& p, const Quaternion& q) { return btTransform(bt(q), bt(p)); }
Vector3 absScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// Drag as the engine states it (v shrinks by 1 / (1 + drag dt)) in Bullet's damping terms
// (v shrinks by (1 - damping)^dt).
btScalar damping(float drag) {
    if (!(drag > 0.0f)) return 0.0f;
    return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f);
}

int validLayer(int layer) { return layer >= 0 && layer < LayerMask::LayerCount ? layer : 0; }

ColliderRecord* colliderRecord(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderObject ? static_cast<ColliderRecord*>(o->getUserPointer()) : nullptr;
}
BodyRecord* bodyRecord(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(o->getUserPointer()) : nullptr;
}
std::uint64_t serialOf(const btCollisionObject* o) {
    if (auto* c = colliderRecord(o)) return c->serial;
    if (auto* b = bodyRecord(o)) return b->serial;
    return 0;
}
// The same bits: the same pose, and whatever is worked out from it comes out the same.
bool samePose(const btTransform& a, const btTransform& b) { return std::memcmp(&a, &b, sizeof(btTransform)) == 0; }
bool sameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }
BodyRecord* bodyOf(const btCollisionObject* o) {
    if (auto* b = bodyRecord(o)) return b;
    if (auto* c = colliderRecord(o)) return c->body;
    return nullptr;
}
GameObject* ownerOf(const btCollisionObject* o) {
    if (auto* c = colliderRecord(o)) return c->collider->gameObject();
    if (auto* b = bodyRecord(o)) return b->rigidbody->gameObject();
    return nullptr;
}
int layerOf(const btCollisionObject* o) {
    if (auto* c = colliderRecord(o)) return validLayer(c->owner->layer());
    if (auto* b = bodyRecord(o)) return validLayer(b->owner->layer());
    return 0;
}
bool isTriggerObject(const btCollisionObject* o) {
    auto* c = colliderRecord(o);
    return c && !c->controller && c->collider->isTrigger();
}
bool isDynamicObject(const btCollisionObject* o) {
    auto* b = bodyRecord(o);
    return b && !b->rigidbody->isKinematic();
}
// Has a body or is a character controller: may report triggers.
bool isMovingObject(const btCollisionObject* o) {
    if (bodyRecord(o)) return true;
    auto* c = colliderRecord(o);
    return c && (c->body || c->controller);
}
bool isStaticObject(const btCollisionObject* o) {
    auto* c = colliderRecord(o);
    return c && !c->body && !c->controller;
}
// A body without solid colliders has nothing to touch or to hit.
bool isHollowBody(const btCollisionObject* o) {
    auto* b = bodyRecord(o);
    return b && b->parts.empty();
}

// The collider behind a collision object, given the child index a contact or hit reports.
Collider* colliderOf(const btCollisionObject* o, int part) {
    if (auto* c = colliderRecord(o)) return c->collider;
    if (auto* b = bodyRecord(o)) {
        if (b->parts.empty()) return nullptr;
        if (part < 0 || part >= static_cast<int>(b->parts.size())) part = 0;
        return b->parts[static_cast<std::size_t>(part)]->collider;
    }
    return nullptr;
}

template <class F> void forEachColliderId(const btCollisionObject* o, F&& f) {
    if (auto* c = colliderRecord(o)) {
        f(c->id);
    } else if (auto* b = bodyRecord(o)) {
        for (ColliderRecord* p : b->parts) f(p->id);
    }
}

std::pair<std::uint32_t, std::uint32_t> orderedPair(std::uint32_t a, std::uint32_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// How fast a collider was going into this step.
Vector3 velocityOf(const Collider& c, const ColliderRecord* r) {
    if (r && r->body) return r->body->velocityBeforeStep;
    if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->velocity();
    return Vector3(0.0f);
}

} // namespace

// ------------------------------------------------------------------------------ the world

struct PhysicsWorld::Impl {
    // Lets Bullet look at a pair only when the world's rules allow it, reading layers and
    // flags as they are now.
    class Dispatcher : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration* config, const Impl& impl) : btCollisionDispatcher(config), impl_(impl) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            if (!a->isActive() && !b->isActive()) return false;
            // Trigger pairs the world measures itself after the step.
            return !measuredTrigger(a, b) && impl_.pairAllowed(a, b);
        }
        bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
            return btCollisionDispatcher::needsResponse(a, b) && impl_.pairAllowed(a, b);
        }

    private:
        const Impl& impl_;
    };

    // Bullet's step, cut to what this world's objects need.
    class DynamicsWorld : public btDiscreteDynamicsWorld {
    public:
        DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* config, const std::vector<std::unique_ptr<BodyRecord>>& bodies)
            : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), bodies_(bodies) {}

        // Bullet works out the bounds of every awake object in each step. The world gives the
        // objects it places (static, kinematic, controllers) their bounds as it places them, so
        // only the bodies the simulation moves need theirs here.
        void updateAabbs() override {
            for (int i = 0; i < m_collisionObjects.size(); ++i) {
                btCollisionObject* o = m_collisionObjects[i];
                if (o->isActive() && !o->isStaticOrKinematicObject()) updateSingleAabb(o);
            }
        }
        // Bullet looks through every collision object for the kinematic bodies; they are all
        // among the world's bodies.
        void saveKinematicState(btScalar timeStep) override {
            for (const auto& b : bodies_) {
                btRigidBody* body = b->body.get();
                if (body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
                BodyRecord::Kinematic& k = b->kinematic;
                const btTransform& from = body->getInterpolationWorldTransform();
                const btTransform& to = body->getWorldTransform();
                if (k.kept && k.step == timeStep && samePose(from, k.pose) && samePose(to, k.pose) &&
                    sameBits(body->getLinearVelocity(), k.linear) && sameBits(body->getAngularVelocity(), k.angular) &&
                    sameBits(body->getInterpolationLinearVelocity(), k.interpolationLinear) &&
                    sameBits(body->getInterpolationAngularVelocity(), k.interpolationAngular)) {
                    continue;
                }
                k.kept = samePose(from, to);
                k.step = timeStep;
                k.pose = to;
                body->saveKinematicState(timeStep);
                k.linear = body->getLinearVelocity();
                k.angular = body->getAngularVelocity();
                k.interpolationLinear = body->getInterpolationLinearVelocity();
                k.interpolationAngular = body->getInterpolationAngularVelocity();
            }
        }
        // Islands and the solver move nothing but bodies the simulation moves: without one
        // (and without constraints, which the world never makes) they are left out.
        void calculateSimulationIslands() override {
            if (simulates()) btDiscreteDynamicsWorld::calculateSimulationIslands();
        }
        void solveConstraints(btContactSolverInfo& info) override {
            if (simulates()) btDiscreteDynamicsWorld::solveConstraints(info);
        }

    private:
        bool simulates() const {
            if (m_constraints.size() > 0) return true;
            for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
                if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) return true;
            }
            return false;
        }
        const std::vector<std::unique_ptr<BodyRecord>>& bodies_;
    };

    // Static colliders never meet each other.
    struct BroadphaseFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
            auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
            return !(isStaticObject(a) && isStaticObject(b));
        }
    };

    // Two colliders touching, keyed by their ids (a < b).
    struct Touch {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        bool trigger = false;
        Collider* first = nullptr; // the collider with id a
        Collider* second = nullptr;
        // Contact points oriented for `first`: the point on `second`, the normal towards
        // `first`; pointOnFirst for the other side.
        std::vector<ContactPoint> points;
        std::vector<Vector3> pointsOnFirst;
    };

    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider> first;
        Ref<Collider> second;
        std::vector<ContactPoint> points;
        std::vector<Vector3> pointsOnFirst;
    };

    Impl()
        : config(poolSizes()),
          dispatcher(&config, *this),
          world(&dispatcher, &broadphase, &solver, &config, bodies) {
        matrix.fill(~0u);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(bt(gravity));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = 6; // plenty for props lying about (Bullet has 10)
    }

    static ColliderRecord* recordOf(const Collider& c) { return c.record_; }

    bool layersCollide(int a, int b) const {
        return (matrix[static_cast<std::size_t>(validLayer(a))] >> static_cast<unsigned>(validLayer(b))) & 1u;
    }

    bool pairIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
        if (ignored.empty()) return false;
        bool found = false;
        forEachColliderId(a, [&](std::uint32_t ia) {
            forEachColliderId(b, [&](std::uint32_t ib) {
                if (ignored.count(orderedPair(ia, ib))) found = true;
            });
        });
        return found;
    }

    // A character controller and the colliders on its own object and below.
    static bool controllerAndItsPart(const btCollisionObject* a, const btCollisionObject* b) {
        auto* c = colliderRecord(a);
        if (!c || !c->controller) return false;
        GameObject* other = ownerOf(b);
        return other && other->transform()->isChildOf(c->collider->transform());
    }

    // The rules of who meets whom (see the class comment in the header), the cheapest first.
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
        if (isHollowBody(a) || isHollowBody(b)) return false;
        if (isTriggerObject(a) || isTriggerObject(b)) {
            if (!isMovingObject(a) && !isMovingObject(b)) return false;
        } else if (!isDynamicObject(a) && !isDynamicObject(b)) {
            return false;
        }
        BodyRecord* ba = bodyOf(a);
        if (ba && ba == bodyOf(b)) return false;
        if (!layersCollide(layerOf(a), layerOf(b))) return false;
        if (controllerAndItsPart(a, b) || controllerAndItsPart(b, a)) return false;
        return !pairIgnored(a, b);
    }

    bool queryAccepts(const btCollisionObject* o, int mask, bool hitTriggers) const {
        if (isHollowBody(o)) return false;
        if (!(static_cast<unsigned>(mask) & (1u << static_cast<unsigned>(layerOf(o))))) return false;
        return hitTriggers || !isTriggerObject(o);
    }

    // What stops a character controller: solid colliders outside its own hierarchy whose
    // layer collides with its own, unless the pair is ignored.
    bool blocksController(const CharacterController& cc, const btCollisionObject* o) const {
        if (auto* c = colliderRecord(o)) {
            if (c->collider == &cc) return false;
        }
        if (isTriggerObject(o) || isHollowBody(o)) return false;
        GameObject* owner = ownerOf(o);
        if (!owner || owner->transform()->isChildOf(cc.transform())) return false;
        if (!layersCollide(validLayer(cc.gameObject()->layer()), layerOf(o))) return false;
        if (!ignored.empty()) {
            bool found = false;
            forEachColliderId(o, [&](std::uint32_t id) {
                if (ignored.count(orderedPair(id, cc.physicsId_))) found = true;
            });
            if (found) return false;
        }
        return true;
    }

    BodyRecord* bodyOn(const GameObject* go) const {
        for (const auto& b : bodies) {
            if (b->rigidbody->gameObject() == go) return b.get();
        }
        return nullptr;
    }

    void wakeAllBodies() {
        for (auto& b : bodies) {
            if (!b->rigidbody->isKinematic()) b->body->activate(true);
        }
    }

    void dropTouches(const std::vector<std::uint32_t>& ids) {
        if (ids.empty()) return;
        std::erase_if(touching, [&](const Touch& t) {
            return std::find(ids.begin(), ids.end(), t.a) != ids.end() ||
                   std::find(ids.begin(), ids.end(), t.b) != ids.end();
        });
    }

    // A trigger pair of simple shapes with a capsule: the world measures it itself.
    static bool measuredTrigger(const btCollisionObject* a, const btCollisionObject* b) {
        return (isTriggerObject(a) || isTriggerObject(b)) && triggerPairMeasurable(*a, *b);
    }

    // Whether a measured trigger pair is within the contact offset: the answer kept for it if
    // neither object moved since, else measured again.
    bool measuredWithin(const btCollisionObject& a, const btCollisionObject& b) {
        const std::uint64_t sa = serialOf(&a);
        const std::uint64_t sb = serialOf(&b);
        auto it = std::find_if(measured.begin(), measured.end(),
                               [&](const MeasuredPair& p) { return p.first == sa && p.second == sb; });
        if (it == measured.end()) {
            measured.emplace_back();
            it = measured.end() - 1;
            it->first = sa;
            it->second = sb;
        } else if (samePose(it->firstPose, a.getWorldTransform()) && samePose(it->secondPose, b.getWorldTransform())) {
            it->looked = true;
            return it->within;
        }
        it->firstPose = a.getWorldTransform();
        it->secondPose = b.getWorldTransform();
        it->within = triggerPairWithin(a, b, kContactOffset).value_or(false);
        it->looked = true;
        return it->within;
    }

    // Every pair touching after the last step, sorted by ids, into `now` (emptied first).
    // Touches already in `now` are used again, with the room their points had.
    void gatherTouches(std::vector<Touch>& now) {
        std::size_t used = 0;
        for (MeasuredPair& p : measured) p.looked = false;
        // Trigger pairs the world measures: two colliders within the contact offset touch.
        btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const auto* o0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            const auto* o1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            if (!o0->isActive() && !o1->isActive()) continue;
            if (!measuredTrigger(o0, o1) || !pairAllowed(o0, o1)) continue;
            if (!measuredWithin(*o0, *o1)) continue;
            Collider* c0 = colliderOf(o0, 0);
            Collider* c1 = colliderOf(o1, 0);
            if (!c0 || !c1 || c0 == c1) continue;
            Collider* first = c0->physicsId_ < c1->physicsId_ ? c0 : c1;
            Collider* second = first == c0 ? c1 : c0;
            if (used == now.size()) now.emplace_back();
            Touch& t = now[used++];
            t.a = first->physicsId_;
            t.b = second->physicsId_;
            t.trigger = true;
            t.first = first;
            t.second = second;
            t.points.clear();
            t.pointsOnFirst.clear();
        }
        std::erase_if(measured, [](const MeasuredPair& p) { return !p.looked; }); // pairs no longer met
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int n = m->getNumContacts();
            if (n == 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            if (measuredTrigger(o0, o1) || !pairAllowed(o0, o1)) continue;
            for (int j = 0; j < n; ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                if (p.getDistance() >= kContactOffset) continue;
                Collider* c0 = colliderOf(o0, p.m_index0);
                Collider* c1 = colliderOf(o1, p.m_index1);
                if (!c0 || !c1 || c0 == c1) continue;
                const bool zeroFirst = c0->physicsId_ < c1->physicsId_;
                Collider* first = zeroFirst ? c0 : c1;
                Collider* second = zeroFirst ? c1 : c0;
                // Bullet's normal points from body 1 towards body 0.
                Vector3 normal = toVec(p.m_normalWorldOnB);
                ContactPoint cp;
                cp.point = toVec(zeroFirst ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
                cp.normal = zeroFirst ? normal : -normal;
                cp.separation = p.getDistance();
                cp.thisCollider = first;
                cp.otherCollider = second;
                Vector3 onFirst = toVec(zeroFirst ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
                const auto end = now.begin() + static_cast<std::ptrdiff_t>(used);
                auto it = std::find_if(now.begin(), end, [&](const Touch& t) {
                    return t.first == first && t.second == second;
                });
                if (it == end) {
                    if (used == now.size()) now.emplace_back();
                    it = now.begin() + static_cast<std::ptrdiff_t>(used++);
                    it->a = first->physicsId_;
                    it->b = second->physicsId_;
                    it->trigger = first->isTrigger() || second->isTrigger();
                    it->first = first;
                    it->second = second;
                    it->points.clear();
                    it->pointsOnFirst.clear();
                }
                it->points.push_back(cp);
                it->pointsOnFirst.push_back(onFirst);
            }
        }
        now.erase(now.begin() + static_cast<std::ptrdiff_t>(used), now.end());
        std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) {
            return std::tie(x.a, x.b) < std::tie(y.a, y.b);
        });
    }

    // Compares the pairs touching now with those of the step before, into `events`; `now`
    // becomes the pairs touching and is left holding the old ones' room.
    void diffTouches(std::vector<Touch>& now, std::vector<Event>& events) {
        // Events already in `events` are used again, with the room their points had.
        std::size_t used = 0;
        auto add = [&](Phase phase, Touch& t, bool withPoints) {
            if (used == events.size()) events.emplace_back();
            Event& e = events[used++];
            e.phase = phase;
            e.trigger = t.trigger;
            // A pair touching still mostly finds its handles from the step before in its room.
            if (e.first.get() != t.first) e.first = Ref<Collider>(t.first);
            if (e.second.get() != t.second) e.second = Ref<Collider>(t.second);
            e.points.clear();
            e.pointsOnFirst.clear();
            if (withPoints && !t.trigger) {
                e.points.assign(t.points.begin(), t.points.end());
                e.pointsOnFirst.assign(t.pointsOnFirst.begin(), t.pointsOnFirst.end());
            }
        };
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < touching.size() || j < now.size()) {
            const bool takeOld = j == now.size() ||
                                 (i < touching.size() && std::tie(touching[i].a, touching[i].b) < std::tie(now[j].a, now[j].b));
            const bool takeNew = i == touching.size() ||
                                 (j < now.size() && std::tie(now[j].a, now[j].b) < std::tie(touching[i].a, touching[i].b));
            if (takeOld) {
                add(Phase::Exit, touching[i++], false);
            } else if (takeNew) {
                add(Phase::Enter, now[j++], true);
            } else {
                if (touching[i].trigger == now[j].trigger) {
                    add(Phase::Stay, now[j], true);
                } else { // a collider became or stopped being a trigger while touching
                    add(Phase::Exit, touching[i], false);
                    add(Phase::Enter, now[j], true);
                }
                ++i;
                ++j;
            }
        }
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(used), events.end());
        touching.swap(now); // `now` keeps the old touches' room for the next step
        for (Touch& t : touching) {
            t.points.clear();
            t.pointsOnFirst.clear();
        }
    }

    // A scene has a few dozen colliders, of which a few pairs touch at a time: small pools
    // are quick to set up with every scene and take little memory (Bullet writes every block
    // of them at once), and Bullet takes from the heap should one run out.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 32;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world;
    BroadphaseFilter filter;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    // The records with a collision object of their own, in the order of `colliders`: the ones
    // the pose sync places (the others are parts of a body and move with it).
    std::vector<ColliderRecord*> placed;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::array<std::uint32_t, LayerMask::LayerCount> matrix{}; // bit b of row a: a and b collide
    std::set<std::pair<std::uint32_t, std::uint32_t>> ignored;
    std::vector<Touch> touching;
    // The answers of the trigger pairs the world measures, each kept while both objects stay
    // where they were when it was worked out (an object rebuilt, with a new shape, is another
    // record with another serial).
    struct MeasuredPair {
        std::uint64_t first = 0; // the serials of the pair's two objects, in the pair's order
        std::uint64_t second = 0;
        btTransform firstPose;
        btTransform secondPose;
        bool within = false;
        bool looked = false; // in this step
    };
    std::vector<MeasuredPair> measured;
    // The last ray tested against one object alone and what it found: the same ray against the
    // same object (the same record) where it was then finds the same again. A game casts the
    // same ray frame after frame while nothing moves.
    struct RayMemo {
        std::uint64_t serial = 0; // of the object's record; 0 for none
        btVector3 from{0, 0, 0};
        btVector3 to{0, 0, 0};
        btTransform pose;
        const btCollisionObject* hit = nullptr;
        btScalar fraction = 1;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 0, 0};
        int part = -1;
    };
    RayMemo lastRay;
    // The stamps of the last sync that looked at every record: while no transform moved, no
    // object changed layer and no record came or went since, a sync has nothing to take in.
    std::uint64_t syncedPoses = kUnseen;
    std::uint64_t syncedLayers = kUnseen;
    bool recordsChanged = true;
    // The collision objects by the layer their records had at that sync: a query looks only
    // at those on the layers its filter may take (built on first use after a change).
    using LayerIndex = std::array<std::vector<btCollisionObject*>, LayerMask::LayerCount>;
    LayerIndex byLayer;
    bool byLayerBuilt = false;
    // byLayer, when the records' layers are those of their objects now; null otherwise.
    const LayerIndex* layerIndex() {
        if (recordsChanged || syncedLayers != GameObject::layerVersion()) return nullptr;
        if (!byLayerBuilt) {
            for (auto& list : byLayer) list.clear();
            for (ColliderRecord* r : placed) byLayer[static_cast<std::size_t>(r->layer)].push_back(r->object.get());
            for (const auto& b : bodies) byLayer[static_cast<std::size_t>(b->layer)].push_back(b->body.get());
            byLayerBuilt = true;
        }
        return &byLayer;
    }
    // Kept from step to step so that a steady step takes nothing from the heap.
    std::vector<Touch> nowBuffer;
    std::vector<Event> eventBuffer;
    std::vector<Ref<Behaviour>> targetBuffer;
    Collision collisionBuffer[2]; // what the two sides of a collision are told
    bool targetsInUse = false;
    std::uint32_t nextId = 1;
    std::uint64_t serials = 0;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
};

namespace {

// The behaviours of a collider's object that take callbacks of the kind, kept with its
// record while the world's components stay as they are.
const std::vector<Behaviour*>& receiversOf(ColliderRecord& r, std::uint8_t kind) {
    ColliderRecord::Receivers& kept = r.receivers[kind == frame_callbacks::Triggers ? 0 : 1];
    const std::uint64_t world = GameObject::worldVersion();
    if (kept.world != world) {
        kept.behaviours.clear();
        for (const auto& c : r.owner->components()) {
            Behaviour* b = c->asBehaviour();
            if (b && b->overridesAny(kind)) kept.behaviours.push_back(b);
        }
        kept.world = world;
    }
    return kept.behaviours;
}

// Sends one callback to every enabled behaviour of `self`'s object, as long as both
// colliders stay in the world (a callback may switch one off). The list of receivers is
// taken first into `buffer` (a fresh one if a callback delivers again meanwhile).
// Only behaviours whose class has a callback of the kind are called (the others would do
// nothing).
template <class F>
void deliver(PhysicsWorld::Impl& m, std::uint8_t kind, const Ref<Collider>& self, const Ref<Collider>& other,
             std::string_view where, F&& call) {
    // A collider out of the world takes no callback (nor does a pair with one).
    if (!self || !other || !self->inWorld() || !other->inWorld()) return;
    const std::vector<Behaviour*>& receivers = receiversOf(*PhysicsWorld::Impl::recordOf(*self), kind);
    if (receivers.empty()) return;
    std::vector<Ref<Behaviour>> own;
    const bool shared = !m.targetsInUse;
    std::vector<Ref<Behaviour>>& targets = shared ? m.targetBuffer : own;
    targets.assign(receivers.begin(), receivers.end());
    if (shared) m.targetsInUse = true;
    for (const Ref<Behaviour>& t : targets) {
        if (!self || !other || !self->inWorld() || !other->inWorld()) break;
        Behaviour* b = t.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        guarded(b, where, [&] { call(*b); });
    }
    if (shared) {
        m.targetsInUse = false;
        targets.clear();
    }
}

} // namespace

// --------------------------------------------------------------------------- life

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // The engine removes every object before its systems; whatever is left is let go here.
    Impl& m = *impl_;
    for (auto& b : m.bodies) {
        m.world.removeRigidBody(b->body.get());
        b->rigidbody->record_ = nullptr;
        b->rigidbody->world_ = nullptr;
    }
    for (auto& c : m.colliders) {
        if (c->object) m.world.removeCollisionObject(c->object.get());
        c->collider->record_ = nullptr;
        c->collider->world_ = nullptr;
    }
    m.bodies.clear();
    m.placed.clear();
    m.colliders.clear();
}

PhysicsWorld& PhysicsWorld::current() { return Engine::current().system<PhysicsWorld>(); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

// ------------------------------------------------------------------------ settings

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(bt(g));
    impl_->wakeAllBodies();
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= LayerMask::LayerCount || b < 0 || b >= LayerMask::LayerCount) {
        Log::error("ignoreLayerCollision: layer numbers must be between 0 and 31 (got " + std::to_string(a) +
                   " and " + std::to_string(b) + ")");
        return;
    }
    auto set = [&](int row, int column) {
        std::uint32_t bit = 1u << static_cast<unsigned>(column);
        auto& r = impl_->matrix[static_cast<std::size_t>(row)];
        r = ignore ? (r & ~bit) : (r | bit);
    };
    set(a, b);
    set(b, a);
    impl_->wakeAllBodies();
}

bool PhysicsWorld::layerCollisionIgnored(int a, int b) const {
    if (a < 0 || a >= LayerMask::LayerCount || b < 0 || b >= LayerMask::LayerCount) return false;
    return !impl_->layersCollide(a, b);
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    // Ids are given on joining the world; a collider not yet in it gets its id now.
    for (const Collider* c : {&a, &b}) {
        if (!c->physicsId_) const_cast<Collider*>(c)->physicsId_ = impl_->nextId++;
    }
    if (&a == &b) return;
    auto key = orderedPair(a.physicsId_, b.physicsId_);
    if (ignore) {
        impl_->ignored.insert(key);
    } else {
        impl_->ignored.erase(key);
    }
    impl_->wakeAllBodies();
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    if (!a.physicsId_ || !b.physicsId_) return false;
    return impl_->ignored.count(orderedPair(a.physicsId_, b.physicsId_)) != 0;
}

// ---------------------------------------------------------------------- membership

void PhysicsWorld::refresh(GameObject& go) {
    const bool hadBody = impl_->bodyOn(&go) != nullptr;
    rebuild(go);
    if (!hadBody && !impl_->bodyOn(&go)) return;
    // Colliders below take the new body (or the next one up, or none) to ride on.
    std::vector<GameObject*> below;
    go.collectHierarchy(below, true);
    for (GameObject* d : below) {
        if (d == &go) continue;
        for (const auto& c : d->components()) {
            if (dynamic_cast<Collider*>(c.get()) || dynamic_cast<Rigidbody*>(c.get())) {
                rebuild(*d);
                break;
            }
        }
    }
}

void PhysicsWorld::rebuild(GameObject& go) {
    Impl& m = *impl_;
    m.recordsChanged = true;
    m.byLayerBuilt = false;
    std::vector<std::uint32_t> before;

    // Take out what the object has in the world, keeping a body's motion for its successor.
    Vector3 keptForce(0.0f);
    Vector3 keptTorque(0.0f);
    Rigidbody* keptFor = nullptr;
    for (auto it = m.bodies.begin(); it != m.bodies.end();) {
        BodyRecord* b = it->get();
        if (b->rigidbody->gameObject() != &go) {
            ++it;
            continue;
        }
        Rigidbody* rb = b->rigidbody;
        rb->velocity_ = toVec(b->body->getLinearVelocity());
        rb->angularVelocity_ = toVec(b->body->getAngularVelocity());
        keptForce = toVec(b->body->getTotalForce());
        keptTorque = toVec(b->body->getTotalTorque());
        keptFor = rb;
        m.world.removeRigidBody(b->body.get());
        rb->record_ = nullptr;
        it = m.bodies.erase(it);
    }
    for (auto it = m.colliders.begin(); it != m.colliders.end();) {
        ColliderRecord* r = it->get();
        if (r->collider->gameObject() != &go) {
            ++it;
            continue;
        }
        before.push_back(r->id);
        if (r->object) {
            m.world.removeCollisionObject(r->object.get());
            std::erase(m.placed, r);
        }
        r->collider->record_ = nullptr;
        it = m.colliders.erase(it);
    }

    // What it contributes now: its enabled rigid body and colliders, in component order.
    Rigidbody* rb = nullptr;
    std::vector<Collider*> wanted;
    for (const auto& c : go.components()) {
        if (auto* r = dynamic_cast<Rigidbody*>(c.get())) {
            if (r->wanted_ && !rb) rb = r;
        } else if (auto* col = dynamic_cast<Collider*>(c.get())) {
            if (col->wanted_) wanted.push_back(col);
        }
    }

    Transform* t = go.transform();
    const Vector3 scale = absScale(t->lossyScale());
    std::unique_ptr<BodyRecord> body;
    BodyRecord* carrier = nullptr; // the body its colliders ride on: its own, else the nearest above
    if (rb) {
        body = std::make_unique<BodyRecord>();
        body->serial = ++m.serials;
        body->rigidbody = rb;
        body->owner = &go;
        body->transform = t;
        body->scale = scale;
        body->layer = validLayer(go.layer());
        carrier = body.get();
    } else {
        for (GameObject* p = go.parentObject(); p && !carrier; p = p->parentObject()) carrier = m.bodyOn(p);
    }

    std::vector<ColliderRecord*> ownObjects;
    std::vector<std::uint32_t> after;
    for (Collider* c : wanted) {
        auto r = std::make_unique<ColliderRecord>();
        r->serial = ++m.serials;
        if (!c->physicsId_) c->physicsId_ = m.nextId++;
        r->collider = c;
        r->owner = &go;
        r->transform = t;
        r->id = c->physicsId_;
        r->controller = dynamic_cast<CharacterController*>(c) != nullptr;
        r->scale = scale;
        r->layer = validLayer(go.layer());
        r->shape = c->makeShape(scale);
        if (body && !r->controller && !c->isTrigger()) {
            r->body = body.get();
            r->part = static_cast<int>(body->parts.size());
            body->parts.push_back(r.get());
        } else {
            r->body = r->controller ? nullptr : carrier;
            ownObjects.push_back(r.get());
        }
        c->record_ = r.get();
        c->world_ = this;
        after.push_back(r->id);
        m.colliders.push_back(std::move(r));
    }

    for (ColliderRecord* r : ownObjects) {
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(r->shape.get());
        const bool moving = r->controller || r->body;
        int flags = obj->getCollisionFlags();
        flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (!r->controller && r->collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        obj->setCollisionFlags(flags);
        if (moving) obj->setActivationState(DISABLE_DEACTIVATION);
        obj->setFriction(kFriction);
        obj->setUserPointer(r);
        obj->setUserIndex(kColliderObject);
        r->position = t->transformPoint(r->collider->center());
        r->rotation = r->controller ? identityRotation : t->rotation();
        obj->setWorldTransform(pose(r->position, r->rotation));
        obj->setInterpolationWorldTransform(obj->getWorldTransform());
        m.world.addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        m.world.updateSingleAabb(obj.get()); // with the contact margin, as the step would give it
        r->object = std::move(obj);
        m.placed.push_back(r);
    }

    if (body) {
        BodyRecord* b = body.get();
        btCollisionShape* shape = nullptr;
        if (b->parts.size() == 1 && b->parts[0]->collider->center() == Vector3(0.0f)) {
            shape = b->parts[0]->shape.get(); // one collider on the origin needs no compound
        } else if (!b->parts.empty()) {
            auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b->parts.size()));
            for (ColliderRecord* p : b->parts) {
                btTransform local(btQuaternion::getIdentity(), bt(p->collider->center() * scale));
                compound->addChildShape(local, p->shape.get());
            }
            b->shape = std::move(compound);
        } else {
            b->shape = std::make_unique<btEmptyShape>();
        }
        if (!shape) shape = b->shape.get();
        const bool kinematic = rb->isKinematic_;
        const float mass = kinematic ? 0.0f : std::max(rb->mass_, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            if (!b->parts.empty()) {
                shape->calculateLocalInertia(mass, inertia);
            } else {
                inertia = btVector3(mass, mass, mass) * 0.1f;
            }
        }
        b->position = t->position();
        b->rotation = t->rotation();
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose(b->position, b->rotation);
        info.m_friction = kFriction;
        info.m_restitution = 0.0f;
        info.m_linearDamping = damping(rb->drag_);
        info.m_angularDamping = damping(rb->angularDrag_);
        b->body = std::make_unique<btRigidBody>(info);
        btRigidBody* rigid = b->body.get();
        int flags = rigid->getCollisionFlags();
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b->parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        rigid->setCollisionFlags(flags);
        if (kinematic) rigid->setActivationState(DISABLE_DEACTIVATION);
        if (!rb->useGravity_) rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setUserPointer(b);
        rigid->setUserIndex(kBodyObject);
        m.world.addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        m.world.updateSingleAabb(rigid);
        rb->record_ = b;
        rb->world_ = this;
        m.bodies.push_back(std::move(body));
        updateBodySettings(*rb);
        if (!kinematic) {
            rigid->setLinearVelocity(bt(rb->velocity_));
            rigid->setAngularVelocity(bt(rb->angularVelocity_));
            if (keptFor == rb) {
                rigid->applyCentralForce(bt(keptForce));
                rigid->applyTorque(bt(keptTorque));
            }
            // Continuous collision for fast bodies (a thrown prop), sized by the smallest extent.
            btVector3 lo;
            btVector3 hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 half = (hi - lo) * 0.5f;
            const float smallest = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
            rigid->setCcdMotionThreshold(smallest);
            rigid->setCcdSweptSphereRadius(smallest * 0.8f);
        }
    }

    // Bodies resting on what changed must not stay asleep in the air.
    if (!before.empty()) m.wakeAllBodies();

    // Colliders that left take their pairs with them, silently.
    std::vector<std::uint32_t> gone;
    for (std::uint32_t id : before) {
        if (std::find(after.begin(), after.end(), id) == after.end()) gone.push_back(id);
    }
    m.dropTouches(gone);
}

void PhysicsWorld::forget(const Collider& c) {
    if (!c.physicsId_) return;
    std::erase_if(impl_->ignored, [&](const auto& p) { return p.first == c.physicsId_ || p.second == c.physicsId_; });
}

Rigidbody* PhysicsWorld::attachedBody(const Collider& c) const {
    return c.record_ && c.record_->body ? c.record_->body->rigidbody : nullptr;
}

void PhysicsWorld::updateBodySettings(Rigidbody& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    btRigidBody* body = b->body.get();
    body->setDamping(damping(rb.drag_), damping(rb.angularDrag_));
    if (rb.useGravity_) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(bt(impl_->gravity));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    auto factor = [&](RigidbodyConstraints c) { return has(rb.constraints_, c) ? 0.0f : 1.0f; };
    body->setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX), factor(RigidbodyConstraints::FreezePositionY),
                                    factor(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX), factor(RigidbodyConstraints::FreezeRotationY),
                                     factor(RigidbodyConstraints::FreezeRotationZ)));
    if (!rb.isKinematic_) body->activate(true);
}

Vector3 PhysicsWorld::bodyVelocity(const Rigidbody& rb) const {
    return rb.record_ ? toVec(rb.record_->body->getLinearVelocity()) : rb.velocity_;
}

Vector3 PhysicsWorld::bodyAngularVelocity(const Rigidbody& rb) const {
    return rb.record_ ? toVec(rb.record_->body->getAngularVelocity()) : rb.angularVelocity_;
}

void PhysicsWorld::setBodyVelocity(Rigidbody& rb, const Vector3& v, const Vector3& w) {
    if (!rb.record_) return;
    btRigidBody* body = rb.record_->body.get();
    body->setLinearVelocity(bt(v) * body->getLinearFactor());
    body->setAngularVelocity(bt(w) * body->getAngularFactor());
    if (!rb.isKinematic_) body->activate(true);
}

void PhysicsWorld::addBodyForce(Rigidbody& rb, const Vector3& f, int mode, bool torque) {
    if (!rb.record_ || rb.isKinematic_) return;
    btRigidBody* body = rb.record_->body.get();
    const btVector3 v = bt(f);
    switch (static_cast<ForceMode>(mode)) {
    case ForceMode::Force:
        torque ? body->applyTorque(v) : body->applyCentralForce(v);
        break;
    case ForceMode::Acceleration:
        if (torque) {
            body->applyTorque(body->getInvInertiaTensorWorld().inverse() * v);
        } else {
            body->applyCentralForce(v * std::max(rb.mass_, kMinMass));
        }
        break;
    case ForceMode::Impulse:
        torque ? body->applyTorqueImpulse(v) : body->applyCentralImpulse(v);
        break;
    case ForceMode::VelocityChange:
        if (torque) {
            body->setAngularVelocity(body->getAngularVelocity() + v * body->getAngularFactor());
        } else {
            body->setLinearVelocity(body->getLinearVelocity() + v * body->getLinearFactor());
        }
        break;
    }
    body->activate(true);
}

bool PhysicsWorld::bodySleeping(const Rigidbody& rb) const {
    return rb.record_ && !rb.isKinematic_ && !rb.record_->body->isActive();
}

void PhysicsWorld::wakeBody(Rigidbody& rb) {
    if (rb.record_) rb.record_->body->activate(true);
}

// ---------------------------------------------------------------------- the step

void PhysicsWorld::syncTransforms() {
    Impl& m = *impl_;
    // Nothing moved, changed layer, came or went since the last look: nothing to take in.
    const std::uint64_t poses = Transform::poseChanges();
    const std::uint64_t layers = GameObject::layerVersion();
    if (!m.recordsChanged && poses == m.syncedPoses && layers == m.syncedLayers) return;
    std::vector<GameObject*> rebuild;
    bool layerChanged = false;
    bool supportMoved = false; // a solid static collider moved
    for (ColliderRecord* r : m.placed) {
        Collider* c = r->collider;
        Transform* t = r->transform;
        const int layer = validLayer(r->owner->layer());
        if (layer != r->layer) {
            r->layer = layer;
            layerChanged = true;
        }
        t->world(); // from here on any move changes the version
        if (t->poseVersion() == r->poseVersion && c->center() == r->center) continue;
        r->poseVersion = t->poseVersion();
        r->center = c->center();
        if (absScale(t->lossyScale()) != r->scale) {
            rebuild.push_back(c->gameObject());
            continue;
        }
        const Vector3 p = t->transformPoint(c->center());
        const Quaternion q = r->controller ? identityRotation : t->rotation();
        if (p == r->position && q == r->rotation) continue;
        if (!r->body && !r->controller && !c->isTrigger()) supportMoved = true;
        r->position = p;
        r->rotation = q;
        r->object->setWorldTransform(pose(p, q));
        r->object->setInterpolationWorldTransform(r->object->getWorldTransform());
        m.world.updateSingleAabb(r->object.get());
    }
    for (auto& b : m.bodies) {
        Rigidbody* rb = b->rigidbody;
        Transform* t = b->transform;
        const int layer = validLayer(b->owner->layer());
        if (layer != b->layer) {
            b->layer = layer;
            layerChanged = true;
        }
        t->world();
        if (t->poseVersion() == b->poseVersion) continue;
        b->poseVersion = t->poseVersion();
        if (absScale(t->lossyScale()) != b->scale) {
            rebuild.push_back(rb->gameObject());
            continue;
        }
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        if (p == b->position && q == b->rotation) continue;
        // Moved by the game: the body goes there (a dynamic one keeps its velocity).
        b->position = p;
        b->rotation = q;
        btRigidBody* body = b->body.get();
        body->setWorldTransform(pose(p, q));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        if (!rb->isKinematic_) body->activate(true);
        m.world.updateSingleAabb(body);
    }
    if (layerChanged || supportMoved) m.wakeAllBodies();
    // Every record's transform has its world pose worked out now: a move from here on
    // changes Transform::poseChanges.
    m.syncedPoses = poses;
    m.syncedLayers = layers;
    m.recordsChanged = false;
    if (layerChanged) m.byLayerBuilt = false;
    std::sort(rebuild.begin(), rebuild.end());
    rebuild.erase(std::unique(rebuild.begin(), rebuild.end()), rebuild.end());
    for (GameObject* go : rebuild) refresh(*go);
}

void PhysicsWorld::fixedStep(float dt) {
    Impl& m = *impl_;
    if (m.colliders.empty() && m.bodies.empty() && m.touching.empty()) return;
    syncTransforms();
    for (auto& b : m.bodies) b->velocityBeforeStep = toVec(b->body->getLinearVelocity());
    m.world.stepSimulation(dt, 0, dt);

    // Dynamic bodies that moved write their pose back.
    for (auto& b : m.bodies) {
        Rigidbody* rb = b->rigidbody;
        if (rb->isKinematic_ || !b->body->isActive()) continue;
        const btTransform& tr = b->body->getWorldTransform();
        Transform* t = rb->transform();
        t->setPosition(toVec(tr.getOrigin()));
        t->setRotation(toQuat(tr.getRotation()));
        b->position = t->position();
        b->rotation = t->rotation();
    }

    std::vector<Impl::Touch>& now = m.nowBuffer;
    std::vector<Impl::Event> events;
    events.swap(m.eventBuffer); // kept aside while the callbacks run
    m.gatherTouches(now);
    m.diffTouches(now, events);
    for (Impl::Event& e : events) {
        if (!e.first || !e.second) continue;
        if (e.trigger) {
            const char* where = e.phase == Impl::Phase::Enter ? "OnTriggerEnter"
                              : e.phase == Impl::Phase::Stay  ? "OnTriggerStay"
                                                              : "OnTriggerExit";
            auto call = [&](Behaviour& b, Collider& other) {
                switch (e.phase) {
                case Impl::Phase::Enter: b.OnTriggerEnter(other); break;
                case Impl::Phase::Stay: b.OnTriggerStay(other); break;
                case Impl::Phase::Exit: b.OnTriggerExit(other); break;
                }
            };
            deliver(m, frame_callbacks::Triggers, e.first, e.second, where, [&](Behaviour& b) { call(b, *e.second); });
            deliver(m, frame_callbacks::Triggers, e.second, e.first, where, [&](Behaviour& b) { call(b, *e.first); });
            continue;
        }
        const char* where = e.phase == Impl::Phase::Enter ? "OnCollisionEnter"
                          : e.phase == Impl::Phase::Stay  ? "OnCollisionStay"
                                                          : "OnCollisionExit";
        auto side = [&](Collider& self, Collider& other, bool first) -> const Collision& {
            Collision& c = first ? m.collisionBuffer[0] : m.collisionBuffer[1];
            c.contacts.clear();
            c.collider = &other;
            c.rigidbody = other.attachedRigidbody();
            c.relativeVelocity = velocityOf(self, self.record_) - velocityOf(other, other.record_);
            for (std::size_t k = 0; k < e.points.size(); ++k) {
                ContactPoint p = e.points[k];
                if (!first) {
                    p.point = e.pointsOnFirst[k];
                    p.normal = -p.normal;
                    std::swap(p.thisCollider, p.otherCollider);
                }
                c.contacts.push_back(p);
            }
            return c;
        };
        auto call = [&](Behaviour& b, const Collision& c) {
            switch (e.phase) {
            case Impl::Phase::Enter: b.OnCollisionEnter(c); break;
            case Impl::Phase::Stay: b.OnCollisionStay(c); break;
            case Impl::Phase::Exit: b.OnCollisionExit(c); break;
            }
        };
        {
            const Collision& c = side(*e.first, *e.second, true);
            deliver(m, frame_callbacks::Collisions, e.first, e.second, where, [&](Behaviour& b) { call(b, c); });
        }
        if (e.first && e.second) {
            const Collision& c = side(*e.second, *e.first, false);
            deliver(m, frame_callbacks::Collisions, e.second, e.first, where, [&](Behaviour& b) { call(b, c); });
        }
    }
    for (Collision& c : m.collisionBuffer) c.contacts.clear();
    if (events.capacity() >= m.eventBuffer.capacity()) m.eventBuffer.swap(events);
}

// ------------------------------------------------------------------------- queries

namespace {

struct RayQuery : btCollisionWorld::ClosestRayResultCallback {
    RayQuery(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& impl, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), impl(impl), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.queryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction; // started inside it
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const PhysicsWorld::Impl& impl;
    int mask;
    bool triggers;
    int part = -1;
};

struct AllRayQuery : btCollisionWorld::AllHitsRayResultCallback {
    AllRayQuery(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& impl, int mask, bool triggers)
        : AllHitsRayResultCallback(from, to), impl(impl), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.queryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        parts.push_back(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        return AllHitsRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const PhysicsWorld::Impl& impl;
    int mask;
    bool triggers;
    std::vector<int> parts;
};

// The nearest hit of a convex sweep that the filter accepts; hits on surfaces the shape
// moves away from or along are skipped.
template <class Accept>
struct SweepQuery : btCollisionWorld::ClosestConvexResultCallback {
    SweepQuery(const btVector3& from, const btVector3& to, Accept accept, bool skipStartOverlap)
        : ClosestConvexResultCallback(from, to), accept(std::move(accept)), skipStartOverlap(skipStartOverlap),
          direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (skipStartOverlap && r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    Accept accept;
    bool skipStartOverlap;
    btVector3 direction;
    int part = -1;
};

// Every collider overlapping a probe object.
template <class Accept>
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(const btCollisionObject* probe, Accept accept) : probe(probe), accept(std::move(accept)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != probe && accept(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = probeFirst ? index1 : index0;
        const btVector3 push = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        contacts.push_back({other, index, cp.getDistance(), push});
        return 0;
    }
    struct Found {
        const btCollisionObject* object;
        int index;
        float distance;
        btVector3 push; // unit direction moving the probe out
    };
    const btCollisionObject* probe;
    Accept accept;
    std::vector<Found> contacts;
};

// What a query's filter leaves to test along a path: nothing, one object, or more.
struct Candidates {
    int count = 0;
    btCollisionObject* only = nullptr;
};

btTransform placedAt(const btVector3& p) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(p);
    return t;
}

// The segment from a to b, set up for testing boxes against it.
class Path {
public:
    Path(const btVector3& a, const btVector3& b) : from_(a) {
        const btVector3 d = b - a;
        for (int axis = 0; axis < 3; ++axis) {
            flat_[axis] = std::fabs(d[axis]) < btScalar(1e-12);
            inverse_[axis] = flat_[axis] ? btScalar(0) : btScalar(1) / d[axis];
        }
    }
    // Whether the segment meets the box from lo to hi.
    bool meets(const btVector3& lo, const btVector3& hi) const {
        btScalar enter = 0;
        btScalar leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (flat_[axis]) {
                if (from_[axis] < lo[axis] || from_[axis] > hi[axis]) return false;
                continue;
            }
            btScalar t0 = (lo[axis] - from_[axis]) * inverse_[axis];
            btScalar t1 = (hi[axis] - from_[axis]) * inverse_[axis];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            if (enter > leave) return false;
        }
        return true;
    }

private:
    btVector3 from_;
    btVector3 inverse_;
    bool flat_[3];
};

// Bullet's ray and sweep tests walk its broadphase tree on every query, some thousands of
// instructions each, though a scene holds a few dozen objects and a query's filter takes few
// of them. The objects the filter takes whose bounds the path meets are found first (the
// bounds Bullet keeps, which stand its contact threshold clear of the shape, far more than its
// tests' tolerance; widened by the swept shape's and a hair for rounding): with none, nothing
// can be hit; with one, only it can, and it alone is tested as Bullet's walk would test it;
// with more, or with a body the simulation moves (whose bounds Bullet brings up to date only
// in the step), Bullet's walk runs, so that hits equally near come in its order.
template <class Callback>
Candidates candidatesAlong(const btCollisionWorld& world, const PhysicsWorld::Impl::LayerIndex* index, unsigned layers,
                           const Callback& query, const btVector3& from, const btVector3& to, const btVector3& castMin,
                           const btVector3& castMax) {
    constexpr btScalar kMargin = 1e-3f;
    Candidates found;
    const btScalar ends[] = {from.x(), from.y(), from.z(), to.x(), to.y(), to.z()};
    for (btScalar v : ends) {
        if (!std::isfinite(v)) {
            found.count = 2;
            return found;
        }
    }
    const Path path(from, to);
    const btVector3 low = castMin - btVector3(kMargin, kMargin, kMargin);
    const btVector3 high = castMax + btVector3(kMargin, kMargin, kMargin);
    // True once the answer is known to be Bullet's walk.
    auto consider = [&](btCollisionObject* o) {
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (!query.needsCollision(proxy)) return false;
        const bool simulated = !o->isStaticOrKinematicObject();
        if (!simulated && !path.meets(proxy->m_aabbMin + low, proxy->m_aabbMax + high)) return false;
        if (simulated || ++found.count > 1) {
            found.count = 2;
            return true;
        }
        found.only = o;
        return false;
    };
    if (index) {
        // Only objects on the layers the filter may take can pass it (the answer does not
        // depend on the order they are looked at in).
        for (unsigned left = layers; left != 0; left &= left - 1) {
            for (btCollisionObject* o : (*index)[static_cast<std::size_t>(std::countr_zero(left))]) {
                if (consider(o)) return found;
            }
        }
        return found;
    }
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (consider(objects[i])) return found;
    }
    return found;
}

// A convex sweep of `shape` from a to b (neither turned) into `query`, as
// btCollisionWorld::convexSweepTest would make it.
template <class Query>
void sweep(const btCollisionWorld& world, const PhysicsWorld::Impl::LayerIndex* index, unsigned layers,
           const btConvexShape& shape, const btVector3& a, const btVector3& b, Query& query) {
    const btTransform from(btQuaternion::getIdentity(), a);
    const btTransform to(btQuaternion::getIdentity(), b);
    btVector3 castMin;
    btVector3 castMax;
    shape.getAabb(btTransform::getIdentity(), castMin, castMax);
    const Candidates c = candidatesAlong(world, index, layers, query, a, b, castMin, castMax);
    if (c.count == 0) return;
    if (c.count == 1) {
        btCollisionWorld::objectQuerySingle(&shape, from, to, c.only, c.only->getCollisionShape(), c.only->getWorldTransform(),
                                            query, 0);
        return;
    }
    world.convexSweepTest(&shape, from, to, query);
}

RaycastHit makeHit(Collider* c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c ? c->attachedRigidbody() : nullptr;
    h.point = point;
    h.normal = normalized(normal);
    h.distance = distance;
    return h;
}

bool queryLength(float maxDistance, float& length) {
    length = std::min(maxDistance, Physics::maxQueryDistance);
    return length > 0.0f; // false for NaN too
}

} // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                int layerMask, bool hitTriggers) {
    const Vector3 d = normalized(direction);
    float length = 0.0f;
    if (d == Vector3(0.0f) || !queryLength(maxDistance, length)) return std::nullopt;
    syncTransforms();
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + d * length);
    RayQuery q(from, to, *impl_, layerMask, hitTriggers);
    const Candidates c = candidatesAlong(impl_->world, impl_->layerIndex(), static_cast<unsigned>(layerMask), q, from, to,
                                         btVector3(0, 0, 0), btVector3(0, 0, 0));
    if (c.count == 0) return std::nullopt;
    if (c.count == 1) {
        Impl::RayMemo& memo = impl_->lastRay;
        const std::uint64_t serial = serialOf(c.only);
        if (memo.serial == serial && sameBits(memo.from, from) && sameBits(memo.to, to) &&
            samePose(memo.pose, c.only->getWorldTransform())) {
            q.m_collisionObject = memo.hit;
            q.m_closestHitFraction = memo.fraction;
            q.m_hitPointWorld = memo.point;
            q.m_hitNormalWorld = memo.normal;
            q.part = memo.part;
        } else {
            btCollisionWorld::rayTestSingle(placedAt(from), placedAt(to), c.only, c.only->getCollisionShape(),
                                            c.only->getWorldTransform(), q);
            memo.serial = serial;
            memo.from = from;
            memo.to = to;
            memo.pose = c.only->getWorldTransform();
            memo.hit = q.m_collisionObject;
            memo.fraction = q.m_closestHitFraction;
            memo.point = q.m_hitPointWorld;
            memo.normal = q.m_hitNormalWorld;
            memo.part = q.part;
        }
    } else {
        impl_->world.rayTest(from, to, q);
    }
    if (!q.hasHit()) return std::nullopt;
    const Vector3 point = toVec(q.m_hitPointWorld);
    return makeHit(colliderOf(q.m_collisionObject, q.part), point, toVec(q.m_hitNormalWorld), dot(point - origin, d));
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    const Vector3 d = normalized(direction);
    float length = 0.0f;
    if (d == Vector3(0.0f) || !queryLength(maxDistance, length)) return hits;
    syncTransforms();
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + d * length);
    AllRayQuery q(from, to, *impl_, layerMask, hitTriggers);
    impl_->world.rayTest(from, to, q);
    for (int i = 0; i < q.m_collisionObjects.size(); ++i) {
        const Vector3 point = toVec(q.m_hitPointWorld[i]);
        hits.push_back(makeHit(colliderOf(q.m_collisionObjects[i], q.parts[static_cast<std::size_t>(i)]), point,
                               toVec(q.m_hitNormalWorld[i]), dot(point - origin, d)));
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, int layerMask, bool hitTriggers) {
    const Vector3 d = normalized(direction);
    float length = 0.0f;
    if (d == Vector3(0.0f) || !queryLength(maxDistance, length) || !(radius > 0.0f)) return std::nullopt;
    syncTransforms();
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + d * length);
    const Impl& m = *impl_;
    auto accept = [&m, layerMask, hitTriggers](const btCollisionObject* o) { return m.queryAccepts(o, layerMask, hitTriggers); };
    SweepQuery<decltype(accept)> q(from, to, accept, true);
    btSphereShape sphere(radius);
    sweep(impl_->world, impl_->layerIndex(), static_cast<unsigned>(layerMask), sphere, from, to, q);
    if (!q.hasHit()) return std::nullopt;
    return makeHit(colliderOf(q.m_hitCollisionObject, q.part), toVec(q.m_hitPointWorld), toVec(q.m_hitNormalWorld),
                   q.m_closestHitFraction * length);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
    std::vector<Collider*> found;
    if (!(radius >= 0.0f)) return found;
    syncTransforms();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    const Impl& m = *impl_;
    auto accept = [&m, layerMask, hitTriggers](const btCollisionObject* o) { return m.queryAccepts(o, layerMask, hitTriggers); };
    OverlapQuery<decltype(accept)> q(&probe, accept);
    impl_->world.contactTest(&probe, q);
    for (const auto& c : q.contacts) {
        if (c.distance > 0.0f) continue;
        Collider* col = colliderOf(c.object, c.index);
        if (col && std::find(found.begin(), found.end(), col) == found.end()) found.push_back(col);
    }
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->physicsId_ < b->physicsId_; });
    return found;
}

// ------------------------------------------------------------- character controllers

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::sweepController(const CharacterController& cc, const Vector3& from,
                                                                    const Vector3& motion) {
    ColliderRecord* r = cc.record_;
    if (!r || !r->object || sqrMagnitude(motion) <= 0.0f) return std::nullopt;
    const Impl& m = *impl_;
    auto accept = [&m, &cc](const btCollisionObject* o) { return m.blocksController(cc, o); };
    const btVector3 a = bt(from);
    const btVector3 b = bt(from + motion);
    SweepQuery<decltype(accept)> q(a, b, accept, false);
    // What stops the controller lies on the layers its own collides with.
    const unsigned layers = m.matrix[static_cast<std::size_t>(validLayer(cc.gameObject()->layer()))];
    sweep(impl_->world, impl_->layerIndex(), layers, *static_cast<const btConvexShape*>(r->shape.get()), a, b, q);
    if (!q.hasHit()) return std::nullopt;
    SweepHit hit;
    hit.fraction = q.m_closestHitFraction;
    hit.point = toVec(q.m_hitPointWorld);
    hit.normal = normalized(toVec(q.m_hitNormalWorld));
    hit.collider = colliderOf(q.m_hitCollisionObject, q.part);
    if (!hit.collider) return std::nullopt;
    return hit;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::rayController(const CharacterController& cc, const Vector3& from,
                                                                  const Vector3& motion) {
    if (!cc.record_ || sqrMagnitude(motion) <= 0.0f) return std::nullopt;
    const Impl& m = *impl_;
    const btVector3 a = bt(from);
    const btVector3 b = bt(from + motion);
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
        Ray(const btVector3& a, const btVector3& b, const Impl& m, const CharacterController& cc)
            : ClosestRayResultCallback(a, b), m(m), cc(cc) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return m.blocksController(cc, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        const Impl& m;
        const CharacterController& cc;
    } q(a, b, m, cc);
    impl_->world.rayTest(a, b, q);
    if (!q.hasHit()) return std::nullopt;
    SweepHit hit;
    hit.fraction = q.m_closestHitFraction;
    hit.point = toVec(q.m_hitPointWorld);
    hit.normal = normalized(toVec(q.m_hitNormalWorld));
    hit.collider = colliderOf(q.m_collisionObject, -1);
    return hit;
}

Vector3 PhysicsWorld::depenetrateController(const CharacterController& cc, const Vector3& center) {
    ColliderRecord* r = cc.record_;
    if (!r || !r->object) return center;
    const Impl& m = *impl_;
    auto accept = [&m, &cc](const btCollisionObject* o) { return m.blocksController(cc, o); };
    Vector3 p = center;
    for (int round = 0; round < 4; ++round) {
        r->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(p)));
        OverlapQuery<decltype(accept)> q(r->object.get(), accept);
        impl_->world.contactTest(r->object.get(), q);
        float deepest = -1e-4f;
        btVector3 push(0, 0, 0);
        for (const auto& c : q.contacts) {
            if (c.distance < deepest) {
                deepest = c.distance;
                push = c.push;
            }
        }
        if (push.isZero()) break;
        p += toVec(push) * (-deepest + 1e-4f);
    }
    placeController(cc, p);
    return p;
}

void PhysicsWorld::placeController(const CharacterController& cc, const Vector3& center) {
    ColliderRecord* r = cc.record_;
    if (!r || !r->object) return;
    r->position = center;
    r->rotation = identityRotation;
    r->poseVersion = kUnseen; // the next step compares it with the transform again
    r->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    r->object->setInterpolationWorldTransform(r->object->getWorldTransform());
    impl_->world.updateSingleAabb(r->object.get());
}

} // namespace platform

#include "platform/physics/CharacterController.hpp"

#include <array>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/ControllerColliderHit.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace platform {
namespace {

constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-5f;

struct CapsuleSize {
    float radius;
    float halfStraight; // half the straight part between the two cap centres
};

CapsuleSize capsuleSize(float radius, float height, const Vector3& lossyScale) {
    const Vector3 s{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    const float r = std::max(radius * std::max(s.x, s.z), 1e-3f);
    const float h = std::max(height * s.y, 2.0f * r);
    return {r, (h - 2.0f * r) * 0.5f};
}

} // namespace

// One call of move(): the world, what was touched, and the capsule's size.
struct CharacterController::Pass {
    PhysicsWorld& world;
    CapsuleSize size;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
};

void CharacterController::setHeight(float h) {
    h = std::fabs(h);
    if (h == height_) return;
    height_ = h;
    changed();
}

void CharacterController::setRadius(float r) {
    r = std::fabs(r);
    if (r == radius_) return;
    radius_ = r;
    changed();
}

void CharacterController::setSkinWidth(float w) { skinWidth_ = std::max(0.0f, w); }
void CharacterController::setSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::setStepOffset(float h) { stepOffset_ = std::max(0.0f, h); }

std::unique_ptr<btCollisionShape> CharacterController::makeShape(const Vector3& scale) const {
    const CapsuleSize s = capsuleSize(radius_, height_, scale);
    return std::make_unique<btCapsuleShape>(s.radius, s.halfStraight * 2.0f);
}

CollisionFlags CharacterController::move(const Vector3& motion) {
    if (!isActiveAndEnabled() || !inWorld()) return CollisionFlags::None;
    PhysicsWorld& w = *world();
    w.syncTransforms();
    if (!inWorld()) return CollisionFlags::None;

    Transform* t = transform();
    Pass pass{w, capsuleSize(radius_, height_, t->lossyScale()), CollisionFlags::None, {}};
    const Vector3 start = t->transformPoint(center());
    Vector3 position = w.depenetrateController(*this, start);

    // Up, across, down, each part on its own, so that every sweep meets the floor and the
    // walls head on and the skin width holds along their normals.
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const Vector3 vertical(0.0f, motion.y, 0.0f);
    const Vector3 from = position;
    if (motion.y > 0.0f) slide(pass, position, vertical, true);
    slide(pass, position, horizontal, true);
    if (motion.y < 0.0f) slide(pass, position, vertical, true);

    const float asked = magnitude(horizontal);
    if (grounded_ && stepOffset_ > 0.0f && motion.y <= 0.0f && asked > kMinMove &&
        dot(position - from, horizontal / asked) < asked - 1e-4f) {
        // Held back: rise by the step offset (as far as there is room), go, and come down
        // again. The step counts only if it comes down on ground it can stand on, above
        // the foot by at most the step offset; otherwise (an edge too high, a steep slope,
        // a ledge) the plain move stands.
        Pass trial{w, pass.size, CollisionFlags::None, {}};
        Vector3 p = from;
        slide(trial, p, Vector3(0.0f, stepOffset_, 0.0f), false);
        const float lift = p.y - from.y;
        slide(trial, p, horizontal, true);
        const float foot = from.y - pass.size.halfStraight - pass.size.radius;
        if (comeDown(trial, p, lift - motion.y, horizontal / asked, foot)) {
            pass.flags = trial.flags;
            pass.hits = std::move(trial.hits);
            position = p;
        }
    }

    const Vector3 moved = position - start;
    t->setPosition(t->position() + moved);
    w.placeController(*this, t->transformPoint(center()));
    flags_ = pass.flags;
    grounded_ = has(pass.flags, CollisionFlags::Below);
    const float dt = Engine::current().deltaTime();
    velocity_ = dt > 0.0f ? moved / dt : Vector3(0.0f);

    // Each collider run into once per move, in the order it was met.
    if (pass.hits.empty()) return flags_;
    // Raw pointers hold for the whole move: nothing is freed before the end of the frame.
    std::array<Behaviour*, 16> few{};
    std::vector<Behaviour*> many;
    std::size_t count = 0;
    for (const auto& c : gameObject()->components()) {
        Behaviour* b = c->asBehaviour();
        if (!b || !b->overridesAny(frame_callbacks::ControllerHits)) continue;
        if (count < few.size()) {
            few[count] = b;
        } else {
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back(b);
        }
        ++count;
    }
    Behaviour* const* targets = many.empty() ? few.data() : many.data();
    for (std::size_t h = 0; h < pass.hits.size(); ++h) {
        ControllerColliderHit& hit = pass.hits[h];
        bool seen = false;
        for (std::size_t k = 0; k < h && !seen; ++k) seen = pass.hits[k].collider == hit.collider;
        if (seen) continue;
        Ref<Collider> other(hit.collider);
        for (std::size_t i = 0; i < count; ++i) {
            if (!other || !other->inWorld()) break;
            Behaviour* b = targets[i];
            if (!b->life()->alive) continue;
            if (!b->isActiveAndEnabled()) continue;
            hit.rigidbody = other->attachedRigidbody();
            guarded(b, "OnControllerColliderHit", [&] { b->OnControllerColliderHit(hit); });
        }
    }
    return flags_;
}

void CharacterController::slide(Pass& pass, Vector3& position, Vector3 motion, bool report) {
    const Vector3 asked = motion;
    const float walkable = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = magnitude(motion);
        if (length < kMinMove) break;
        const Vector3 dir = motion / length;
        // Look a skin width further than the move: what lies within it counts as touched.
        const float reach = length + skinWidth_;
        auto hit = pass.world.sweepController(*this, position, dir * reach);
        if (!hit) {
            position += motion;
            break;
        }
        const float hitDistance = hit->fraction * reach;
        const Vector3 contactCentre = position + dir * hitDistance;
        const float travel = std::clamp(hitDistance - skinWidth_, 0.0f, length);
        position += dir * travel;

        const Vector3 n = hit->normal;
        CollisionFlags side = CollisionFlags::Sides;
        if (n.y > 1e-3f && hit->point.y <= contactCentre.y - pass.size.halfStraight + 1e-3f) {
            side = CollisionFlags::Below;
        } else if (n.y < -1e-3f && hit->point.y >= contactCentre.y + pass.size.halfStraight - 1e-3f) {
            side = CollisionFlags::Above;
        }
        if (report) record(pass, side, *hit, dir, length);

        // Slide the rest along what was met.
        Vector3 rest = dir * (length - travel);
        if (side == CollisionFlags::Below && n.y >= walkable) {
            rest.y = 0.0f; // standing on it: no sliding down
            rest -= n * dot(rest, n);
        } else if (side == CollisionFlags::Sides && (n.x * n.x + n.z * n.z) > 1e-8f) {
            const Vector3 across = normalized(Vector3(n.x, 0.0f, n.z));
            rest -= across * dot(rest, across);
        } else {
            rest -= n * dot(rest, n);
            if (asked.y <= 0.0f && rest.y > 0.0f) rest.y = 0.0f; // never climb what is too steep
        }
        if (dot(rest, asked) <= 0.0f) break;
        motion = rest;
    }
}

bool CharacterController::comeDown(Pass& pass, Vector3& position, float drop, const Vector3& along, float foot) {
    if (drop <= 0.0f) return false;
    const float reach = drop + skinWidth_;
    auto hit = pass.world.sweepController(*this, position, Vector3(0.0f, -reach, 0.0f));
    if (!hit || hit->point.y <= foot + 1e-3f || hit->point.y > foot + stepOffset_ + 1e-3f) return false;
    // Landing on an edge gives a slanted contact; the surface under it tells whether it
    // can be stood on.
    const float walkable = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
    Vector3 surface = hit->normal;
    if (surface.y < walkable) {
        const Vector3 above = hit->point + along * 0.02f + Vector3(0.0f, 0.05f, 0.0f);
        auto under = pass.world.rayController(*this, above, Vector3(0.0f, -0.1f, 0.0f));
        if (!under) return false;
        surface = under->normal;
    }
    if (surface.y < walkable) return false;
    position.y -= std::clamp(hit->fraction * reach - skinWidth_, 0.0f, drop);
    record(pass, CollisionFlags::Below, *hit, vec3::down, drop);
    return true;
}

void CharacterController::record(Pass& pass, CollisionFlags side, const PhysicsWorld::SweepHit& hit, const Vector3& dir,
                                 float length) {
    pass.flags = pass.flags | side;
    ControllerColliderHit h;
    h.controller = this;
    h.collider = hit.collider;
    h.rigidbody = hit.collider->attachedRigidbody();
    h.point = hit.point;
    h.normal = hit.normal;
    h.moveDirection = dir;
    h.moveLength = length;
    pass.hits.push_back(h);
}

bool CharacterController::simpleMove(const Vector3& speed) {
    if (!isActiveAndEnabled() || !inWorld()) return false;
    const float dt = Engine::current().deltaTime();
    fallSpeed_ = (grounded_ ? 0.0f : fallSpeed_) + world()->gravity().y * dt;
    move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (grounded_) fallSpeed_ = 0.0f;
    return grounded_;
}

} // namespace platform

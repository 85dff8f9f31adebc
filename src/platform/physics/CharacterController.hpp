#pragma once
#include "platform/physics/Collider.hpp"
#include "platform/physics/ControllerColliderHit.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

// Which sides of a character controller touched something during its last move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool has(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// An upright capsule (height, end caps included, and radius around the centre) that moves
// its object only when told to. move() sweeps the capsule through the world and slides it
// along what it meets, keeping skinWidth away from it: solid colliders stop it (triggers
// and colliders on its own object and below do not), it walks up slopes up to slopeLimit
// degrees and, while grounded, climbs steps up to stepOffset high. Every collider it runs
// into is reported to OnControllerColliderHit on its object, with the collider's body, so
// the game can push that body; the controller itself never pushes.
//
// Dynamic bodies collide with the capsule; triggers report it in the fixed step (except
// those on its own object and below).
// A disabled controller, or one on an inactive object, does not move.
class CharacterController : public Collider {
public:
    float height() const { return height_; }
    void setHeight(float h);
    float radius() const { return radius_; }
    void setRadius(float r);
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float w);
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float h);

    // Moves by motion (world units), returns the sides that touched something.
    CollisionFlags move(const Vector3& motion);
    // Moves at speed (units per second, y ignored) for this frame's time, with gravity.
    // Returns whether the controller is grounded afterwards.
    bool simpleMove(const Vector3& speed);

    // The last move touched ground below.
    bool isGrounded() const { return grounded_; }
    // The distance the last move really covered, per second of that frame.
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;

private:
    struct Pass;
    void slide(Pass& pass, Vector3& position, Vector3 motion, bool report);
    bool comeDown(Pass& pass, Vector3& position, float drop, const Vector3& along, float foot);
    void record(Pass& pass, CollisionFlags side, const PhysicsWorld::SweepHit& hit, const Vector3& dir, float length);

    float height_ = 2.0f;
    float radius_ = 0.5f;
    float skinWidth_ = 0.08f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    bool grounded_ = false;
    Vector3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
    float fallSpeed_ = 0.0f; // simpleMove's vertical speed
};

} // namespace platform

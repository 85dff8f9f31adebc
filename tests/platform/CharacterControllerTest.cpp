/*
 * Walks capsule controllers over a floor and into walls, loose bodies, steps, slopes and each
 * other, and checks where they end up and which hits they report. The fixture builds the floor,
 * and its helper adds a wrestler with a controller, a hit recorder and a walking behaviour. A test
 * then sets the walking speed, runs a number of frames and compares positions with distances
 * worked out from the box sizes, the radius and the skin width. Recorded hits are usually cleared
 * after the wrestler has settled, so that the settling does not count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsRecorder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"

using namespace platform;
using testing_support::PhysicsRecorder;

namespace {

// Walks its controller at a speed every frame with the ground walk (gravity included).
class Walker : public Behaviour {
public:
    Vector3 speed{0.0f};
    // Needs a controller on the same object; the result of the lookup is used unchecked.
    void Update() override { getComponent<CharacterController>()->simpleMove(speed); }
};

// Pushes the loose bodies its controller runs into, the way the wrestlers push props.
class Pusher : public Behaviour {
public:
    float pushPower = 2.0f;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        Rigidbody* body = hit.rigidbody;
        // Leaves alone fixed colliders without a body, kinematic bodies, and whatever is hit while
        // moving mostly downwards. Gravity pulls the controller onto what it stands on with a
        // direction y near -1, and that must not count as a push.
        if (!body || body->isKinematic() || hit.moveDirection.y < -0.3f) return;
        // Replaces the velocity rather than adding to it, so repeated hits do not build up speed.
        // A direction of (1, 0, 0) gives the body (2, 0, 0).
        body->setVelocity(Vector3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * pushPower);
    }
};

class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        ground = GameObject::create("Floor");
        // The box is 1 high and centred at -0.5, which puts the top of the floor at y = 0; the
        // heights in the tests are measured from there.
        ground->transform()->setPosition({0.0f, -0.5f, 0.0f});
        ground->addComponent<BoxCollider>()->setSize({40.0f, 1.0f, 40.0f});
    }
    void TearDown() override { Log::setEcho(true); }

    // A wrestler-sized controller (height 2, radius 0.5) standing on the floor at x, z.
    GameObject* wrestler(float x = 0.0f, float z = 0.0f) {
        // The capsule is 2 high, so a centre at 1.08 starts its bottom 0.08 above the floor.
        GameObject* w = GameObject::create("Wrestler");
        w->transform()->setPosition({x, 1.08f, z});
        // cc, rec and walker refer to the wrestler made last; a test with two of them must keep
        // the first one's pointers itself.
        cc = w->addComponent<CharacterController>();
        rec = w->addComponent<PhysicsRecorder>();
        walker = w->addComponent<Walker>();
        engine.run(5); // settle onto the floor
        return w;
    }
    // The position is the centre of the box. Without a Rigidbody added afterwards it is a fixed
    // obstacle.
    GameObject* block(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject* b = GameObject::create(name);
        b->transform()->setPosition(position);
        b->addComponent<BoxCollider>()->setSize(size);
        return b;
    }
    // Converts to whole frames at 60 a second, rounded to the nearest: 2.5 s runs 150 frames.
    void seconds(float s) { engine.run(static_cast<int>(std::lround(s * 60.0f))); }

    Engine engine;
    GameObject* ground = nullptr;
    CharacterController* cc = nullptr;
    PhysicsRecorder* rec = nullptr;
    Walker* walker = nullptr;
};

TEST_F(Controller, SimpleMoveFallsWithGravityAndGrounds) {
    GameObject* w = GameObject::create("Wrestler");
    w->transform()->setPosition({0.0f, 4.0f, 0.0f});
    cc = w->addComponent<CharacterController>();
    auto* walk = w->addComponent<Walker>();
    walk->speed = {0.0f, 50.0f, 0.0f}; // the y of the speed is ignored
    engine.run(10);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(cc->velocity().y, -1.0f);
    EXPECT_LT(w->transform()->position().y, 4.0f);
    seconds(1.5f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(has(cc->collisionFlags(), CollisionFlags::Below));
    // Resting a skin width above the floor, and staying there.
    EXPECT_NEAR(w->transform()->position().y, 1.0f + cc->skinWidth(), 1e-3f);
    seconds(0.5f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(w->transform()->position().y, 1.0f + cc->skinWidth(), 1e-3f);
    EXPECT_NEAR(cc->velocity().y, 0.0f, 1e-3f);

    // Walking keeps it grounded and the velocity is the speed.
    walk->speed = {3.0f, 0.0f, 0.0f};
    seconds(0.5f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->velocity().x, 3.0f, 1e-3f);
    // 0.5 s at speed 3 is 1.5; the tolerance is slightly more than the 0.05 covered in one frame.
    EXPECT_NEAR(w->transform()->position().x, 1.5f, 0.06f);
}

enum class WallIgnore { None, Layers, Pair };

struct WallCase {
    const char* name;
    float wallTurn; // degrees about y
    WallIgnore ignore;
    // Whether the wall is expected to stop the walk; false for the cases in which the collision is
    // ignored.
    bool blocked;
};

class WalkingIntoAWall : public Controller, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WalkingIntoAWall, StopsItAndFlagsTheSides) {
    GameObject* w = wrestler();
    w->setLayer(13);
    // 1 wide and centred at x = 3, so the near face of the unturned wall is at x = 2.5.
    GameObject* wall = block("Wall", {3.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 8.0f});
    wall->setLayer(9);
    wall->transform()->setEulerAngles({0.0f, GetParam().wallTurn, 0.0f});
    if (GetParam().ignore == WallIgnore::Layers) Physics::ignoreLayerCollision(13, 9);
    if (GetParam().ignore == WallIgnore::Pair) Physics::ignoreCollision(*cc, *wall->getComponent<Collider>());
    rec->clear();
    walker->speed = {2.0f, 0.0f, 0.0f};
    seconds(2.0f);
    const Vector3 p = w->transform()->position();

    if (!GetParam().blocked) {
        // Nothing in the way: 2 s at speed 2 is 4, right through where the wall stands.
        EXPECT_GT(p.x, 3.9f);
        EXPECT_EQ(rec->count("Hit Wall"), 0);
        return;
    }
    EXPECT_TRUE(has(cc->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());
    ASSERT_GT(rec->count("Hit Wall"), 0);
    const ControllerColliderHit* wallHit = nullptr;
    for (const auto& h : rec->hits) {
        // Without a break this keeps the last hit on the wall, the one in the final resting state.
        // The pointer into the list stays valid because no more frames are run.
        if (h.collider == wall->getComponent<Collider>()) wallHit = &h;
    }
    ASSERT_NE(wallHit, nullptr);
    EXPECT_EQ(wallHit->rigidbody, nullptr);
    EXPECT_EQ(wallHit->controller, cc);
    EXPECT_EQ(wallHit->gameObject(), wall);
    EXPECT_GT(wallHit->moveDirection.x, 0.7f);
    if (GetParam().wallTurn == 0.0f) {
        // Stopped a radius and a skin width before the face at x = 2.5, not slid anywhere.
        EXPECT_NEAR(p.x, 2.5f - 0.5f - cc->skinWidth(), 0.01f);
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
        EXPECT_NEAR(cc->velocity().x, 0.0f, 0.01f);
        EXPECT_NEAR(wallHit->normal.x, -1.0f, 1e-3f);
    } else {
        // A slanted wall turns the walk along its face.
        EXPECT_LT(p.x, 3.0f);
        EXPECT_GT(std::fabs(p.z), 0.5f);
    }
    // Straight or slanted, the wall must neither lift the controller nor press it into the floor.
    EXPECT_NEAR(p.y, 1.0f + cc->skinWidth(), 1e-3f);
}

// The function at the end names each case after its name field; test names must be unique and made
// of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(CharacterController, WalkingIntoAWall,
                         ::testing::Values(WallCase{"Straight", 0.0f, WallIgnore::None, true},
                                           WallCase{"Slanted", 40.0f, WallIgnore::None, true},
                                           WallCase{"IgnoredLayers", 0.0f, WallIgnore::Layers, false},
                                           WallCase{"IgnoredPair", 0.0f, WallIgnore::Pair, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    bool kinematic;
};

class PushingABody : public Controller, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushingABody, TheHitNamesTheColliderItsBodyAndTheMoveDirection) {
    GameObject* w = wrestler();
    w->addComponent<Pusher>();
    // Centred at x = 2 and 1 wide, so the near face is at 1.5 and the bottom rests on the floor.
    GameObject* prop = block("Chair", {2.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    auto* body = prop->addComponent<Rigidbody>();
    body->setKinematic(GetParam().kinematic);
    // Keeps the chair from tipping over when pushed, so that its position along x alone tells how
    // far it went.
    body->setConstraints(RigidbodyConstraints::FreezeRotation);
    engine.run(5);
    rec->clear();
    walker->speed = {1.5f, 0.0f, 0.0f};
    seconds(2.0f);

    const ControllerColliderHit* propHit = nullptr;
    for (const auto& h : rec->hits) {
        if (h.collider == prop->getComponent<Collider>()) {
            propHit = &h;
            // The first hit is wanted here: a dynamic chair moves away afterwards, and later
            // contact points would no longer be at 1.5.
            break;
        }
    }
    ASSERT_NE(propHit, nullptr);
    EXPECT_EQ(propHit->rigidbody, body);
    EXPECT_NEAR(propHit->moveDirection.x, 1.0f, 1e-3f);
    EXPECT_NEAR(propHit->moveDirection.y, 0.0f, 1e-3f);
    EXPECT_NEAR(propHit->point.x, 1.5f, 0.02f); // the chair's near face
    EXPECT_NEAR(propHit->normal.x, -1.0f, 1e-3f);
    // The floor is hit too, by the pull of gravity: no body, moving down.
    bool floorHit = false;
    for (const auto& h : rec->hits) {
        if (h.collider == ground->getComponent<Collider>()) {
            floorHit = true;
            EXPECT_EQ(h.rigidbody, nullptr);
        }
    }
    EXPECT_TRUE(floorHit);

    const float propX = prop->transform()->position().x;
    const float wrestlerX = w->transform()->position().x;
    if (GetParam().kinematic) {
        EXPECT_FLOAT_EQ(propX, 2.0f);
        // A kinematic chair acts as a wall: the centre stops at its face less the radius and the
        // skin width.
        EXPECT_NEAR(wrestlerX, 1.5f - 0.5f - cc->skinWidth(), 0.01f);
    } else {
        EXPECT_GT(propX, 3.0f); // pushed along ahead of the wrestler
        // Half the chair plus the radius is 1.0 between centres; 0.9 leaves room for a slight
        // overlap but not for walking into the chair.
        EXPECT_LT(wrestlerX, propX - 0.9f);
        EXPECT_GT(wrestlerX, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(CharacterController, PushingABody,
                         ::testing::Values(PushCase{"Dynamic", false}, PushCase{"Kinematic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    float height;
    bool climbs;
};

class Steps : public Controller, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, BelowTheStepOffsetAreClimbedHigherOnesStopTheWalk) {
    GameObject* w = wrestler();
    const float h = GetParam().height;
    // Centred at half its height, so the step stands on the floor with its top at h.
    block("Step", {5.0f, h * 0.5f, 0.0f}, {6.0f, h, 6.0f}); // from x = 2 to 8
    walker->speed = {2.0f, 0.0f, 0.0f};
    // Unhindered, 2.5 s at speed 2 would reach x = 5, well onto the step.
    seconds(2.5f);
    const Vector3 p = w->transform()->position();
    if (GetParam().climbs) {
        EXPECT_GT(p.x, 4.0f);
        // Standing on top, at most a skin width above it.
        EXPECT_GE(p.y, h + 1.0f);
        EXPECT_LE(p.y, h + 1.0f + cc->skinWidth() + 1e-3f);
    } else {
        // Stopped at the step's face at x = 2, less the radius and the skin width, and still at
        // floor height.
        EXPECT_NEAR(p.x, 2.0f - 0.5f - cc->skinWidth(), 0.01f);
        EXPECT_NEAR(p.y, 1.0f + cc->skinWidth(), 1e-3f);
    }
    EXPECT_TRUE(cc->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(CharacterController, Steps,
                         // A low edge is ridden over on the capsule's round bottom; one
                         // nearer the step offset needs the step up.
                         ::testing::Values(StepCase{"Low", 0.15f, true}, StepCase{"NearTheOffset", 0.28f, true},
                                           StepCase{"High", 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controller, WalksUpGentleSlopesButNotSteepOnes) {
    // Planks 10 long through the floor, rising towards +x; both come out of it near x = 5.8.
    GameObject* w = wrestler();
    GameObject* gentle = block("Gentle", {6.0f, 0.0f, 0.0f}, {10.0f, 0.2f, 6.0f});
    gentle->transform()->setEulerAngles({0.0f, 0.0f, 20.0f});
    walker->speed = {2.0f, 0.0f, 0.0f};
    seconds(4.0f);
    EXPECT_GT(w->transform()->position().x, 7.0f);
    // At x = 7 the top of the plank is about 0.47 above the floor, and the centre of the capsule
    // rides roughly 1 above that.
    EXPECT_GT(w->transform()->position().y, 1.5f); // on its way up
    EXPECT_TRUE(cc->isGrounded());

    // Both planks share the same centre, so the gentle one has to go before the steep one is
    // tried.
    gentle->setActive(false);
    w->transform()->setPosition({0.0f, 1.08f, 0.0f});
    GameObject* steep = block("Steep", {6.0f, 0.0f, 0.0f}, {10.0f, 0.2f, 6.0f});
    steep->transform()->setEulerAngles({0.0f, 0.0f, 60.0f});
    // The walker still has its speed of 2 from the first half. On open floor it would get to x =
    // 8.
    seconds(4.0f);
    EXPECT_LT(w->transform()->position().x, 5.9f);
    EXPECT_LT(w->transform()->position().y, 1.0f + cc->skinWidth() + 0.35f); // at most a step up its foot
}

enum class Off { DisabledController, InactiveObject };

struct OffCase {
    const char* name;
    Off how;
};

class SwitchedOff : public Controller, public ::testing::WithParamInterface<OffCase> {};

TEST_P(SwitchedOff, ControllerDoesNotMove) {
    GameObject* w = wrestler();
    // Switches by either means, so the same checks run for a disabled controller and for an
    // inactive object.
    auto off = [&](bool isOff) {
        if (GetParam().how == Off::DisabledController) {
            cc->setEnabled(!isOff);
        } else {
            w->setActive(!isOff);
        }
    };
    off(true);
    rec->clear();
    const Vector3 before = w->transform()->position();
    EXPECT_EQ(cc->move({1.0f, -1.0f, 0.0f}), CollisionFlags::None);
    EXPECT_FALSE(cc->simpleMove({3.0f, 0.0f, 0.0f}));
    // With just the controller disabled, the walker is still updated and calls simpleMove each
    // frame, gravity included; none of that may move the object.
    seconds(0.5f);
    EXPECT_EQ(w->transform()->position(), before);
    EXPECT_TRUE(rec->notes.empty());
    // Nothing collides with it meanwhile: a ray passes where it stands.
    EXPECT_FALSE(Physics::raycast({-5.0f, 1.0f, 0.0f}, vec3::right));

    off(false);
    // Works at once after switching on again, without a frame in between.
    cc->move({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(w->transform()->position().x, before.x + 1.0f, 1e-4f);
    auto hit = Physics::raycast({-5.0f, 1.0f, 0.0f}, vec3::right);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, cc);
}

INSTANTIATE_TEST_SUITE_P(CharacterController, SwitchedOff,
                         ::testing::Values(OffCase{"DisabledController", Off::DisabledController},
                                           OffCase{"InactiveObject", Off::InactiveObject}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controller, TwoControllersBlockEachOtherButNotTheirOwnParts) {
    GameObject* a = wrestler(0.0f, 0.0f);
    // Kept because the second call of wrestler() below points cc, rec and walker at the other one.
    CharacterController* first = cc;
    PhysicsRecorder* firstRec = rec;
    // A solid box carried in the hand, and a trigger around the body: neither stops it.
    GameObject* held = block("Held", {0.2f, 1.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
    held->transform()->setParent(a->transform());
    GameObject* reach = block("Reach", {0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 3.0f});
    reach->getComponent<Collider>()->setTrigger(true);
    reach->transform()->setParent(a->transform());
    GameObject* b = wrestler(3.0f, 0.0f);
    firstRec->clear();
    // Looked up on a, since walker now belongs to b. At speed 2 for 2 s it would cover 4 and pass
    // b at x = 3.
    a->getComponent<Walker>()->speed = {2.0f, 0.0f, 0.0f};
    seconds(2.0f);
    // Stopped a skin width short of the other capsule (centres 1 + skin apart).
    EXPECT_NEAR(b->transform()->position().x - a->transform()->position().x, 1.0f + first->skinWidth(), 0.01f);
    // A controller is not pushed by another one; b stays exactly where it was put.
    EXPECT_FLOAT_EQ(b->transform()->position().x, 3.0f);
    ASSERT_GT(firstRec->count("Hit Wrestler"), 0);
    for (const auto& h : firstRec->hits) {
        if (h.gameObject() == b) {
            EXPECT_EQ(h.rigidbody, nullptr);
        }
    }
    EXPECT_EQ(firstRec->count("Hit Held"), 0);
    EXPECT_EQ(firstRec->count("Hit Reach"), 0);
}

TEST_F(Controller, PushesItselfOutOfAColliderThatMovedIntoIt) {
    GameObject* w = wrestler();
    block("Crate", {0.6f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}); // overlaps the capsule by 0.4
    // No frame runs before the check, so this tiny sideways move has to do the pushing out by
    // itself.
    cc->move({0.0f, 0.0f, 0.01f});
    const float x = w->transform()->position().x;
    // The crate's near face is at 0.1, so the centre must be at or left of 0.1 - 0.5 = -0.4. The
    // lower bound below makes sure it is not thrown much further than needed.
    EXPECT_LT(x, 0.6f - 0.5f - 0.5f + 1e-3f);
    EXPECT_GT(x, -0.5f);
}

} // namespace

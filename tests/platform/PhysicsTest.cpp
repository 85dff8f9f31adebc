/*
 * Drives a small engine through scripted scenes and checks what comes out: poses, velocities,
 * query results and the callbacks that PhysicsRecorder wrote down. A scene is built from
 * GameObjects in the fixture's engine, then time is advanced in whole frames or exact steps before
 * the expectations are read. Queries are often made without a step in between, because a change to
 * a transform, collider or layer has to show in the next cast at once. Parameterised suites keep
 * one scenario per test body and put the variations in tables whose numbers follow from the
 * shapes' sizes. Many expectations depend on the default unit box, the fixed step of 0.02 s and
 * frames of 1/60 s, so changing one of these shifts numbers in many tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "PhysicsRecorder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"

using namespace platform;
using testing_support::PhysicsRecorder;

namespace {

// Base fixture of the suites here. GoogleTest builds a new instance for each test, so objects,
// layer rules and gravity set by one test do not reach the next.
class PhysicsTest : public ::testing::Test {
protected:
    // A derived fixture that overrides SetUp has to call this one, as LayerMasks does, or the log
    // echo stays on for its tests.
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }

    // A static 20 x 1 x 20 floor with its top at y = 0.
    GameObject* floor(int layer = 0) {
        GameObject* f = GameObject::create("Floor");
        f->setLayer(layer);
        // Half the thickness of 1 below zero puts the top at y = 0, which is why a unit box at
        // rest is expected at y = 0.5 throughout.
        f->transform()->setPosition({0.0f, -0.5f, 0.0f});
        f->addComponent<BoxCollider>()->setSize({20.0f, 1.0f, 20.0f});
        return f;
    }
    // A box collider, with a dynamic body unless `body` is false.
    GameObject* box(const std::string& name, const Vector3& position, bool body = true, int layer = 0) {
        GameObject* b = GameObject::create(name);
        b->setLayer(layer);
        b->transform()->setPosition(position);
        b->addComponent<BoxCollider>();
        // Without a body the collider is static: it can be hit by queries and landed on, but the
        // simulation does not move it.
        if (body) b->addComponent<Rigidbody>();
        return b;
    }
    // Turns seconds into frames of 1/60 s, so 0.3 becomes 18 frames. The product is rounded rather
    // than cut off, since a float result just below a whole number would otherwise lose a frame.
    void seconds(float s) { engine.run(static_cast<int>(std::lround(s * 60.0f))); }

    // As a member it exists before SetUp and the test body run, so GameObject::create and the
    // static Physics calls, which take no engine, already have one to work on. It is destroyed
    // after TearDown.
    Engine engine;
};

// ------------------------------------------------------------------ bodies and contacts

TEST_F(PhysicsTest, ThrownBoxLandsOnTheFloorWithOneCollisionEnterAndLeavesWithOneExit) {
    GameObject* f = floor();
    auto* floorRec = f->addComponent<PhysicsRecorder>();
    GameObject* b = box("Box", {0.0f, 1.5f, 0.0f});
    auto* rec = b->addComponent<PhysicsRecorder>();
    auto* rb = b->getComponent<Rigidbody>();
    // VelocityChange sets the throw regardless of mass. From y = 1.5 with 3 upwards the centre
    // comes down to 0.5 after about 0.85 s, falling at about 5.35 and with x near 1.28. The bounds
    // below (x over 1, speed over 2) are loose versions of these numbers.
    rb->addForce({1.5f, 3.0f, 0.0f}, ForceMode::VelocityChange);

    seconds(2.0f);
    EXPECT_EQ(rec->count("Enter"), 1);
    EXPECT_EQ(floorRec->count("Enter"), 1);
    EXPECT_EQ(rec->count("Exit"), 0);
    EXPECT_GT(rec->count("Stay"), 20);
    ASSERT_FALSE(rec->notes.empty());
    EXPECT_EQ(rec->notes.front(), "Enter Floor");
    EXPECT_EQ(floorRec->notes.front(), "Enter Box");
    // It came down where the throw carried it and rests on the floor: the pose was written back.
    EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.02f);
    EXPECT_GT(b->transform()->position().x, 1.0f);

    // Each side is told about the other, with contact normals pointing towards itself.
    const Collision& seenByBox = rec->collisions.front();
    EXPECT_EQ(seenByBox.collider, f->getComponent<BoxCollider>());
    // The floor has a collider but no Rigidbody, so the box is told of a collider without a body.
    EXPECT_EQ(seenByBox.rigidbody, nullptr);
    ASSERT_FALSE(seenByBox.contacts.empty());
    EXPECT_GT(seenByBox.contacts[0].normal.y, 0.9f);
    EXPECT_NEAR(seenByBox.contacts[0].point.y, 0.0f, 0.05f);
    // Both references point into the recorders' vectors. They are read before the second landing
    // further down, whose Enter adds another element and may move the storage.
    const Collision& seenByFloor = floorRec->collisions.front();
    EXPECT_EQ(seenByFloor.rigidbody, rb);
    ASSERT_FALSE(seenByFloor.contacts.empty());
    EXPECT_LT(seenByFloor.contacts[0].normal.y, -0.9f);
    // How fast they met: the box came down at a few units a second.
    EXPECT_GT(seenByFloor.relativeVelocity.y, 2.0f);
    // The sign follows the receiver's velocity minus the other's: the box sees about -5.35 - 0,
    // the floor 0 - (-5.35). Swapping the two sides flips it.
    EXPECT_LT(seenByBox.relativeVelocity.y, -2.0f);

    // At 6 upwards the box is about 1.36 higher after 0.3 s, well clear of the floor. The whole
    // flight takes about 1.22 s, so the 2 s run further down contains the second landing.
    rb->setVelocity({0.0f, 6.0f, 0.0f});
    seconds(0.3f);
    EXPECT_EQ(rec->count("Exit"), 1);
    EXPECT_EQ(floorRec->count("Exit"), 1);
    EXPECT_EQ(rec->notes.back(), "Exit Floor");
    seconds(2.0f);
    EXPECT_EQ(rec->count("Enter"), 2); // and lands again
}

// One row of the force table. The two velocities tell modes that act at the call from those that
// wait for the step.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float beforeStep; // x velocity right after the call
    float afterStep;  // after one fixed step
};

// Runs the same push once for each row of the table below.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityByTheirRule) {
    // Mass 2, no gravity, a force of 4 along x; the fixed step is 0.02 s.
    GameObject* b = box("Box", {0.0f, 5.0f, 0.0f});
    auto* rb = b->getComponent<Rigidbody>();
    // The mass has to be set before the push: Impulse changes the velocity during the call and
    // divides by the mass at that moment.
    rb->setMass(2.0f);
    rb->setUseGravity(false);
    rb->addForce({4.0f, 0.0f, 0.0f}, GetParam().mode);
    EXPECT_NEAR(rb->velocity().x, GetParam().beforeStep, 1e-4f);
    // A frame of exactly 0.02 s runs one fixed step, so the result can be compared with a single
    // step's worth of acceleration.
    engine.step(0.02f);
    EXPECT_NEAR(rb->velocity().x, GetParam().afterStep, 1e-4f);
    engine.step(0.02f);
    EXPECT_NEAR(rb->velocity().x, GetParam().afterStep, 1e-4f); // a force acts for one step only
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
}

// With mass 2, a push of 4 and a step of 0.02 s: Force gives 4 / 2 * 0.02 = 0.04, Acceleration
// leaves out the mass and gives 4 * 0.02 = 0.08, Impulse gives 4 / 2 = 2 at once, and
// VelocityChange gives 4 at once. The lambda turns the row's name into the test's name, so names
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rigidbody, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.0f, 0.04f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.0f, 0.08f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 2.0f, 2.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 4.0f, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GravityKinematicConstraintsAndDragShapeTheMotion) {
    // The bodies stand 3 apart along x with unit boxes, so they cannot touch and each one shows
    // its own setting alone.
    GameObject* falling = box("Falling", {0.0f, 50.0f, 0.0f});
    GameObject* floating = box("Floating", {3.0f, 50.0f, 0.0f});
    floating->getComponent<Rigidbody>()->setUseGravity(false);
    GameObject* kinematic = box("Kinematic", {6.0f, 50.0f, 0.0f});
    kinematic->getComponent<Rigidbody>()->setKinematic(true);
    GameObject* frozen = box("Frozen", {9.0f, 50.0f, 0.0f});
    // Gravity stays on for this body, so its unchanged height comes from the frozen axis and not
    // from a missing force.
    frozen->getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezePositionY |
                                                      RigidbodyConstraints::FreezeRotation);
    GameObject* dragged = box("Dragged", {12.0f, 50.0f, 0.0f});
    auto* drb = dragged->getComponent<Rigidbody>();
    drb->setUseGravity(false);
    drb->setDrag(1.0f);
    drb->setVelocity({0.0f, 0.0f, 10.0f});

    engine.run(50, 0.02f); // one second, one fixed step a frame
    EXPECT_NEAR(falling->getComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);
    // The tolerance has to cover stepping error. Bullet updates the velocity before the position,
    // so 50 steps drop 9.81 * 0.0004 * 1275 = 5.00 units, where the exact formula gives 4.905.
    EXPECT_NEAR(falling->transform()->position().y, 50.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 50.0f);
    EXPECT_FLOAT_EQ(kinematic->transform()->position().y, 50.0f);
    EXPECT_FLOAT_EQ(frozen->transform()->position().y, 50.0f);
    // Smooth decay leaves 10 / e = 3.68. A factor of 0.98 applied in each of the 50 steps would
    // give 3.64, which is still inside the tolerance.
    EXPECT_NEAR(drb->velocity().z, 10.0f * std::exp(-1.0f), 0.05f);

    // A kinematic body follows its transform; switching gravity back on lets a body fall.
    kinematic->transform()->setPosition({6.0f, 40.0f, 0.0f});
    // Ten steps of falling from rest cover about 0.22 units, enough to pass below 49.9.
    floating->getComponent<Rigidbody>()->setUseGravity(true);
    engine.run(10, 0.02f);
    EXPECT_FLOAT_EQ(kinematic->transform()->position().y, 40.0f);
    EXPECT_LT(floating->transform()->position().y, 49.9f);
}

// Bullet works a kinematic body's velocity out of its motion in every step; the world skips
// that while the body stays put and its velocity is untouched, so a velocity the game gives a
// still kinematic body lasts only until the next step, as ever.
TEST_F(PhysicsTest, AStillKinematicBodyGetsItsVelocityFromItsMotionEveryStep) {
    GameObject* k = box("Kinematic", {0.0f, 5.0f, 0.0f});
    auto* rb = k->getComponent<Rigidbody>();
    rb->setKinematic(true);
    // The body has to be at rest for some steps before a velocity is set, so that the round starts
    // from the state in which the world skips its work.
    engine.run(5, 0.02f);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        rb->setVelocity({1.0f, 0.0f, 0.0f});
        rb->setAngularVelocity({0.0f, 2.0f, 0.0f});
        // The value given can be read back until a step runs; it is the step that replaces it.
        EXPECT_FLOAT_EQ(rb->velocity().x, 1.0f);
        engine.step(0.02f);
        // Compared exactly, without a tolerance: a body that has not moved has a displacement of
        // zero, and so a velocity of zero.
        EXPECT_EQ(rb->velocity(), Vector3(0.0f));
        EXPECT_EQ(rb->angularVelocity(), Vector3(0.0f));
        EXPECT_FLOAT_EQ(k->transform()->position().y, 5.0f);
        // More still steps put the body back into the skipped state, so the second round shows
        // that a velocity is cleared again and not just the first time.
        engine.run(3, 0.02f);
    }
}

TEST_F(PhysicsTest, MovingTheTransformOfADynamicBodyMovesItAndKeepsItsVelocity) {
    GameObject* b = box("Box", {0.0f, 5.0f, 0.0f});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({1.0f, 0.0f, 0.0f});
    engine.run(5, 0.02f);
    // This overwrites the 0.1 units travelled so far. The step after it starts from x = 10 and
    // adds 1 * 0.02, hence 10.02.
    b->transform()->setPosition({10.0f, 5.0f, 0.0f});
    engine.step(0.02f);
    EXPECT_NEAR(b->transform()->position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);

    // Out of the world and back: the velocity is kept across.
    rb->setEnabled(false);
    // Disabling takes the body out of the world at once, without a step.
    EXPECT_EQ(PhysicsWorld::current().bodyCount(), 0);
    engine.run(5, 0.02f);
    EXPECT_NEAR(b->transform()->position().x, 10.02f, 1e-4f);
    rb->setEnabled(true);
    engine.step(0.02f);
    // One step after coming back adds another 0.02 to 10.02. A lost velocity would leave it at
    // 10.02, and time made up for the absence would carry it further.
    EXPECT_NEAR(b->transform()->position().x, 10.04f, 1e-4f);
}

// The step leaves Bullet's islands and solver out while no body is simulated: a prop lying
// kinematic for a while still lands once dropped, and a body asleep is still woken and
// pushed aside by a kinematic one moving into it.
TEST_F(PhysicsTest, BodiesTheSimulationMovesAfterStepsWithoutAny) {
    GameObject* f = floor();
    auto* floorRec = f->addComponent<PhysicsRecorder>();
    GameObject* prop = box("Prop", {0.0f, 2.0f, 0.0f});
    auto* rb = prop->getComponent<Rigidbody>();
    rb->setKinematic(true);
    GameObject* pusher = box("Pusher", {-3.0f, 0.5f, 0.0f});
    pusher->getComponent<Rigidbody>()->setKinematic(true);
    // With both bodies kinematic, nothing is simulated for this second, which sets up the state
    // the test is about.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(prop->transform()->position().y, 2.0f);

    rb->setKinematic(false);
    // The fall of 1.5 units takes about 0.55 s. The rest of the time lets the prop settle and fall
    // asleep, which the assertion below needs before the push means anything.
    seconds(3.0f);
    EXPECT_EQ(floorRec->count("Enter Prop"), 1);
    EXPECT_NEAR(prop->transform()->position().y, 0.5f, 0.05f);
    ASSERT_TRUE(rb->isSleeping());

    for (int i = 0; i < 120; ++i) { // at 2 units a second, into where the prop lies
        // The position is worked out from the frame number, so no rounding adds up. The pusher's
        // front face goes from x = -2.5 to 1.5 and meets the prop's side at -0.5 after about 60
        // frames; the other 60 do the pushing.
        pusher->transform()->setPosition({-3.0f + 2.0f * static_cast<float>(i + 1) / 60.0f, 0.5f, 0.0f});
        engine.step(1.0f / 60.0f);
    }
    // Nothing but the contact with the moving pusher touches the prop here, so that contact must
    // have woken it.
    EXPECT_FALSE(rb->isSleeping());
    EXPECT_GT(prop->transform()->position().x, 0.2f);
}

TEST_F(PhysicsTest, SolidCollidersOfOneBodyAreToldApart) {
    GameObject* f = floor();
    auto* floorRec = f->addComponent<PhysicsRecorder>();
    GameObject* bar = GameObject::create("Bar");
    bar->transform()->setPosition({0.0f, 2.0f, 0.0f});
    auto* left = bar->addComponent<BoxCollider>();
    left->setCenter({-1.0f, 0.0f, 0.0f});
    auto* right = bar->addComponent<SphereCollider>();
    right->setCenter({1.0f, 0.0f, 0.0f});
    auto* reach = bar->addComponent<SphereCollider>();
    reach->setTrigger(true);
    // At rest the bar's centre is at y = 0.5, so a radius of 0.2 ends at 0.3, above the floor.
    // With the default radius the trigger would reach the floor and report it.
    reach->setRadius(0.2f);
    // Added after the colliders on purpose: the body has to take over those already on the object.
    auto* rb = bar->addComponent<Rigidbody>();
    // Kinematic keeps the bar hanging at y = 2 while the rays are cast; it is let go further down.
    rb->setKinematic(true);

    EXPECT_EQ(left->attachedRigidbody(), rb);
    EXPECT_EQ(right->attachedRigidbody(), rb);
    EXPECT_EQ(reach->attachedRigidbody(), rb); // a trigger rides along with the body
    auto hitLeft = Physics::raycast({-1.0f, 5.0f, 0.0f}, vec3::down);
    auto hitRight = Physics::raycast({1.0f, 5.0f, 0.0f}, vec3::down);
    // Both results are optionals and are dereferenced below, so a miss has to stop the test here.
    ASSERT_TRUE(hitLeft && hitRight);
    EXPECT_EQ(hitLeft->collider, left);
    EXPECT_EQ(hitRight->collider, right);
    EXPECT_EQ(hitRight->rigidbody, rb);
    // The ray starts at y = 5 and the box's top is at 2 + 0.5, which leaves 2.5.
    EXPECT_NEAR(hitLeft->distance, 2.5f, 1e-3f);

    // Dropped on the floor, both parts land and each one reports itself.
    rb->setKinematic(false);
    seconds(1.5f);
    // The floor gets one Enter for each solid collider of the bar, not one for the whole body.
    ASSERT_EQ(floorRec->collisions.size(), 2u);
    // The order in which the two land is not part of the expectation, so they are looked up
    // instead of compared by position.
    std::vector<Collider*> landed{floorRec->collisions[0].collider, floorRec->collisions[1].collider};
    EXPECT_NE(std::find(landed.begin(), landed.end(), left), landed.end());
    EXPECT_NE(std::find(landed.begin(), landed.end(), right), landed.end());
    EXPECT_EQ(floorRec->count("TriggerEnter"), 0); // the small trigger stays clear of the floor
}

// A shape and the distance from the origin at which its surface is met on each positive axis.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;
    Vector3 extent; // where rays along -x, -y and -z through the origin meet the shape
};

// Measures shapes from outside with rays, so size, centre, direction and scale are tested through
// what queries see.
class Shapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, HaveTheSizeTheyAreGiven) {
    GameObject* go = GameObject::create("Shape");
    GetParam().build(*go);
    const Vector3 e = GetParam().extent;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 from(0.0f);
        // The ray starts 10 units out on the positive side and points at the origin, so the hit
        // coordinate on that axis is the extent itself. The shape has to contain the origin or lie
        // across the axis for this to work.
        from[axis] = 10.0f;
        Vector3 dir(0.0f);
        dir[axis] = -1.0f;
        auto hit = Physics::raycast(from, dir);
        ASSERT_TRUE(hit) << "axis " << axis;
        EXPECT_NEAR(hit->point[axis], e[axis], 2e-3f) << "axis " << axis;
        // The bound is 0.7 and not nearly 1 because of the raised sphere: a ray along x meets it
        // off its middle, where the normal's x is 0.559 / 0.75 = 0.745.
        EXPECT_GT(hit->normal[axis], 0.7f) << "axis " << axis; // facing the ray
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, Shapes,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject& g) { g.addComponent<BoxCollider>()->setSize({2.0f, 1.0f, 4.0f}); }, {1.0f, 0.5f, 2.0f}},
        ShapeCase{"BoxOffCentre",
                  [](GameObject& g) {
                      auto* b = g.addComponent<BoxCollider>();
                      b->setSize({2.0f, 1.0f, 4.0f});
                      // The half width of 1 plus the shift of 0.5 gives the 1.5 expected on x; the
                      // other two axes are unaffected.
                      b->setCenter({0.5f, 0.0f, 0.0f});
                  },
                  {1.5f, 0.5f, 2.0f}},
        ShapeCase{"Sphere",
                  [](GameObject& g) {
                      auto* s = g.addComponent<SphereCollider>();
                      s->setRadius(0.75f);
                      // On y the ray meets 0.5 + 0.75 = 1.25. On x and z it passes 0.5 below the
                      // centre, where the sphere's half width is sqrt(0.75² - 0.5²) = 0.559.
                      s->setCenter({0.0f, 0.5f, 0.0f});
                  },
                  {0.5590f, 1.25f, 0.5590f}},
        ShapeCase{"SphereScaled",
                  [](GameObject& g) {
                      g.transform()->setLocalScale({2.0f, 1.0f, 1.0f});
                      // The largest factor is 2, so the radius is 1.5 along the unscaled axes as
                      // well: the shape stays a sphere.
                      g.addComponent<SphereCollider>()->setRadius(0.75f); // scales with the largest axis
                  },
                  {1.5f, 1.5f, 1.5f}},
        ShapeCase{"CapsuleUpright",
                  [](GameObject& g) {
                      auto* c = g.addComponent<CapsuleCollider>();
                      c->setRadius(0.5f);
                      // The height includes the round ends, so the top is at 3 / 2 = 1.5 and not
                      // at 1.5 plus the radius.
                      c->setHeight(3.0f);
                  },
                  {0.5f, 1.5f, 0.5f}},
        ShapeCase{"CapsuleAlongX",
                  [](GameObject& g) {
                      auto* c = g.addComponent<CapsuleCollider>();
                      // Direction 0 lays the axis along x, which moves the long extent of 1.5 from
                      // y to x.
                      c->setDirection(0);
                      c->setHeight(3.0f);
                  },
                  {1.5f, 0.5f, 0.5f}},
        ShapeCase{"CapsuleShorterThanWide",
                  [](GameObject& g) {
                      auto* c = g.addComponent<CapsuleCollider>();
                      c->setRadius(0.5f);
                      c->setHeight(0.4f); // a sphere
                  },
                  {0.5f, 0.5f, 0.5f}},
        ShapeCase{"Controller",
                  [](GameObject& g) {
                      auto* c = g.addComponent<CharacterController>();
                      // No size is set, so this also fixes the controller's defaults as seen by
                      // rays: half the height is 1, raised by 0.25 to 1.25, and the radius is 0.5.
                      c->setCenter({0.0f, 0.25f, 0.0f});
                  },
                  {0.5f, 1.25f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ScaledObjectsScaleTheirColliders) {
    GameObject* b = box("Big", {0.0f, 0.0f, 0.0f}, false);
    // A unit box stretched by 4 has its left face at x = -2, and the ray from -10 has to stop
    // there.
    b->transform()->setLocalScale({4.0f, 1.0f, 1.0f});
    auto hit = Physics::raycast({-10.0f, 0.0f, 0.0f}, vec3::right);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -2.0f, 1e-3f);
    b->transform()->setLocalScale({1.0f, 1.0f, 1.0f}); // taken in before the next query
    hit = Physics::raycast({-10.0f, 0.0f, 0.0f}, vec3::right);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -0.5f, 1e-3f);
}

// The ways in which the floor stops holding up a body that sleeps on it.
enum class Support { Disabled, MovedAway, MadeATrigger };

// One way of taking the floor away, and the test name for it.
struct SupportCase {
    const char* name;
    Support how;
};

// Covers bodies that are asleep when their support goes. A sleeping body is not moved by the
// simulation, so without being woken it would hang in the air.
class LosingSupport : public PhysicsTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(LosingSupport, WakesABodyAsleepOnIt) {
    GameObject* f = floor();
    GameObject* b = box("Box", {0.0f, 0.5f, 0.0f});
    auto* rb = b->getComponent<Rigidbody>();
    seconds(3.0f);
    // If the body were still awake it would fall by itself and the test would prove nothing, so
    // sleep is a condition for going on.
    ASSERT_TRUE(rb->isSleeping());
    switch (GetParam().how) {
    case Support::Disabled: f->getComponent<Collider>()->setEnabled(false); break;
    // Moved by 30 along z, the floor covers z from 20 to 40 and no longer lies under the box.
    case Support::MovedAway: f->transform()->setPosition({0.0f, -0.5f, 30.0f}); break;
    case Support::MadeATrigger: f->getComponent<Collider>()->setTrigger(true); break;
    }
    seconds(1.0f);
    // Free fall for a second covers about 4.9 units, so -1 leaves ample room for a late start.
    EXPECT_LT(b->transform()->position().y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, LosingSupport,
                         ::testing::Values(SupportCase{"Disabled", Support::Disabled},
                                           SupportCase{"MovedAway", Support::MovedAway},
                                           SupportCase{"MadeATrigger", Support::MadeATrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------ triggers

enum class Mover { KinematicBody, DynamicBody, Controller, StaticCollider, StaticTrigger };

// One kind of mover, and whether the crossing is expected to produce callbacks.
struct TriggerCase {
    const char* name;
    Mover mover;
    bool reports;
};

// Sends different kinds of movers through the same volume; the outcome depends on whether one side
// has a body or a controller.
class TriggerVolume : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerVolume, ReportsEnterAndExitOnceEachAndStayWhileInside) {
    // A 2 x 2 x 2 trigger at the origin; the mover crosses it along x at 3 units a second.
    GameObject* volume = GameObject::create("Volume");
    auto* zone = volume->addComponent<BoxCollider>();
    zone->setSize({2.0f, 2.0f, 2.0f});
    zone->setTrigger(true);
    auto* zoneRec = volume->addComponent<PhysicsRecorder>();

    GameObject* mover = GameObject::create("Mover");
    mover->transform()->setPosition({-4.0f, 0.0f, 0.0f});
    CharacterController* cc = nullptr;
    if (GetParam().mover == Mover::Controller) {
        cc = mover->addComponent<CharacterController>();
        cc->setHeight(1.0f);
        cc->setRadius(0.3f);
    } else {
        auto* col = mover->addComponent<SphereCollider>();
        col->setRadius(0.3f);
        // For StaticTrigger both sides are triggers without a body; for the other movers this
        // stays false and the sphere is solid.
        col->setTrigger(GetParam().mover == Mover::StaticTrigger);
    }
    Rigidbody* rb = nullptr;
    if (GetParam().mover == Mover::KinematicBody || GetParam().mover == Mover::DynamicBody) {
        rb = mover->addComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setKinematic(GetParam().mover == Mover::KinematicBody);
        // This is the one mover driven by the simulation. Its velocity matches the 3 / 60 units a
        // frame by which the others are moved by hand.
        if (GetParam().mover == Mover::DynamicBody) rb->setVelocity({3.0f, 0.0f, 0.0f});
    }
    auto* moverRec = mover->addComponent<PhysicsRecorder>();

    int insideFrames = 0;
    // 180 frames of 0.05 units make 9 units, from x = -4 to 5. That takes the mover right through
    // the volume, so an Exit can follow the Enter.
    for (int frame = 0; frame < 180; ++frame) {
        const Vector3 step{3.0f / 60.0f, 0.0f, 0.0f};
        // A controller is moved by its own call, kinematic and static movers by their transform. A
        // dynamic body is left alone, since moving its transform too would add to its velocity.
        if (cc) {
            cc->move(step);
        } else if (!rb || rb->isKinematic()) {
            mover->transform()->translate(step, Space::World);
        }
        engine.step();
        // The band is a little narrower than the volume's half width of 1. The count proves that
        // the mover really was inside for some frames, so missing callbacks cannot be blamed on a
        // wrong path.
        if (std::fabs(mover->transform()->position().x) < 0.9f) ++insideFrames;
    }
    EXPECT_GT(mover->transform()->position().x, 4.5f); // a trigger blocks nothing

    if (!GetParam().reports) {
        // Both recorders must be empty altogether, so a stray collision note would fail this as
        // well.
        EXPECT_TRUE(zoneRec->notes.empty());
        EXPECT_TRUE(moverRec->notes.empty());
        return;
    }
    ASSERT_GT(insideFrames, 0);
    for (PhysicsRecorder* rec : {zoneRec, moverRec}) {
        EXPECT_EQ(rec->count("TriggerEnter"), 1);
        EXPECT_EQ(rec->count("TriggerExit"), 1);
        EXPECT_GT(rec->count("TriggerStay"), 10);
        // The recorder's count matches a note from its start, so "Enter" does not pick up
        // "TriggerEnter Mover". The sum is therefore zero unless a real collision was reported.
        EXPECT_EQ(rec->count("Enter") + rec->count("Stay") + rec->count("Exit"), 0); // no collisions
        ASSERT_FALSE(rec->notes.empty());
        EXPECT_EQ(rec->notes.front().rfind("TriggerEnter", 0), 0u);
        EXPECT_EQ(rec->notes.back().rfind("TriggerExit", 0), 0u);
    }
    EXPECT_EQ(zoneRec->notes.front(), "TriggerEnter Mover");
    EXPECT_EQ(moverRec->notes.front(), "TriggerEnter Volume");
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerVolume,
                         ::testing::Values(TriggerCase{"KinematicBody", Mover::KinematicBody, true},
                                           TriggerCase{"DynamicBody", Mover::DynamicBody, true},
                                           TriggerCase{"Controller", Mover::Controller, true},
                                           // Without a body on either side nothing reports.
                                           TriggerCase{"StaticCollider", Mover::StaticCollider, false},
                                           TriggerCase{"StaticTrigger", Mover::StaticTrigger, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the Rigidbody sits: on neither object, on the parent with the controller, or on the child
// with the trigger.
enum class BodyAt { Nowhere, Wrestler, ReachTrigger };

// One placement of the body, and whether the two triggers should meet.
struct ReachCase {
    const char* name;
    BodyAt body;
    bool reports;
};

// Covers trigger against trigger where the moving one sits on a child object and may get its body
// from its parent.
class ReachTrigger : public PhysicsTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTrigger, BelowAWrestlerMeetsStaticTriggersWhenABodyCarriesIt) {
    // A static trigger on the floor, and a wrestler (controller) with a reach trigger
    // in front of him on a child object, walking over it.
    GameObject* stair = GameObject::create("StairStart");
    stair->transform()->setPosition({3.0f, 0.5f, 0.0f});
    stair->addComponent<BoxCollider>()->setTrigger(true);
    GameObject* wrestler = GameObject::create("MyPlayer");
    wrestler->transform()->setPosition({0.0f, 1.0f, 0.0f});
    auto* cc = wrestler->addComponent<CharacterController>();
    GameObject* reach = GameObject::create("PlayerCollider", wrestler->transform());
    // This puts the reach box at y = 0 to 1, the same height as the stair's trigger, so the two
    // overlap when the walk passes x = 3.
    reach->transform()->setLocalPosition({0.0f, -0.5f, 0.0f});
    // Within this test the local name hides the fixture's box() helper.
    auto* box = reach->addComponent<BoxCollider>();
    box->setTrigger(true);
    auto* reachRec = reach->addComponent<PhysicsRecorder>();
    Rigidbody* rb = nullptr;
    if (GetParam().body == BodyAt::Wrestler) rb = wrestler->addComponent<Rigidbody>();
    if (GetParam().body == BodyAt::ReachTrigger) rb = reach->addComponent<Rigidbody>();
    if (rb) rb->setKinematic(true);
    // A body on the parent counts as the child collider's body. With no body at all both sides of
    // this comparison are null.
    EXPECT_EQ(box->attachedRigidbody(), rb);

    // The walk covers 120 * 0.05 = 6 units. The stair's trigger spans x = 2.5 to 3.5 and the reach
    // box ends at 5.5 to 6.5, so it has entered and left again.
    for (int frame = 0; frame < 120; ++frame) {
        cc->move({3.0f / 60.0f, 0.0f, 0.0f});
        engine.step();
    }
    if (GetParam().reports) {
        EXPECT_EQ(reachRec->count("TriggerEnter StairStart"), 1);
        EXPECT_EQ(reachRec->count("TriggerExit StairStart"), 1);
    } else {
        EXPECT_EQ(reachRec->count("TriggerEnter StairStart"), 0);
    }
    // Nor does it report its own wrestler.
    EXPECT_EQ(reachRec->count("TriggerEnter MyPlayer"), 0);

    // Without the body the reach trigger is static again.
    if (rb) {
        destroy(rb);
        // Destruction takes effect as a frame runs, so the step has to come before the checks.
        engine.step();
        EXPECT_EQ(box->attachedRigidbody(), nullptr);
        // Losing the body must not take the collider out of the world with it.
        EXPECT_TRUE(box->inWorld());
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, ReachTrigger,
                         ::testing::Values(ReachCase{"NoBody", BodyAt::Nowhere, false},
                                           ReachCase{"KinematicWrestler", BodyAt::Wrestler, true},
                                           ReachCase{"KinematicReachTrigger", BodyAt::ReachTrigger, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Trigger pairs with a capsule are measured exactly: two colliders touch when they come
// within the contact offset (0.01) of each other, at a face, an edge or a corner, whatever
// the turn of the box, and for spheres and capsules too.
struct GapCase {
    const char* name;
    std::function<Collider*(GameObject&)> zone; // puts the trigger on the object at the origin
    Vector3 yaw;                                // the zone's turn
    Vector3 at;                                 // the wrestler's centre (radius 0.3, height 1)
    int direction;                              // the wrestler's axis when not a controller
    bool touches;
};

// Places a wrestler at a measured gap from a resting trigger; neither object moves during the
// test.
class TriggerGaps : public PhysicsTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(TriggerGaps, TouchWithinTheContactOffsetOnly) {
    const GapCase& c = GetParam();
    GameObject* zoneObject = GameObject::create("Zone");
    zoneObject->transform()->setEulerAngles(c.yaw);
    // The builder returns the collider so that this one line can make any of the shapes a trigger.
    c.zone(*zoneObject)->setTrigger(true);
    auto* zoneRec = zoneObject->addComponent<PhysicsRecorder>();
    GameObject* wrestler = GameObject::create("Wrestler");
    wrestler->transform()->setPosition(c.at);
    // A negative direction stands for an upright controller. Otherwise the value is the capsule's
    // axis, 0 for x and 2 for z in the table.
    if (c.direction < 0) {
        auto* cc = wrestler->addComponent<CharacterController>();
        cc->setRadius(0.3f);
        cc->setHeight(1.0f);
    } else {
        auto* capsule = wrestler->addComponent<CapsuleCollider>();
        capsule->setRadius(0.3f);
        capsule->setHeight(1.0f);
        capsule->setDirection(c.direction);
        // A bare capsule against a static trigger reports nothing, so it needs a body; kinematic
        // keeps it exactly at the measured gap.
        wrestler->addComponent<Rigidbody>()->setKinematic(true);
    }
    // Four frames of 1/60 s contain three fixed steps, room for the Enter and for a Stay after it.
    engine.run(4);
    EXPECT_EQ(zoneRec->count("TriggerEnter Wrestler"), c.touches ? 1 : 0);
    EXPECT_EQ(zoneRec->count("TriggerStay Wrestler") > 0, c.touches);
}

// Its faces are at ±1, the figure that the box rows below start from.
Collider* box2(GameObject& g) {
    auto* b = g.addComponent<BoxCollider>();
    b->setSize({2.0f, 2.0f, 2.0f});
    return b;
}
Collider* ball(GameObject& g) {
    auto* s = g.addComponent<SphereCollider>();
    s->setRadius(0.5f);
    return s;
}
Collider* lyingCapsule(GameObject& g) { // along x, ends of its straight part at x = +-0.7
    auto* c = g.addComponent<CapsuleCollider>();
    c->setRadius(0.3f);
    c->setHeight(2.0f);
    c->setDirection(0);
    return c;
}

// Adding d * kEdge to both x and z moves a point exactly d away from a vertical edge, as (d / √2)²
// taken twice is d².
const float kEdge = 1.0f / std::sqrt(2.0f); // a diagonal step of one unit

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerGaps,
    ::testing::Values(
        GapCase{"FaceJustWithin", box2, {}, {1.305f, 0.0f, 0.0f}, -1, true},
        GapCase{"FaceJustOutside", box2, {}, {1.32f, 0.0f, 0.0f}, -1, false},
        GapCase{"TopJustWithin", box2, {}, {0.0f, 1.505f, 0.0f}, -1, true},
        GapCase{"TopJustOutside", box2, {}, {0.0f, 1.52f, 0.0f}, -1, false},
        GapCase{"EdgeJustWithin", box2, {}, {1.0f + 0.305f * kEdge, 0.0f, 1.0f + 0.305f * kEdge}, -1, true},
        GapCase{"EdgeJustOutside", box2, {}, {1.0f + 0.32f * kEdge, 0.0f, 1.0f + 0.32f * kEdge}, -1, false},
        GapCase{"CornerOfATurnedBoxWithin", box2, {0.0f, 45.0f, 0.0f}, {1.41421f + 0.305f, 0.0f, 0.0f}, -1, true},
        GapCase{"CornerOfATurnedBoxOutside", box2, {0.0f, 45.0f, 0.0f}, {1.41421f + 0.32f, 0.0f, 0.0f}, -1, false},
        GapCase{"Inside", box2, {}, {0.2f, 0.1f, -0.3f}, -1, true},
        GapCase{"LyingAlongTheTopWithin", box2, {}, {0.0f, 1.305f, 0.0f}, 2, true},
        GapCase{"LyingAlongTheTopOutside", box2, {}, {0.0f, 1.32f, 0.0f}, 2, false},
        // Both ends of the axis farther than the offset, its middle not: found by the search.
        GapCase{"LyingAcrossTheEdgeOfATurnedBoxWithin", box2, {0.0f, 45.0f, 0.0f}, {1.41421f + 0.305f, 0.0f, 0.0f}, 2, true},
        GapCase{"LyingAcrossTheEdgeOfATurnedBoxOutside", box2, {0.0f, 45.0f, 0.0f}, {1.41421f + 0.32f, 0.0f, 0.0f}, 2, false},
        GapCase{"SphereWithin", ball, {}, {0.0f, 0.0f, 0.805f}, -1, true},
        GapCase{"SphereOutside", ball, {}, {0.0f, 0.0f, 0.82f}, -1, false},
        GapCase{"SphereBelowTheEndWithin", ball, {}, {0.0f, -1.005f, 0.0f}, -1, true},
        GapCase{"CapsuleAcrossWithin", lyingCapsule, {}, {0.3f, 0.0f, 0.605f}, -1, true},
        GapCase{"CapsuleAcrossOutside", lyingCapsule, {}, {0.3f, 0.0f, 0.62f}, -1, false},
        GapCase{"CapsuleEndToEndWithin", lyingCapsule, {}, {1.505f, 0.0f, 0.0f}, 0, true},
        GapCase{"CapsuleEndToEndOutside", lyingCapsule, {}, {1.52f, 0.0f, 0.0f}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The world takes a collider's pose again only when its transform, one above it, or its
// centre changed: each of these alone must reach the trigger pair.
TEST_F(PhysicsTest, ATriggerPairFollowsTheCentreTheColliderAndEveryTransformAbove) {
    GameObject* volume = GameObject::create("Volume");
    auto* zone = volume->addComponent<BoxCollider>();
    zone->setTrigger(true);
    auto* zoneRec = volume->addComponent<PhysicsRecorder>();
    GameObject* carrier = GameObject::create("Carrier");
    GameObject* arm = GameObject::create("Arm", carrier->transform());
    GameObject* hand = GameObject::create("Hand", arm->transform());
    // The ball starts 5 units from the unit volume, so the setup must not produce a note. The
    // offset also makes the later turn of the carrier and the change of parent matter.
    hand->transform()->setLocalPosition({5.0f, 0.0f, 0.0f});
    // The local name hides the free function ball() used by the table above.
    auto* ball = hand->addComponent<SphereCollider>();
    ball->setRadius(0.2f);
    hand->addComponent<Rigidbody>()->setKinematic(true);
    engine.run(3);
    ASSERT_TRUE(zoneRec->notes.empty());

    // One change to the scene and the note that should be the latest once it has been taken in.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* heard; // the last note after it
    };
    // The steps build on each other and cannot be reordered. The ball's centre goes to 5 - 5 = 0,
    // then up to y = 4, then back to 0. Turning the carrier at y = 4 by 90 degrees swings the
    // arm's offset of -4 round to +4 on x, so the ball ends at (4, 4, 0). The new parent is set
    // without keeping the world position: the local 5 and the centre's -5 cancel at the volume.
    const std::vector<Step> steps = {
        {"the centre moves in", [&] { ball->setCenter({-5.0f, 0.0f, 0.0f}); }, "TriggerStay Hand"},
        {"the carrier moves away", [&] { carrier->transform()->setPosition({0.0f, 4.0f, 0.0f}); }, "TriggerExit Hand"},
        {"the arm brings it back", [&] { arm->transform()->setLocalPosition({0.0f, -4.0f, 0.0f}); }, "TriggerStay Hand"},
        {"the carrier turns it away", [&] { carrier->transform()->setEulerAngles({0.0f, 0.0f, 90.0f}); },
         "TriggerExit Hand"},
        {"the hand comes back under the volume", [&] { hand->transform()->setParent(volume->transform(), false); },
         "TriggerStay Hand"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Three frames last 0.05 s, at least two fixed steps. A new touch therefore gets past its
        // Enter, and the last note is a Stay.
        engine.run(3);
        ASSERT_FALSE(zoneRec->notes.empty());
        EXPECT_EQ(zoneRec->notes.back(), s.heard);
    }
}

// The world keeps the answer of a trigger pair with a capsule while neither object moves: any
// one change that parts the two, a size, a centre, a move by the game or by the simulation,
// ends the touch. The moves are a hair's breadth, so that the two stay near enough for the
// world to look at the pair again.
struct PartingCase {
    // One change that should end a touch, applied to the zone, the wrestler or neither's partner.
    const char* name;
    bool controller; // the wrestler: a controller, or a capsule on a body without gravity
    std::function<void(GameObject& zone, GameObject& wrestler)> part;
};

// Starts from a settled touch, whose answer the world may be reusing, and checks that one small
// change is not missed.
class TriggerPairParting : public PhysicsTest, public ::testing::WithParamInterface<PartingCase> {};

TEST_P(TriggerPairParting, EndsTheTouch) {
    const PartingCase& c = GetParam();
    GameObject* zone = GameObject::create("Zone"); // from x = -1 to 1, turning about x = 3
    zone->transform()->setPosition({3.0f, 0.0f, 0.0f});
    auto* box = zone->addComponent<BoxCollider>();
    box->setSize({2.0f, 2.0f, 0.4f});
    // The centre undoes the object's position of 3, so the box lies about the origin while its
    // pivot is far off. Turning the object therefore moves the face sideways and back.
    box->setCenter({-3.0f, 0.0f, 0.0f});
    box->setTrigger(true);
    auto* zoneRec = zone->addComponent<PhysicsRecorder>();
    GameObject* wrestler = GameObject::create("Wrestler");
    // The face is at x = 1 and the wrestler's side at 1.305 - 0.3 = 1.005, a gap of 0.005.
    wrestler->transform()->setPosition({1.305f, 0.0f, 0.0f}); // within the contact offset of the face
    if (c.controller) {
        auto* cc = wrestler->addComponent<CharacterController>();
        cc->setRadius(0.3f);
        cc->setHeight(1.0f);
    } else {
        auto* capsule = wrestler->addComponent<CapsuleCollider>();
        capsule->setRadius(0.3f);
        capsule->setHeight(1.0f);
        // Gravity is off because a fall would part the two by itself and hide what the tested
        // change does.
        wrestler->addComponent<Rigidbody>()->setUseGravity(false);
    }
    engine.run(4);
    ASSERT_FALSE(zoneRec->notes.empty());
    // The touch has to be established and into its Stay phase before the change, or an Exit could
    // not be expected.
    ASSERT_EQ(zoneRec->notes.back(), "TriggerStay Wrestler");
    c.part(*zone, *wrestler);
    engine.run(4);
    // Exactly one: the touch must end, and must not flicker on and off at such a small distance.
    EXPECT_EQ(zoneRec->count("TriggerExit Wrestler"), 1);
    EXPECT_EQ(zoneRec->notes.back(), "TriggerExit Wrestler");
}

// Starting from a gap of 0.005, moves of 0.01 make it 0.015, just past the offset. The shrunk zone
// leaves 0.105 and the thinner wrestler 0.055. Turning by 5 degrees leaves 2 - 1.695 * cos 5° -
// 0.3, about 0.0115, so that row is the tightest. The drifting body gains 0.25 * 0.02 = 0.005 a
// step and is clear after two.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairParting,
    ::testing::Values(
        PartingCase{"ZoneShrinks", true,
                    [](GameObject& zone, GameObject&) { zone.getComponent<BoxCollider>()->setSize({1.8f, 2.0f, 0.4f}); }},
        PartingCase{"ControllerThins", true,
                    [](GameObject&, GameObject& w) { w.getComponent<CharacterController>()->setRadius(0.25f); }},
        PartingCase{"CapsuleThins", false,
                    [](GameObject&, GameObject& w) { w.getComponent<CapsuleCollider>()->setRadius(0.25f); }},
        PartingCase{"ZoneCentreMoves", true,
                    [](GameObject& zone, GameObject&) { zone.getComponent<BoxCollider>()->setCenter({-3.01f, 0.0f, 0.0f}); }},
        PartingCase{"ZoneMoves", true,
                    [](GameObject& zone, GameObject&) { zone.transform()->setPosition({2.99f, 0.0f, 0.0f}); }},
        PartingCase{"ZoneTurns", true,
                    [](GameObject& zone, GameObject&) { zone.transform()->setEulerAngles({0.0f, 5.0f, 0.0f}); }},
        PartingCase{"WrestlerMoves", false,
                    [](GameObject&, GameObject& w) { w.transform()->setPosition({1.315f, 0.0f, 0.0f}); }},
        PartingCase{"ControllerMoves", true,
                    [](GameObject&, GameObject& w) { w.getComponent<CharacterController>()->move({0.01f, 0.0f, 0.0f}); }},
        PartingCase{"BodyDrifts", false, // three fixed steps at a quarter of a unit a second
                    [](GameObject&, GameObject& w) { w.getComponent<Rigidbody>()->setVelocity({0.25f, 0.0f, 0.0f}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ColliderTurningIntoATriggerWhileTouchingEndsTheCollisionAndEntersTheTrigger) {
    GameObject* f = floor();
    auto* floorRec = f->addComponent<PhysicsRecorder>();
    GameObject* b = box("Prop", {0.0f, 0.5f, 0.0f});
    seconds(0.5f);
    ASSERT_EQ(floorRec->count("Enter"), 1);
    // Cleared so that the indices below count from the change and not from the landing.
    floorRec->clear();
    // The props' passive state: kinematic and a trigger.
    b->getComponent<Rigidbody>()->setKinematic(true);
    // Both switches are set before the next step, so the world sees a single change: from resting
    // solid to kinematic trigger at the same place.
    b->getComponent<BoxCollider>()->setTrigger(true);
    seconds(0.2f);
    ASSERT_GE(floorRec->notes.size(), 2u);
    // The order matters to listeners: the old contact ends before the new one begins, in this
    // direction and on the way back.
    EXPECT_EQ(floorRec->notes[0], "Exit Prop");
    EXPECT_EQ(floorRec->notes[1], "TriggerEnter Prop");
    floorRec->clear();
    b->getComponent<BoxCollider>()->setTrigger(false);
    // By the time gravity acts again the collider is solid once more, so the box does not sink
    // into the floor in between.
    b->getComponent<Rigidbody>()->setKinematic(false);
    seconds(0.2f);
    ASSERT_GE(floorRec->notes.size(), 2u);
    EXPECT_EQ(floorRec->notes[0], "TriggerExit Prop");
    EXPECT_EQ(floorRec->notes[1], "Enter Prop");
}

TEST_F(PhysicsTest, CallbacksGoToEveryEnabledBehaviourAndAThrowingOneDoesNotStopTheOthers) {
    // Sits on the volume ahead of the recorders and fails in its callback, so the recorder behind
    // it is reached only if the exception is contained.
    class Thrower : public Behaviour {
    public:
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad prop"); }
    };
    // Collects the log output, which is how the test sees that the exception was reported and not
    // swallowed.
    LogCapture log;
    GameObject* volume = GameObject::create("Volume");
    volume->addComponent<SphereCollider>()->setTrigger(true);
    volume->addComponent<Thrower>();
    auto* first = volume->addComponent<PhysicsRecorder>();
    auto* off = volume->addComponent<PhysicsRecorder>();
    off->setEnabled(false);
    GameObject* b = box("Box", {0.0f, 0.0f, 0.0f});
    // Without gravity the box stays in the middle of the trigger, so there is a single Enter.
    b->getComponent<Rigidbody>()->setUseGravity(false);
    engine.run(3);
    EXPECT_EQ(first->count("TriggerEnter"), 1);
    EXPECT_TRUE(off->notes.empty());
    // The log entry has to name the callback as well as the exception's own text.
    EXPECT_TRUE(log.containsPart("(OnTriggerEnter): bad prop"));
}

// -------------------------------------------------------------- leaving the world

enum class Leave { DisableCollider, DeactivateObject };

// One way of taking the trigger out of the world.
struct LeaveCase {
    const char* name;
    Leave how;
};

// Disabling the collider and deactivating its object must look the same to queries and callbacks.
class LeavingTheWorld : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWorld, RemovesTheColliderFromQueriesAndCallbacksWithoutAnExit) {
    GameObject* volume = GameObject::create("Volume");
    volume->transform()->setPosition({0.0f, 0.0f, 5.0f});
    auto* zone = volume->addComponent<BoxCollider>();
    zone->setSize({2.0f, 2.0f, 2.0f});
    zone->setTrigger(true);
    GameObject* b = box("Box", {0.0f, 0.0f, 5.0f});
    b->getComponent<Rigidbody>()->setUseGravity(false);
    auto* rec = b->addComponent<PhysicsRecorder>();
    engine.run(5);
    ASSERT_EQ(rec->count("TriggerEnter"), 1);
    // The probe covers z = 5.85 to 5.95. The volume reaches to 6 but the box inside it ends at
    // 5.5, so a hit can come only from the volume.
    ASSERT_TRUE(Physics::checkSphere({0.0f, 0.0f, 5.9f}, 0.05f, Physics::AllLayers, QueryTriggerInteraction::Collide));

    // Switches the volume out with true and back in with false, by the means the row asks for.
    auto leave = [&](bool out) {
        if (GetParam().how == Leave::DisableCollider) {
            zone->setEnabled(!out);
        } else {
            volume->setActive(!out);
        }
    };
    leave(true);
    EXPECT_FALSE(zone->inWorld());
    // Comes after the volume has left, so any Exit or Stay sent by the steps below would be seen.
    // The later counts start from here too.
    rec->clear();
    engine.run(30);
    EXPECT_TRUE(rec->notes.empty()); // no Exit, no Stay
    auto ray = Physics::raycast({0.0f, 0.0f, 20.0f}, vec3::back, Mathf::Infinity, Physics::AllLayers,
                                QueryTriggerInteraction::Collide);
    ASSERT_TRUE(ray);
    // The ray comes from z = 20 and would meet the volume's face at 6 before the box's at 5.5, so
    // finding the box shows that the volume is gone.
    EXPECT_EQ(ray->collider, b->getComponent<BoxCollider>()); // the box inside, not the volume around it
    auto around = Physics::overlapSphere({0.0f, 0.0f, 5.0f}, 0.2f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0], b->getComponent<BoxCollider>());

    leave(false);
    engine.run(3);
    EXPECT_EQ(rec->count("TriggerEnter"), 1); // back in the world: entered afresh
    EXPECT_EQ(Physics::overlapSphere({0.0f, 0.0f, 5.0f}, 0.2f).size(), 2u);

    // Out and back between two steps still ends the old contact and starts a new one.
    leave(true);
    // No step runs between the two calls. Comparing only the state at each step would miss the
    // absence, yet a second Enter is expected.
    leave(false);
    engine.run(3);
    EXPECT_EQ(rec->count("TriggerEnter"), 2);
    // Neither departure has produced an Exit. Code that pairs Enter with Exit cannot rely on one
    // when a collider is switched off.
    EXPECT_EQ(rec->count("TriggerExit"), 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, LeavingTheWorld,
                         ::testing::Values(LeaveCase{"DisableCollider", Leave::DisableCollider},
                                           LeaveCase{"DeactivateObject", Leave::DeactivateObject}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ObjectDestroyedMidContactGetsNoFurtherCallbacks) {
    GameObject* f = floor();
    auto* floorRec = f->addComponent<PhysicsRecorder>();
    GameObject* b = box("Box", {0.0f, 0.5f, 0.0f});
    // What the box's recorder hears, kept outside it: the recorder dies with the box.
    auto heard = std::make_shared<std::vector<std::string>>();
    auto* rec = b->addComponent<PhysicsRecorder>();
    // The vector is captured by shared pointer, so it outlives the recorder that owns this
    // callback and can still be read after the box is gone.
    rec->onNote = [heard, b](const std::string& what, Collider*) {
        heard->push_back(what);
        // With an Enter first, the third note is the second Stay. The size passes 3 just once, so
        // the box is marked for destruction a single time.
        if (what == "Stay" && heard->size() == 3) destroy(b);
    };
    // Turns false once the object is gone; the plain pointer b gives no such sign and must not be
    // used after that.
    Ref<GameObject> alive(b);
    // Frames of 0.05 s run two or three fixed steps: the marked box still runs the rest of
    // its frame, then goes.
    while (alive) engine.step(0.05f);
    // Taken after the object has gone, since steps left in its last frame may still add notes.
    // That is also why the check below asks for at least 3.
    const std::size_t heardWhenGone = heard->size();
    EXPECT_GE(heardWhenGone, 3u);
    floorRec->clear();
    engine.run(60);
    EXPECT_EQ(heard->size(), heardWhenGone);
    EXPECT_TRUE(floorRec->notes.empty()); // not even an exit for the box
    EXPECT_EQ(PhysicsWorld::current().bodyCount(), 0);
    // The floor's collider is the one that remains; the box's must have left together with its
    // body.
    EXPECT_EQ(PhysicsWorld::current().colliderCount(), 1);
}

TEST_F(PhysicsTest, TriggerThatDestroysWhatEntersHearsNothingMoreOfIt) {
    GameObject* volume = GameObject::create("Volume");
    volume->addComponent<SphereCollider>()->setTrigger(true);
    auto* zoneRec = volume->addComponent<PhysicsRecorder>();
    zoneRec->onNote = [](const std::string& what, Collider* other) {
        // Destroys the visitor from inside the callback about it, while the world is still handing
        // out that step's notes.
        if (what == "TriggerEnter") destroy(other->gameObject());
    };
    // Two movers enter in the same step; the first one's destruction does not hide the second.
    GameObject* a = box("A", {-2.0f, 0.0f, 0.0f});
    GameObject* c = box("C", {2.0f, 0.0f, 0.0f});
    a->getComponent<Rigidbody>()->setUseGravity(false);
    c->getComponent<Rigidbody>()->setUseGravity(false);
    // The boxes approach evenly from both sides at 3 units a second, so both reach the sphere in
    // the same step.
    a->getComponent<Rigidbody>()->setVelocity({3.0f, 0.0f, 0.0f});
    c->getComponent<Rigidbody>()->setVelocity({-3.0f, 0.0f, 0.0f});
    seconds(1.0f);
    // The whole list is compared, so a Stay or an Exit would fail it. A frame of 1/60 s holds at
    // most one step of 0.02 s, so the marked boxes are gone before another step could report them.
    EXPECT_EQ(zoneRec->notes, (std::vector<std::string>{"TriggerEnter A", "TriggerEnter C"}));
    EXPECT_EQ(PhysicsWorld::current().bodyCount(), 0);
}

// ---------------------------------------------------------------- layers and queries

struct RayCase {
    // One mask and trigger setting for the same ray, with the object and distance it should give.
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected; // nearest object hit, "" for none
    float distance;
};

// Lines up four boxes on one ray, so that the mask and trigger setting alone decide which is met
// first.
class LayerMasks : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Unit boxes along +z: Near on layer 9, Mid (a trigger) on 12, Far on 13, and
        // Hidden on "Ignore Raycast".
        box("Near", {0.0f, 0.0f, 2.0f}, false, 9);
        box("Mid", {0.0f, 0.0f, 4.0f}, false, 12)->getComponent<BoxCollider>()->setTrigger(true);
        box("Far", {0.0f, 0.0f, 6.0f}, false, 13);
        // The layer is looked up by name, the way game code would, so the scene does not depend on
        // its number.
        box("Hidden", {0.0f, 0.0f, 8.0f}, false, LayerMask::nameToLayer("Ignore Raycast"));
    }
};

TEST_P(LayerMasks, FilterRayCasts) {
    const RayCase& c = GetParam();
    auto hit = Physics::raycast(vec3::zero, vec3::forward, Mathf::Infinity, c.mask, c.triggers);
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), c.expected);
    // A unit box's near face lies half a unit before its centre: 2 - 0.5 = 1.5 for Near, then 3.5,
    // 5.5 and 7.5.
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

// A mask has one bit per layer, so 1 << 12 takes layer 12 alone. 11 << 12 is binary 1011 moved up
// by 12 and takes layers 12, 13 and 15, of which Mid is the nearest. The last row removes the
// three visible layers from the default mask; only Hidden is left on the ray, and the default mask
// does not take it.
INSTANTIATE_TEST_SUITE_P(
    Physics, LayerMasks,
    ::testing::Values(RayCase{"Default", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Near", 1.5f},
                      RayCase{"TriggerLayer", 1 << 12, QueryTriggerInteraction::UseGlobal, "Mid", 3.5f},
                      RayCase{"TriggersIgnored", (1 << 12) | (1 << 13), QueryTriggerInteraction::Ignore, "Far", 5.5f},
                      RayCase{"ShiftedMask", 11 << 12, QueryTriggerInteraction::Collide, "Mid", 3.5f},
                      RayCase{"EmptyLayer", 1 << 15, QueryTriggerInteraction::UseGlobal, "", 0.0f},
                      RayCase{"IgnoreRaycastByName", LayerMask::getMask({"Ignore Raycast"}),
                              QueryTriggerInteraction::UseGlobal, "Hidden", 7.5f},
                      RayCase{"NotInTheDefaultMask", Physics::DefaultRaycastLayers & ~(1 << 9) & ~(1 << 12) & ~(1 << 13),
                              QueryTriggerInteraction::UseGlobal, "", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Queries look only at the layers their mask takes, as the objects' layers are when they
// cast: an object that changes layer is found on its new one, and no longer on its old one.
TEST_F(PhysicsTest, AColliderThatChangesLayerIsFoundOnItsNewLayer) {
    GameObject* target = box("Target", {0.0f, 0.0f, 3.0f}, false, 9);
    box("Beyond", {0.0f, 0.0f, 6.0f}, false, 10);
    const int nine = 1 << 9;
    const int ten = 1 << 10;
    auto nameOf = [](const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject()->name() : std::string(); };
    EXPECT_EQ(nameOf(Physics::raycast(vec3::zero, vec3::forward, Mathf::Infinity, nine)), "Target");
    EXPECT_EQ(nameOf(Physics::raycast(vec3::zero, vec3::forward, Mathf::Infinity, ten)), "Beyond");
    // No step follows the change, so the cast has to use the new layer at once. Target now hides
    // Beyond, which stands behind it on the same layer.
    target->setLayer(10);
    EXPECT_EQ(nameOf(Physics::raycast(vec3::zero, vec3::forward, Mathf::Infinity, nine)), "");
    EXPECT_EQ(nameOf(Physics::raycast(vec3::zero, vec3::forward, Mathf::Infinity, ten)), "Target");
    EXPECT_EQ(nameOf(Physics::sphereCast(vec3::zero, 0.2f, vec3::forward, Mathf::Infinity, nine)), "");
    target->setLayer(9);
    EXPECT_EQ(nameOf(Physics::sphereCast(vec3::zero, 0.2f, vec3::forward, Mathf::Infinity, nine)), "Target");
    EXPECT_EQ(nameOf(Physics::raycast(vec3::zero, vec3::forward, Mathf::Infinity, ten)), "Beyond");
}

TEST_F(PhysicsTest, RayCastAllSphereCastAndOverlapsUseMasksAndTriggers) {
    box("Near", {0.0f, 0.0f, 2.0f}, false, 9);
    box("Mid", {0.0f, 0.0f, 4.0f}, false, 12)->getComponent<BoxCollider>()->setTrigger(true);
    box("Far", {0.0f, 0.0f, 6.0f}, false, 13);

    auto all = Physics::raycastAll(vec3::zero, vec3::forward);
    // Triggers count by default, and the results come back sorted from near to far.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "Near");
    EXPECT_EQ(all[1].gameObject()->name(), "Mid");
    EXPECT_EQ(all[2].gameObject()->name(), "Far");
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics::raycastAll(vec3::zero, vec3::forward).size(), 2u);
    // An explicit setting in the call wins over the global one, so Mid is back although triggers
    // are switched off globally.
    EXPECT_EQ(Physics::raycastAll(vec3::zero, vec3::forward, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide).size(), 3u);
    // The checks below expect triggers to be found by default, so the global setting has to be
    // restored first.
    Physics::setQueriesHitTriggers(true);
    EXPECT_EQ(Physics::raycastAll(vec3::zero, vec3::forward, 4.0f).size(), 2u); // Far is out of reach

    // A sphere of radius 0.75 cast from the side meets Far's edge; one cast against the
    // layers 13, 15 and 16 passes Near and Mid.
    auto sphere = Physics::sphereCast({0.0f, 0.0f, -3.0f}, 0.75f, vec3::forward, Mathf::Infinity,
                                      (1 << 13) | (1 << 15) | (1 << 16));
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->gameObject()->name(), "Far");
    // The distance is how far the sphere's centre travels: from z = -3 to the face at 5.5, less
    // the radius, which is 7.75.
    EXPECT_NEAR(sphere->distance, 3.0f + 5.5f - 0.75f, 1e-3f);
    // After 2 units the sphere's front is at z = -0.25, still short of Near's face at 1.5.
    EXPECT_FALSE(Physics::sphereCast({0.0f, 0.0f, -3.0f}, 0.75f, vec3::forward, 2.0f));

    auto inside = Physics::overlapSphere({0.0f, 0.0f, 3.0f}, 1.2f);
    // The centre z = 3 is 0.5 away from both Near's back face and Mid's front face. A radius of
    // 1.2 takes in the two, while Far is 2.5 away. The same gap explains why 0.4 finds nothing and
    // 0.6 does further down.
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0]->gameObject()->name(), "Near");
    EXPECT_EQ(inside[1]->gameObject()->name(), "Mid");
    EXPECT_EQ(Physics::overlapSphere({0.0f, 0.0f, 3.0f}, 1.2f, 1 << 9).size(), 1u);
    EXPECT_EQ(Physics::overlapSphere({0.0f, 0.0f, 3.0f}, 1.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(), 1u);
    EXPECT_FALSE(Physics::checkSphere({0.0f, 0.0f, 3.0f}, 0.4f));
    EXPECT_TRUE(Physics::checkSphere({0.0f, 0.0f, 3.0f}, 0.6f));

    // Starting inside a collider does not report it.
    auto fromInside = Physics::raycast({0.0f, 0.0f, 2.0f}, vec3::forward);
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->gameObject()->name(), "Mid");
    // The sphere spans z = 1.9 to 2.5 and so starts wholly inside Near, which has to be passed
    // over as it is for a ray.
    auto sphereFromInside = Physics::sphereCast({0.0f, 0.0f, 2.2f}, 0.3f, vec3::forward);
    ASSERT_TRUE(sphereFromInside);
    EXPECT_EQ(sphereFromInside->gameObject()->name(), "Mid");

    // Bad arguments find nothing.
    EXPECT_FALSE(Physics::raycast(vec3::zero, vec3::zero));
    EXPECT_FALSE(Physics::raycast(vec3::zero, vec3::forward, -1.0f));
    // NaN fails ordinary comparisons, so a plain check for a negative distance would not catch it;
    // it is tested apart.
    EXPECT_FALSE(Physics::raycast(vec3::zero, vec3::forward, std::nanf("")));
    EXPECT_FALSE(Physics::sphereCast(vec3::zero, 0.0f, vec3::forward));
}

// Queries look first at the bounds the world keeps of each collider: a collider moved since the
// last step is found where it is now and no longer where it was, however it moved.
struct MoveCase {
    // A way to make a collider and a way to move it off, both ending with it centred on the ray
    // used at that depth.
    const char* name;
    std::function<GameObject*()> make;        // a unit-sized collider about the origin
    std::function<void(GameObject&)> moveAway; // puts it about (0, 0, 10)
};

// Moves colliders by different routes, because each route has to refresh the bounds that queries
// look at first.
class QueriesAfterAMove : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(QueriesAfterAMove, FindTheColliderWhereItIsNow) {
    const MoveCase& c = GetParam();
    GameObject* mover = c.make();
    // The steps let the world take in the collider at its first place, so that there are old
    // bounds which could be wrong afterwards.
    engine.run(2);
    const Vector3 across = vec3::right;
    // Both helpers cast along x at a chosen depth z, over a length of 10 from x = -5, so the same
    // test can ask about the old place and the new one.
    auto hitFrom = [&](float z) { return Physics::raycast({-5.0f, 0.0f, z}, across, 10.0f); };
    auto sweptFrom = [&](float z) { return Physics::sphereCast({-5.0f, 0.0f, z}, 0.2f, across, 10.0f); };
    ASSERT_TRUE(hitFrom(0.0f));
    ASSERT_TRUE(sweptFrom(0.0f));
    c.moveAway(*mover);
    // No step has run since the move, so these casts must notice it themselves.
    EXPECT_FALSE(hitFrom(0.0f));
    EXPECT_FALSE(sweptFrom(0.0f));
    auto hit = hitFrom(10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), mover);
    auto swept = sweptFrom(10.0f);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->gameObject(), mover);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, QueriesAfterAMove,
    ::testing::Values(
        MoveCase{"StaticBox",
                 [] {
                     GameObject* g = GameObject::create("Mover");
                     g->addComponent<BoxCollider>();
                     return g;
                 },
                 [](GameObject& g) { g.transform()->setPosition({0.0f, 0.0f, 10.0f}); }},
        MoveCase{"KinematicBody",
                 [] {
                     GameObject* g = GameObject::create("Mover");
                     g->addComponent<SphereCollider>();
                     g->addComponent<Rigidbody>()->setKinematic(true);
                     return g;
                 },
                 [](GameObject& g) { g.transform()->setPosition({0.0f, 0.0f, 10.0f}); }},
        MoveCase{"UnderAMovedParent",
                 [] {
                     GameObject* parent = GameObject::create("Parent");
                     // Only the parent is moved later; the mover's own local position never
                     // changes, so the change has to be noticed through the hierarchy.
                     GameObject* g = GameObject::create("Mover", parent->transform());
                     g->addComponent<BoxCollider>();
                     return g;
                 },
                 [](GameObject& g) { g.transform()->parent()->setPosition({0.0f, 0.0f, 10.0f}); }},
        MoveCase{"ControllerThatMoves",
                 [] {
                     GameObject* g = GameObject::create("Mover");
                     auto* cc = g->addComponent<CharacterController>();
                     cc->setRadius(0.5f);
                     cc->setHeight(1.0f);
                     return g;
                 },
                 [](GameObject& g) { g.getComponent<CharacterController>()->move({0.0f, 0.0f, 10.0f}); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The world keeps what the last ray against a single collider found; any one change to the
// collider, to what else lies on the ray, or to the ray, is seen by the next cast.
struct RecastCase {
    // One change after a first cast, with the start and the expected result of the second.
    const char* name;
    std::function<void(GameObject& target)> change;
    Vector3 origin;  // of the second cast
    float distance;  // of its hit, below zero for none
};

// Repeats a cast after a change, to show that a remembered answer is dropped when it no longer
// holds.
class RayAfterAChange : public PhysicsTest, public ::testing::WithParamInterface<RecastCase> {};

TEST_P(RayAfterAChange, FindsWhatIsThereNow) {
    const RecastCase& c = GetParam();
    GameObject* target = box("Target", {0.0f, 0.0f, 5.0f}, false);
    auto first = Physics::raycast(vec3::zero, vec3::forward);
    ASSERT_TRUE(first);
    ASSERT_NEAR(first->distance, 4.5f, 1e-3f);
    // The repeated cast is the one that can be answered from memory, so the change below is made
    // against a kept result.
    ASSERT_TRUE(Physics::raycast(vec3::zero, vec3::forward)); // the same cast again
    c.change(*target);
    auto again = Physics::raycast(c.origin, vec3::forward);
    if (c.distance < 0.0f) {
        EXPECT_FALSE(again);
        return;
    }
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->distance, c.distance, 1e-3f);
    EXPECT_NEAR(again->point.x, c.origin.x, 1e-3f); // straight ahead of where it started
}

// The target's face starts at 5 - 0.5 = 4.5. Moving it by 1 gives 5.5, a half size of 1 gives 4,
// and a turn of 45 degrees brings its edge forward to 5 - 0.70711. In the last row nothing changes
// but the ray, which starts at z = 1 and so measures 3.5; its x of 0.3 is still within the box's
// half width.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayAfterAChange,
    ::testing::Values(
        RecastCase{"Unchanged", [](GameObject&) {}, vec3::zero, 4.5f},
        RecastCase{"TargetMoves", [](GameObject& t) { t.transform()->setPosition({0.0f, 0.0f, 6.0f}); }, vec3::zero, 5.5f},
        RecastCase{"TargetTurns", [](GameObject& t) { t.transform()->setEulerAngles({0.0f, 45.0f, 0.0f}); }, vec3::zero,
                   5.0f - 0.70711f},
        RecastCase{"TargetGrows", [](GameObject& t) { t.getComponent<BoxCollider>()->setSize({2.0f, 2.0f, 2.0f}); },
                   vec3::zero, 4.0f},
        RecastCase{"TargetLeavesTheMask",
                   [](GameObject& t) { t.setLayer(LayerMask::nameToLayer("Ignore Raycast")); }, vec3::zero, -1.0f},
        RecastCase{"TargetGoes", [](GameObject& t) { t.getComponent<BoxCollider>()->setEnabled(false); }, vec3::zero, -1.0f},
        RecastCase{"SomethingNearerComes",
                   [](GameObject&) { GameObject::create("Nearer")->transform()->setPosition({0.0f, 0.0f, 3.0f});
                                     // The new object is fetched again by name to get its
                                     // collider, which works because the name is unique in the
                                     // scene. Its face lies at 3 - 0.5 = 2.5, in front of the
                                     // target.
                                     GameObject::find("Nearer")->addComponent<BoxCollider>(); },
                   vec3::zero, 2.5f},
        RecastCase{"RayStartsNearerAndAside", [](GameObject&) {}, {0.3f, 0.0f, 1.0f}, 3.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A ray or a sphere through the bounds of a turned box but past its edge meets nothing; one
// through two colliders' bounds finds the nearer.
TEST_F(PhysicsTest, QueriesThroughBoundsOnlyHitShapes) {
    GameObject* turned = box("Turned", vec3::zero, false);
    turned->transform()->setEulerAngles({0.0f, 45.0f, 0.0f}); // |x| + |z| <= 0.707 across
    const Vector3 along = normalized(Vector3(1.0f, 0.0f, 1.0f));
    // Gives a start 5 units before the point where the line x - z = c passes nearest the origin.
    // The line lies c / √2 from the centre, and the box reaches 0.5 that way. For c = 1.2 that is
    // 0.85, a miss even for a sphere of 0.1, though (0.6, 0, -0.6) is inside the bounds of ±0.707.
    // For c = 0.5 it is 0.35, a hit.
    auto from = [&](float c) { return Vector3(c / 2.0f, 0.0f, -c / 2.0f) - along * 5.0f; }; // on x - z = c
    EXPECT_FALSE(Physics::raycast(from(1.2f), along, 10.0f));
    EXPECT_FALSE(Physics::sphereCast(from(1.2f), 0.1f, along, 10.0f));
    auto edge = Physics::raycast(from(0.5f), along, 10.0f);
    ASSERT_TRUE(edge);
    // The ray runs square to a face of the turned box, so the distance is 5 - 0.5, and the sphere
    // stops 0.1 sooner.
    EXPECT_NEAR(edge->distance, 4.5f, 1e-3f);
    auto swept = Physics::sphereCast(from(0.5f), 0.1f, along, 10.0f);
    ASSERT_TRUE(swept);
    EXPECT_NEAR(swept->distance, 4.4f, 1e-3f);

    // This box covers x - z from -0.5 to 1.5, so both lines run through it: the 0.5 line meets
    // Turned first, the 1.2 line passes Turned and lands here.
    box("Behind", {3.25f, 0.0f, 2.75f}, false);
    auto nearer = Physics::raycast(from(0.5f), along, 10.0f);
    ASSERT_TRUE(nearer);
    EXPECT_EQ(nearer->gameObject()->name(), "Turned");
    auto past = Physics::raycast(from(1.2f), along, 10.0f);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->gameObject()->name(), "Behind");
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("Enemy"), 10);
    // Names are matched with their case, and an unknown name gives -1, not layer 0, which is a
    // real layer.
    EXPECT_EQ(LayerMask::nameToLayer("enemy"), -1);
    EXPECT_EQ(LayerMask::nameToLayer(""), -1);
    EXPECT_EQ(LayerMask::layerToName(11), "Environment");
    EXPECT_EQ(LayerMask::layerToName(9), "");
    // A number beyond the last layer is answered like a layer without a name.
    EXPECT_EQ(LayerMask::layerToName(40), "");
    // A name that is not known adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ(LayerMask::getMask({"Player", "Enemy", "Nobody"}), (1 << 8) | (1 << 10));
    // The shift is made on an unsigned 1 because layer 31 is the sign bit of an int. The mask
    // comes out negative, so masks have to be tested with & and not with > 0.
    EXPECT_EQ(LayerMask::maskOf(31), static_cast<int>(1u << 31));
    // This makes it harmless to pass on the -1 that nameToLayer returns for an unknown name: the
    // mask takes no layer.
    EXPECT_EQ(LayerMask::maskOf(-1), 0);
}

// The rule to set up before, or in the last case during, the contact of prop and floor.
enum class Ignore { Nothing, Layers, LayersReversed, OtherLayers, Pair, LayerChangedWhileResting };

// One rule, and whether the prop should then fall through the floor.
struct IgnoreCase {
    const char* name;
    Ignore how;
    bool fallsThrough;
};

// Checks rules by layer and by collider pair against the same falling box.
class IgnoredCollisions : public PhysicsTest, public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(IgnoredCollisions, StopContactsButNotQueries) {
    GameObject* f = floor(17);
    auto* floorRec = f->addComponent<PhysicsRecorder>();
    GameObject* b = box("Prop", {0.0f, 1.0f, 0.0f}, true, 9);
    switch (GetParam().how) {
    case Ignore::Nothing: break;
    case Ignore::Layers: Physics::ignoreLayerCollision(9, 17); break;
    case Ignore::LayersReversed: Physics::ignoreLayerCollision(17, 9); break;
    // Neither object pair has layers 16 and 17 here, as the prop is on 9, so this rule must leave
    // the contact alone.
    case Ignore::OtherLayers: Physics::ignoreLayerCollision(16, 17); break;
    case Ignore::Pair: Physics::ignoreCollision(*b->getComponent<Collider>(), *f->getComponent<Collider>()); break;
    case Ignore::LayerChangedWhileResting:
        // The rule is in force from the start but does not apply while the prop is on layer 9, so
        // the prop can come to rest first.
        Physics::ignoreLayerCollision(16, 17);
        seconds(3.0f); // long enough for the resting box to fall asleep
        EXPECT_TRUE(b->getComponent<Rigidbody>()->isSleeping());
        // The change of layer has to wake the sleeping box as well as apply the rule; otherwise it
        // would stay in the air where it lies.
        b->setLayer(16);
        break;
    }
    // In the last case the prop has already landed and been reported; those notes must not count
    // against the zero below.
    floorRec->clear();
    seconds(1.5f);
    const float y = b->transform()->position().y;
    if (GetParam().fallsThrough) {
        EXPECT_LT(y, -2.0f);
        EXPECT_EQ(floorRec->count("Enter") + floorRec->count("Stay"), 0);
    } else {
        EXPECT_NEAR(y, 0.5f, 0.02f);
        EXPECT_GT(floorRec->count("Stay"), 0);
    }
    // Queries still see the floor.
    auto hit = Physics::raycast({5.0f, 5.0f, 5.0f}, vec3::down);
    // The ray goes down at x = z = 5, inside the floor's half size of 10 but away from the prop,
    // so the floor is what it should meet.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), f);
}

INSTANTIATE_TEST_SUITE_P(Physics, IgnoredCollisions,
                         ::testing::Values(IgnoreCase{"Nothing", Ignore::Nothing, false},
                                           IgnoreCase{"Layers", Ignore::Layers, true},
                                           IgnoreCase{"LayersReversed", Ignore::LayersReversed, true},
                                           IgnoreCase{"OtherLayers", Ignore::OtherLayers, false},
                                           IgnoreCase{"Pair", Ignore::Pair, true},
                                           IgnoreCase{"LayerChangedWhileResting", Ignore::LayerChangedWhileResting, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, IgnoreSettingsReadBackAndBadLayersAreRefused) {
    LogCapture log;
    GameObject* a = box("A", {0.0f, 0.0f, 0.0f}, false);
    GameObject* b = box("B", {5.0f, 0.0f, 0.0f}, false);
    Collider& ca = *a->getComponent<Collider>();
    Collider& cb = *b->getComponent<Collider>();
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(9, 12));
    Physics::ignoreLayerCollision(9, 12);
    // Asked with the layers swapped: the rule belongs to the pair, not to an order, and is also
    // lifted with the order swapped.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(12, 9));
    Physics::ignoreLayerCollision(12, 9, false);
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(9, 12));
    // 31 is the highest layer, so 32 is refused with a log message and no exception.
    Physics::ignoreLayerCollision(3, 32);
    EXPECT_TRUE(log.containsPart("layer numbers must be between 0 and 31"));
    EXPECT_FALSE(Physics::getIgnoreCollision(ca, cb));
    Physics::ignoreCollision(ca, cb);
    // Ignoring two colliders is symmetric in the same way as ignoring two layers.
    EXPECT_TRUE(Physics::getIgnoreCollision(cb, ca));
    Physics::ignoreCollision(cb, ca, false);
    EXPECT_FALSE(Physics::getIgnoreCollision(ca, cb));
    EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
}

TEST_F(PhysicsTest, SettingsBelongToEachEngine) {
    Physics::ignoreLayerCollision(9, 12);
    Physics::setGravity({0.0f, -1.0f, 0.0f});
    {
        // While it lives, the static Physics calls go to this second engine, which starts with
        // default settings. The block ends its life before the last check, when the calls reach
        // the fixture's engine again.
        Engine other;
        EXPECT_FALSE(Physics::getIgnoreLayerCollision(9, 12));
        EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
    }
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 12));
}

} // namespace

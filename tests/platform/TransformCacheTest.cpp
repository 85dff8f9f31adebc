// World poses (and their Euler angles) are kept once worked out; every way of moving a
// transform or one above it must make them be worked out again, to exactly what reading up
// the chain gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;

namespace {

// The world pose read up the chain from the local poses, as nothing kept.
Vector3 pointUp(const Transform* t, Vector3 p) {
    for (; t; t = t->parent()) p = t->localRotation() * (t->localScale() * p) + t->localPosition();
    return p;
}
Vector3 positionUp(const Transform* t) { return t->parent() ? pointUp(t->parent(), t->localPosition()) : t->localPosition(); }
Quaternion rotationUp(const Transform* t) {
    return t->parent() ? glm::normalize(rotationUp(t->parent()) * t->localRotation()) : t->localRotation();
}
Vector3 scaleUp(const Transform* t) { return t->parent() ? scaleUp(t->parent()) * t->localScale() : t->localScale(); }

TEST(TransformCache, EveryMoveAboveOrHereShowsInTheWorldPose) {
    Log::setEcho(false);
    Engine engine;
    Transform* root = GameObject::create("Root")->transform();
    Transform* mid = GameObject::create("Mid", root)->transform();
    Transform* leaf = GameObject::create("Leaf", mid)->transform();
    Transform* other = GameObject::create("Other")->transform();
    mid->setLocalPosition({1.0f, 2.0f, 3.0f});
    leaf->setLocalPosition({0.5f, 0.0f, -1.0f});
    other->setLocalPosition({-4.0f, 0.0f, 2.0f});

    struct Move {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Move> moves = {
        {"root's local position", [&] { root->setLocalPosition({3.0f, 0.0f, 1.0f}); }},
        {"root's local rotation", [&] { root->setLocalRotation(euler({0.0f, 37.0f, 0.0f})); }},
        {"root's local scale", [&] { root->setLocalScale({2.0f, 2.0f, 0.5f}); }},
        {"mid's world position", [&] { mid->setPosition({-1.0f, 0.25f, 7.0f}); }},
        {"mid's world rotation", [&] { mid->setRotation(euler({10.0f, -80.0f, 5.0f})); }},
        {"mid's euler angles", [&] { mid->setLocalEulerAngles({0.0f, 15.0f, 30.0f}); }},
        {"root translated", [&] { root->translate({0.0f, 1.0f, 0.0f}); }},
        {"root rotated in itself", [&] { root->rotate(Vector3{0.0f, 12.0f, 0.0f}); }},
        {"mid rotated about an axis", [&] { mid->rotate(vec3::up, 33.0f, Space::World); }},
        {"mid turned about a point", [&] { mid->rotateAround({1.0f, 0.0f, 1.0f}, vec3::up, 45.0f); }},
        {"leaf looks at the other", [&] { leaf->lookAt(*other); }},
        {"mid moves under the other", [&] { mid->setParent(other, true); }},
        {"the other moves", [&] { other->setLocalPosition({0.0f, 5.0f, 0.0f}); }},
        {"the other scales", [&] { other->setLocalScale({3.0f, 1.0f, 1.0f}); }},
        {"mid back to the root, local pose kept", [&] { mid->setParent(root, false); }},
        {"root's children let go", [&] { root->detachChildren(); }},
    };
    const std::vector<Transform*> all = {root, mid, leaf, other};
    for (const Move& m : moves) {
        // Read everything first, so that the world poses are kept when the move comes.
        for (Transform* t : all) (void)t->position(), (void)t->rotation(), (void)t->lossyScale(), (void)t->eulerAngles();
        m.act();
        for (Transform* t : all) {
            SCOPED_TRACE(std::string(m.what) + ", " + t->gameObject()->name());
            EXPECT_EQ(t->position(), positionUp(t));
            EXPECT_EQ(t->rotation(), rotationUp(t));
            EXPECT_EQ(t->lossyScale(), scaleUp(t));
            EXPECT_EQ(t->eulerAngles(), eulerAngles(rotationUp(t)));
            EXPECT_EQ(t->transformPoint({1.0f, 1.0f, 1.0f}), pointUp(t, {1.0f, 1.0f, 1.0f}));
        }
    }
}

// Setting the pose a transform already has, to the bit, keeps what is kept of it and of the
// transforms below; any other bits, a zero's sign included, count as a move.
TEST(TransformCache, SettingThePoseItHasIsNoMove) {
    Log::setEcho(false);
    Engine engine;
    Transform* root = GameObject::create("Root")->transform();
    Transform* leaf = GameObject::create("Leaf", root)->transform();
    root->setLocalPosition({1.0f, 0.0f, 2.0f});
    root->setLocalRotation(euler(0.0f, 30.0f, 0.0f));
    leaf->setLocalPosition({0.0f, 1.0f, 0.0f});
    const Vector3 where = leaf->position(); // worked out, so that any move counts
    const std::uint64_t moves = Transform::poseChanges();
    root->setLocalPosition({1.0f, 0.0f, 2.0f});
    root->setLocalRotation(root->localRotation());
    root->setLocalScale(vec3::one);
    root->setPosition(root->position()); // a root's world position is its own
    leaf->setLocalPosition(leaf->localPosition());
    EXPECT_EQ(Transform::poseChanges(), moves);
    EXPECT_EQ(leaf->position(), where);

    root->setLocalPosition({1.0f, -0.0f, 2.0f});
    EXPECT_NE(Transform::poseChanges(), moves);
    EXPECT_EQ(leaf->position(), positionUp(leaf));
    root->setLocalPosition({1.5f, 0.0f, 2.0f});
    EXPECT_EQ(leaf->position(), positionUp(leaf));
    EXPECT_NE(leaf->position(), where);
}

} // namespace

/*
 * Throws a prop by handing it to physics and takes it back by making it kinematic again. Start
 * records the position that ResetWeapon restores.
 */
#include "devtools/ItemTest.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;

void ItemTest::Start() {
    originPosition = transform()->position();
    rigidBody = getComponent<Rigidbody>();
}

void ItemTest::Update() {
    if (!throwAt) return;
    distanceFromObject = distance(transform()->position(), throwAt->transform()->position());
}

void ItemTest::Attack() {
    if (!rigidBody) {
        Log::warning("ItemTest: no rigid body to throw on " + gameObject()->name());
        return;
    }
    rigidBody->setUseGravity(true);
    // Must come before the force, because a kinematic body does not respond to forces.
    rigidBody->setKinematic(false);
    rigidBody->addForce(transform()->forward() * forceToThrow, ForceMode::Force);
}

void ItemTest::ResetWeapon() {
    if (rigidBody) rigidBody->setKinematic(true);
    transform()->setPosition(originPosition);
    // Done after the move, so the direction is taken from the start position; it also aims the
    // next Attack, which pushes along forward.
    if (throwAt) transform()->lookAt(*throwAt->transform());
}

const MethodTable& ItemTest::methods() const {
    static const auto table = MethodTable::of<ItemTest>({
        {"Attack", &ItemTest::Attack},
        {"ResetWeapon", &ItemTest::ResetWeapon},
    });
    return table;
}

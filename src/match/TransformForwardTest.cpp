/*
 * Steps the object along transform()->forward() each frame; at speed 2, a 0.5 s frame moves it 1
 * unit.
 */
#include "match/TransformForwardTest.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

void TransformForwardTest::Update() {
    transform()->setLocalPosition(transform()->localPosition() + transform()->forward() * (platform::Time::deltaTime() * speed));
}

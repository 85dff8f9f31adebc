#include "devtools/TestMovement.hpp"

#include "platform/core/Transform.hpp"

using namespace platform;

void TestMovement::Update() {
    if (!objB) return;
    distance = platform::distance(transform()->position(), objB->transform()->position());
}

void TestMovement::MaintainDistance() {
    if (!objB) return;
    // Uses the distance of the last frame, so two steps in one frame both step by the old gap.
    if (distanceToMaintain < distance || distanceToMaintain > distance) {
        const Vector3 towards = normalize(objB->transform()->position() - transform()->position());
        vect = towards * (distance - distanceToMaintain);
        transform()->setPosition(transform()->position() + vect);
    }
}

const MethodTable& TestMovement::methods() const {
    static const auto table = MethodTable::of<TestMovement>({{"MaintainDistance", &TestMovement::MaintainDistance}});
    return table;
}

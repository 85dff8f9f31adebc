#include "match/RotateThis.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

void RotateThis::Update() {
    // As Transform::rotate about its own axes does it, with the turn's rotation remembered.
    platform::Transform* t = transform();
    t->setLocalRotation(glm::normalize(t->localRotation() * turn_.euler(rotateTo * (speed * platform::Time::deltaTime()))));
}

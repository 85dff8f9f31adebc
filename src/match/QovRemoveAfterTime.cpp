/*
 * Counts the remaining time down and destroys the object on the first update that brings it to
 * zero or below.
 */
#include "match/QovRemoveAfterTime.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

void QovRemoveAfterTime::Update() {
    removeAfter -= platform::Time::deltaTime();
    if (removeAfter <= 0.0f) platform::destroy(gameObject());
}

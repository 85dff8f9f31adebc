/*
 * Start zeroes an assigned slider and copies back what it then reports; a registered reset returns
 * the shared static to 0.
 */
#include "match/UniformColorChange.hpp"

#include "platform/core/Statics.hpp"

float UniformColorChange::speedVal = 0.0f;

void UniformColorChange::resetStatics() { speedVal = 0.0f; }

namespace {
const bool registered = platform::Statics::add(&UniformColorChange::resetStatics);
}

void UniformColorChange::Start() {
    if (!speedSet) return;
    speedSet->setValue(0.0f);
    speedVal = speedSet->value();
}

#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A clip of an animator controller: its length in seconds, its events in time order, and
// the root motion it carries (a velocity in the object's own axes, units per second).
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    std::vector<AnimationEvent> events;
    Vector3 rootMotion{0.0f};
};

} // namespace platform

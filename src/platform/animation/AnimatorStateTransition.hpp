#pragma once
#include <vector>

#include "platform/animation/AnimatorCondition.hpp"

namespace platform {

// A transition to a state of the same layer, taken when all its conditions hold and, with
// an exit time, once the source state has reached it (normalised time). It blends for
// duration seconds; the destination starts at offset (normalised).
struct AnimatorStateTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = true; // any-state transitions only
};

} // namespace platform

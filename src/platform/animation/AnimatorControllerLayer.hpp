#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimatorState.hpp"

namespace platform {

// A layer: its own state machine, with the transitions from any state, a default state and
// a weight (events of a layer at weight 0 do not fire; the first layer always counts fully).
struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

} // namespace platform

#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimatorStateTransition.hpp"

namespace platform {

// One motion of a state: a clip (by index into the controller's clips) and, inside a blend,
// the threshold of the blend parameter at which it plays alone.
struct AnimatorMotion {
    int clip = -1;
    float threshold = 0.0f;
};

// A state of a layer. It plays one clip, a 1-D blend of clips over a float parameter, or
// nothing (an empty state lasts one second). Its normalised time grows by
// speed × speed parameter / length per second and keeps growing past 1.
struct AnimatorState {
    std::string name;
    std::string fullPath; // "Layer.State"
    std::vector<AnimatorMotion> motions; // thresholds ascending in a blend
    int blendParameter = -1;             // -1: no blend
    float speed = 1.0f;
    int speedParameter = -1;             // -1: none
    bool loop = false;
    std::vector<std::string> behaviours; // registered state behaviour names
    std::vector<AnimatorStateTransition> transitions;
};

} // namespace platform

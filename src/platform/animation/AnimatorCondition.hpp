#pragma once

namespace platform {

// If / IfNot test a bool (If also a trigger); Greater / Less a float or an int;
// Equals / NotEquals an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

// One condition of a transition, on a parameter of the controller (by index).
struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int intThreshold = 0; // the threshold of an int condition
};

} // namespace platform

#pragma once
#include <string>

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* toString(AnimatorParameterType type);

// A parameter of an animator controller with its default value. A trigger keeps its value
// in the bool: set until a transition consumes it.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

} // namespace platform

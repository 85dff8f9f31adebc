#pragma once
#include <string>

#include "platform/core/Value.hpp"

namespace platform {

// A call by name bound to a moment of a clip: delivered to the animator's object as a
// message, with its argument (or none), whenever the clip's playback passes normalizedTime.
struct AnimationEvent {
    std::string functionName;
    Value argument;
    float normalizedTime = 0.0f;
};

} // namespace platform

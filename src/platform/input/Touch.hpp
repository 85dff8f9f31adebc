#pragma once
#include "platform/core/Math.hpp"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions are screen pixels with the origin at
// the bottom-left corner and y up; deltaPosition is the move since the last frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    Vector2 deltaPosition{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace platform

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// The box that gates taps on a widget object (a flat screen box, not the 3-D physics
// collider): a tap reaches an object only through an enabled TapCollider on it. Its box is
// centred on the object's position plus `center`, `size` pixels wide and high, times the
// object's world scale; a zero size takes the size of the widget on the same object.
// Switching it off (setEnabled(false)) makes the object ignore taps.
class TapCollider : public Behaviour {
public:
    Vector2 size{0.0f, 0.0f};
    Vector2 center{0.0f, 0.0f};

    // The box on the screen (lower-left corner and size), as it stands now.
    struct Box {
        Vector2 min;
        Vector2 max;
        bool contains(const Vector2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
        Vector2 centre() const { return (min + max) * 0.5f; }
        bool empty() const { return max.x <= min.x || max.y <= min.y; }
    };
    Box screenBox() const;
};

} // namespace platform

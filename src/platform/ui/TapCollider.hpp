#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Rect.hpp"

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

    // The box on the screen as it stands now (x, y its lower-left corner; edges count as in).
    Rect screenBox() const;

protected:
    void onAttach() override;
};

} // namespace platform

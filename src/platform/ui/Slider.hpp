#pragma once
#include "platform/ui/ProgressBar.hpp"

namespace platform {

// A progress bar the player drags: a press or drag on its object (which needs a
// TapCollider) sets the value from where the finger is along the collider's box, left to
// right (or bottom to top when vertical).
class Slider : public ProgressBar {
public:
    bool vertical = false;

    void OnPress(bool pressed);
    void OnDrag();

    const MethodTable& methods() const override;

private:
    void followFinger();
};

} // namespace platform

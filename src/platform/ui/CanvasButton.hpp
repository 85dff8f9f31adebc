#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/Listeners.hpp"

namespace platform {

// The canvas set's button. Taps reach it like any widget, through a TapCollider on its
// object ("OnClick" by name, see UIInput); while it is interactable and enabled, a click
// calls its onClick listeners.
class CanvasButton : public Behaviour {
public:
    bool interactable = true;
    Listeners<> onClick;

    // A click from code, as a tap would give.
    void click();
    void OnClick() { click(); }

    const MethodTable& methods() const override;
};

} // namespace platform

/*
 * Passes a click, made from code or by the name "OnClick", to the listeners if the button is
 * interactable, active and enabled.
 */
#include "platform/ui/CanvasButton.hpp"

#include "platform/core/GameObject.hpp"

namespace platform {

void CanvasButton::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.invoke();
}

const MethodTable& CanvasButton::methods() const {
    static const auto table = MethodTable::of<CanvasButton>({{"OnClick", &CanvasButton::OnClick}});
    return table;
}

} // namespace platform

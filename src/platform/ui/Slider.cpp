/*
 * Turns a press or drag into a value for the inherited setValue, which clamps it, updates the fill
 * and calls the handlers on a change.
 */
#include "platform/ui/Slider.hpp"

#include "platform/ui/TapCollider.hpp"
#include "platform/ui/UIInput.hpp"

namespace platform {

void Slider::OnPress(bool pressed) {
    if (pressed) followFinger();
}

void Slider::OnDrag() { followFinger(); }

void Slider::followFinger() {
    auto* collider = getComponent<TapCollider>();
    if (!collider) return;
    const Rect box = collider->screenBox();
    // An empty box has no length to divide by, so the value stays as it is.
    if (box.width <= 0.0f || box.height <= 0.0f) return;
    const Vector2 p = UIInput::lastTouchPosition();
    const float v = vertical ? (p.y - box.y) / box.height : (p.x - box.x) / box.width;
    setValue(v);
}

const MethodTable& Slider::methods() const {
    static const auto table = MethodTable::of<Slider>({
        {"OnPress", &Slider::OnPress},
        {"OnDrag", &Slider::OnDrag},
    });
    return table;
}

} // namespace platform

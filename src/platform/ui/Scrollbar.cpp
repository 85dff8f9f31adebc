/*
 * Turns the finger's place along the collider's box into a value and reports changes to the
 * listeners. Press and drag share one path, so a press alone already moves the bar.
 */
#include "platform/ui/Scrollbar.hpp"

#include <cmath>

#include "platform/ui/TapCollider.hpp"
#include "platform/ui/UIInput.hpp"

namespace platform {

void Scrollbar::setValueSilently(float v) { value_ = std::isfinite(v) ? Mathf::clamp01(v) : 0.0f; }

void Scrollbar::setValue(float v) {
    const float before = value_;
    setValueSilently(v);
    // Compared after clamping, so dragging on beyond an end does not call the listeners again.
    if (value_ != before) onValueChanged.invoke(value_);
}

void Scrollbar::OnPress(bool pressed) {
    if (pressed) followFinger();
}
void Scrollbar::OnDrag() { followFinger(); }

void Scrollbar::followFinger() {
    auto* collider = getComponent<TapCollider>();
    if (!collider || !isActiveAndEnabled()) return;
    const Rect box = collider->screenBox();
    if (box.width <= 0.0f || box.height <= 0.0f) return;
    const Vector2 p = UIInput::lastTouchPosition();
    // A box from x 100, 200 wide, gives 0.25 for a finger at 150.
    setValue(vertical ? (p.y - box.y) / box.height : (p.x - box.x) / box.width);
}

const MethodTable& Scrollbar::methods() const {
    static const auto table = MethodTable::of<Scrollbar>({
        {"OnPress", &Scrollbar::OnPress},
        {"OnDrag", &Scrollbar::OnDrag},
    });
    return table;
}

} // namespace platform

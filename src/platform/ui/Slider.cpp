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
    const TapCollider::Box box = collider->screenBox();
    if (box.empty()) return;
    const Vector2 p = UIInput::lastTouchPosition();
    const float v = vertical ? (p.y - box.min.y) / (box.max.y - box.min.y) : (p.x - box.min.x) / (box.max.x - box.min.x);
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

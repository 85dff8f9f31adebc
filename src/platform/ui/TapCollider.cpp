#include "platform/ui/TapCollider.hpp"

#include <cmath>

#include "platform/core/Engine.hpp"

#include "platform/core/Transform.hpp"
#include "platform/ui/UIInput.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

// Where there is something to tap, the router is there to take the phone's fingers; it
// keeps the colliders, so that a tap weighs only the objects it could hit.
void TapCollider::onAttach() { Engine::current().system<UIInput>().join(*this); }

Rect TapCollider::screenBox() const {
    Vector2 s = size;
    if (s.x <= 0.0f && s.y <= 0.0f) {
        if (auto* w = getComponent<Widget>()) s = w->size();
    }
    const Vector3 scale = transform()->lossyScale();
    const Vector3 pos = transform()->position();
    const Vector2 full{std::fabs(s.x * scale.x), std::fabs(s.y * scale.y)};
    const Vector2 c{pos.x + center.x * scale.x, pos.y + center.y * scale.y};
    return Rect(c.x - full.x * 0.5f, c.y - full.y * 0.5f, full.x, full.y);
}

} // namespace platform

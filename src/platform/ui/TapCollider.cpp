#include "platform/ui/TapCollider.hpp"

#include <cmath>

#include "platform/core/Transform.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

TapCollider::Box TapCollider::screenBox() const {
    Vector2 s = size;
    if (s.x <= 0.0f && s.y <= 0.0f) {
        if (auto* w = getComponent<Widget>()) s = w->size();
    }
    const Vector3 scale = transform()->lossyScale();
    const Vector3 pos = transform()->position();
    const Vector2 half{std::fabs(s.x * scale.x) * 0.5f, std::fabs(s.y * scale.y) * 0.5f};
    const Vector2 c{pos.x + center.x * scale.x, pos.y + center.y * scale.y};
    return Box{c - half, c + half};
}

} // namespace platform

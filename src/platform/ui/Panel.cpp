/*
 * Works out where a panel clips and what its backdrop covers, afresh on each call with nothing
 * cached. Fading and clipping are gathered by climbing the parent chain, so a change to a parent
 * shows in the next call.
 */
#include "platform/ui/Panel.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

Rect Panel::clipRect() const {
    const Vector3 scale = transform()->lossyScale();
    const Vector3 pos = transform()->position();
    // A mirrored object has a negative scale: the size drops the sign, while the centre keeps it
    // so that its offset mirrors too.
    const Vector2 size{std::fabs(clipSize_.x * scale.x), std::fabs(clipSize_.y * scale.y)};
    const Vector2 c{pos.x + clipCentre_.x * scale.x, pos.y + clipCentre_.y * scale.y};
    return Rect(c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y);
}

Color Panel::backdrop() const {
    if (!backdrop_) return {0.0f, 0.0f, 0.0f, 0.0f};
    Color c = *backdrop_;
    for (const Transform* t = transform(); t; t = t->parent()) {
        if (auto* p = t->gameObject()->getComponent<Panel>()) c.a *= p->alpha();
    }
    return c;
}

bool Panel::covers() const {
    if (!backdrop_ || !enabled() || !gameObject()->activeInHierarchy() || isMarkedForDestroy()) return false;
    // A clear cover's own colour has alpha 0, so backdrop() would report it as invisible; the
    // panels' alphas are multiplied without it instead.
    if (!clearCover_) return backdrop().a > 0.0f;
    // A clear cover covers while its panel shows at all.
    float alpha = 1.0f;
    for (const Transform* t = transform(); t; t = t->parent()) {
        if (auto* p = t->gameObject()->getComponent<Panel>()) alpha *= p->alpha();
    }
    return alpha > 0.0f;
}

std::optional<Rect> Panel::visibleArea(const GameObject& object) {
    std::optional<Rect> area;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const Panel* p = t->gameObject()->getComponent<Panel>();
        if (!p || !p->clips_ || !p->enabled()) continue;
        const Rect r = p->clipRect();
        area = area ? area->intersection(r) : r;
    }
    return area;
}

} // namespace platform

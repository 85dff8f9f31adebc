/*
 * Turns a normalised position into the content's place and keeps the scroll bars in step. Drags,
 * bars and callers all end in setPosition, which clamps, places the content, updates the bars and
 * only then calls the listeners, so they see the finished state.
 */
#include "platform/ui/ScrollRect.hpp"

#include <cmath>

#include "platform/core/Transform.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/UIInput.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

Vector2 ScrollRect::overflow() const {
    auto* view = getComponent<Widget>();
    Widget* inside = content ? content->gameObject()->getComponent<Widget>() : nullptr;
    if (!view || !inside) return {0.0f, 0.0f};
    const Vector3 scale = content->localScale();
    const Vector2 c{inside->width() * std::fabs(scale.x), inside->height() * std::fabs(scale.y)};
    return {std::max(0.0f, c.x - view->width()), std::max(0.0f, c.y - view->height())};
}

// Both centres coincide at position 0.5. Content 300 wide in a viewport of 100 overflows by 200,
// so position 0 puts it at x 100 and position 1 at x -100.
void ScrollRect::place() {
    if (!content) return;
    const Vector2 over = overflow();
    Vector3 p = content->localPosition();
    // 0 puts the content's left (bottom) edge on the viewport's, 1 its right (top) edge.
    p.x = over.x / 2.0f - position_.x * over.x;
    p.y = over.y / 2.0f - position_.y * over.y;
    content->setLocalPosition(p);
}

void ScrollRect::setPosition(const Vector2& p, bool notify) {
    Vector2 clamped{std::isfinite(p.x) ? Mathf::clamp01(p.x) : 0.0f, std::isfinite(p.y) ? Mathf::clamp01(p.y) : 0.0f};
    // A locked axis keeps its old position, whether the request comes from a drag, a bar or a
    // caller.
    if (!horizontal) clamped.x = position_.x;
    if (!vertical) clamped.y = position_.y;
    const bool changed = clamped != position_;
    position_ = clamped;
    place();
    // Setting a bar's value calls its listener, which would come back here; syncing_ makes that
    // listener do nothing.
    if (!syncing_) {
        syncing_ = true;
        const Vector2 over = overflow();
        auto* view = getComponent<Widget>();
        if (Scrollbar* h = horizontalBar_.get()) {
            h->setValue(position_.x);
            // The handle's size is the visible share: 100 of 300 gives a third.
            if (view && over.x > 0.0f) h->setSize(view->width() / (view->width() + over.x));
        }
        if (Scrollbar* v = verticalBar_.get()) {
            v->setValue(position_.y);
            if (view && over.y > 0.0f) v->setSize(view->height() / (view->height() + over.y));
        }
        syncing_ = false;
    }
    if (changed && notify) onValueChanged.invoke(position_);
}

void ScrollRect::setNormalizedPosition(const Vector2& p) { setPosition(p, true); }

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    horizontalBar_ = bar;
    if (!bar) return;
    bar->onValueChanged.add([this](float v) { if (!syncing_) setNormalizedPosition({v, position_.y}); }, this);
    // Brings the new bar to the present position without telling the view's own listeners.
    setPosition(position_, false);
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    verticalBar_ = bar;
    if (!bar) return;
    bar->onValueChanged.add([this](float v) { if (!syncing_) setNormalizedPosition({position_.x, v}); }, this);
    setPosition(position_, false);
}

void ScrollRect::scrollBy(const Vector2& pixels) {
    const Vector2 over = overflow();
    // The content follows the finger: moving it right shows more of its left side.
    Vector2 p = position_;
    // With an overflow of 200, a drag of 50 to the right takes position 0.5 to 0.25. An axis
    // without overflow is skipped, which also avoids dividing by zero.
    if (over.x > 0.0f) p.x -= pixels.x / over.x;
    if (over.y > 0.0f) p.y -= pixels.y / over.y;
    setNormalizedPosition(p);
}

void ScrollRect::OnPress(bool pressed) {
    if (pressed) lastFinger_ = UIInput::lastTouchPosition();
}

void ScrollRect::OnDrag() {
    if (!isActiveAndEnabled()) return;
    const Vector2 now = UIInput::lastTouchPosition();
    scrollBy(now - lastFinger_);
    // Moves on even when the content is held at its edge, so turning back scrolls at once.
    lastFinger_ = now;
}

const MethodTable& ScrollRect::methods() const {
    static const auto table = MethodTable::of<ScrollRect>({
        {"OnPress", &ScrollRect::OnPress},
        {"OnDrag", &ScrollRect::OnDrag},
    });
    return table;
}

} // namespace platform

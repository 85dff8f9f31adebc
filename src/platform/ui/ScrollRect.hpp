#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Listeners.hpp"

namespace platform {

class Scrollbar;

// A canvas scroll view: a viewport (the widget on its own object gives its size) through
// which a larger content (a child object whose widget gives its size) is seen. The
// normalised position says which part shows, per axis 0 to 1: 0 the left or bottom edge of
// the content, 1 the right or top edge (a fresh view shows the top left: (0, 1)). The content
// is placed relative to the view's centre; along an axis where it is not larger than the
// viewport it stays centred. Dragging on the view's TapCollider moves the content with the
// finger, within its edges. Scroll bars set with setHorizontalScrollbar / setVerticalScrollbar
// follow the position and move it when dragged. Every change calls onValueChanged.
class ScrollRect : public Behaviour {
public:
    Ref<Transform> content;
    bool horizontal = true;
    bool vertical = true;
    Listeners<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return position_; }
    void setNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return position_.x; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, position_.y}); }
    float verticalNormalizedPosition() const { return position_.y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({position_.x, y}); }

    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);

    // Moves the content by a distance in pixels, as a drag would.
    void scrollBy(const Vector2& pixels);

    void OnPress(bool pressed);
    void OnDrag();
    void Start() override { place(); }
    const MethodTable& methods() const override;

private:
    Vector2 overflow() const; // content size minus viewport size, per axis (0 when it fits)
    void place();
    void setPosition(const Vector2& p, bool notify);

    Vector2 position_{0.0f, 1.0f};
    Vector2 lastFinger_{0.0f, 0.0f};
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    bool syncing_ = false;
};

} // namespace platform

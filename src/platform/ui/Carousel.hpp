#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Listeners.hpp"

namespace platform {

// A carousel of items (objects under it) of which one is focused, shown in the middle.
// next() / previous() / focus(i) move the focus (without wrap, the ends hold; with wrap,
// past the last comes the first), and every change of the focused index calls
// onFocusChanged with the new index; select() calls onSelected with the focused index.
// Items stand `spacing` apart along a line through the carousel's own position, the focused
// one there; they glide to their places at `speed` item places per second of real time (so
// they also move while the game is paused). Buttons can bind to it by name: "next",
// "previous", "select".
class Carousel : public Behaviour {
public:
    std::vector<Ref<GameObject>> items;
    Vector3 spacing{300.0f, 0.0f, 0.0f};
    float speed = 8.0f;
    bool wrap = false;
    Listeners<int> onFocusChanged;
    Listeners<int> onSelected;

    int focusedIndex() const { return focused_; }
    // The focused item, or none when there are no items.
    GameObject* focusedItem() const;
    int itemCount() const { return static_cast<int>(items.size()); }

    void next();
    void previous();
    // Out of range: clamped (or wrapped round with wrap).
    void focus(int index);
    void select();
    // Places the items at once, without gliding.
    void snap();

    void Start() override { snap(); }
    void Update() override;
    const MethodTable& methods() const override;

private:
    void place();
    int focused_ = 0;
    float shown_ = 0.0f; // the place in the middle, gliding towards focused_
};

} // namespace platform

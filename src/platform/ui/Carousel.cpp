/*
 * Moves a focused index over a list of items and slides the items after it. focus() changes
 * focused_ at once and tells the listeners, Update() brings shown_ towards it frame by frame, and
 * place() turns shown_ into positions.
 */
#include "platform/ui/Carousel.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

GameObject* Carousel::focusedItem() const {
    // items is public and can shrink after the focus was set, hence the range check.
    if (focused_ < 0 || focused_ >= itemCount()) return nullptr;
    return items[static_cast<std::size_t>(focused_)].get();
}

void Carousel::focus(int index) {
    const int n = itemCount();
    if (n == 0) return;
    if (wrap) {
        index %= n;
        // % keeps the sign of its left side: with 5 items, previous() from 0 gives -1 % 5 = -1,
        // then 4.
        if (index < 0) index += n;
    } else {
        index = Mathf::clamp(index, 0, n - 1);
    }
    if (index == focused_) return;
    focused_ = index;
    onFocusChanged.invoke(focused_);
}

void Carousel::next() { focus(focused_ + 1); }
void Carousel::previous() { focus(focused_ - 1); }

void Carousel::select() {
    if (itemCount() == 0) return;
    onSelected.invoke(focused_);
}

void Carousel::snap() {
    shown_ = static_cast<float>(focused_);
    place();
}

void Carousel::Update() {
    // The glide runs through the indices between, also after a wrap: from 4 to 0 it passes 3, 2
    // and 1.
    shown_ = Mathf::moveTowards(shown_, static_cast<float>(focused_), speed * Time::unscaledDeltaTime());
    place();
}

void Carousel::place() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (GameObject* g = items[i].get()) {
            // With shown_ at 2 and the default spacing, item 3 stands 300 to the right of the
            // carousel and item 1 300 to the left. An empty entry is skipped but still takes up
            // its place.
            g->transform()->setPosition(transform()->position() + spacing * (static_cast<float>(i) - shown_));
        }
    }
}

const MethodTable& Carousel::methods() const {
    static const auto table = MethodTable::of<Carousel>({
        {"next", &Carousel::next},
        {"previous", &Carousel::previous},
        {"select", &Carousel::select},
    });
    return table;
}

} // namespace platform

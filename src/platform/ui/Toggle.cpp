/*
 * Holds an on/off state and passes a change on to the tick, the rest of the group and the
 * handlers, in that order. Taps and the switching off of group members both go through setValue,
 * so the handlers of the others run before those of the toggle switched on.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/ui/TapCollider.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {
namespace {
Ref<Toggle> g_current;
} // namespace

Toggle* Toggle::current() { return g_current.get(); }

void Toggle::setStartsActive(bool on) {
    value_ = on;
    show();
}

void Toggle::show() {
    if (Widget* w = activeWidget.get()) w->setAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    show();
    if (on && group != 0) {
        for (Toggle* other : GameObject::findObjectsOfType<Toggle>()) {
            if (other != this && other->group == group && other->value_) other->setValue(false);
        }
    }
    // Saved and put back because a handler may set another toggle, which is then current until its
    // own handlers are done.
    Ref<Toggle> previous = g_current;
    g_current = this;
    onChange.call(value_);
    g_current = previous;
}

void Toggle::OnClick() {
    if (!enabled()) return;
    auto* collider = getComponent<TapCollider>();
    if (collider && !collider->enabled()) return;
    if (group != 0) {
        setValue(true);
    } else {
        setValue(!value_);
    }
}

const MethodTable& Toggle::methods() const {
    static const auto table = MethodTable::of<Toggle>({{"OnClick", &Toggle::OnClick}});
    return table;
}

} // namespace platform

/*
 * Keeps a button's look in step with its state and runs its click handlers. Presses, enabling and
 * the setters go through show(), which records the state and paints the target widget, while
 * isEnabled() decides whether a press or click counts. OnPress and OnClick can be called by name
 * through the methods() table.
 */
#include "platform/ui/Button.hpp"

#include "platform/ui/Sprite.hpp"
#include "platform/ui/TapCollider.hpp"

namespace platform {
namespace {
Ref<Button> g_current;
} // namespace

Button* Button::current() { return g_current.get(); }

// Looked up afresh on each call, so a changed tweenTarget takes effect at the next show(). Null
// when the target has no widget; callers must check.
Widget* Button::targetWidget() const {
    GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
    return target ? target->getComponent<Widget>() : nullptr;
}

void Button::Awake() {
    // The template's colour of the target is the default unless the template set one.
    if (!defaultColorSet_) {
        if (Widget* w = targetWidget()) defaultColor_ = w->color();
    }
    if (normalSprite_.empty()) {
        if (auto* s = dynamic_cast<Sprite*>(targetWidget())) normalSprite_ = s->spriteName();
    }
}

// A button disabled while held ignores the release, so its state can still be Pressed here; it
// comes back as Normal. Disabled is kept.
void Button::OnEnable() { show(state_ == State::Pressed ? State::Normal : state_); }

bool Button::isEnabled() const {
    if (!enabled()) return false;
    auto* collider = getComponent<TapCollider>();
    return collider && collider->enabled();
}

void Button::setIsEnabled(bool on) {
    // Without a collider only the colour changes, and isEnabled() stays false even after
    // setIsEnabled(true).
    if (auto* collider = getComponent<TapCollider>()) collider->setEnabled(on);
    show(on ? State::Normal : State::Disabled);
}

void Button::setDefaultColor(const Color& c) {
    defaultColor_ = c;
    defaultColorSet_ = true;
    show(state_);
}

void Button::setNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    show(state_);
}

void Button::show(State s) {
    state_ = s;
    Widget* w = targetWidget();
    if (!w) return;
    switch (s) {
    case State::Normal: w->setColor(defaultColor_); break;
    case State::Pressed: w->setColor(pressedColor); break;
    case State::Disabled: w->setColor(disabledColor); break;
    }
    // The name is copied only when the sprite shows another (a button shown again each frame
    // costs no text).
    if (auto* sprite = dynamic_cast<Sprite*>(w); sprite && !normalSprite_.empty() && sprite->spriteName() != normalSprite_) {
        sprite->setSpriteName(normalSprite_);
    }
}

void Button::OnPress(bool pressed) {
    if (!isEnabled()) return;
    // A release that arrives after setIsEnabled(false) never gets here, so the disabled colour
    // stays.
    show(pressed ? State::Pressed : State::Normal);
}

void Button::OnClick() {
    if (!isEnabled()) return;
    // Saved and put back, so that when a handler clicks another button, current() names the outer
    // one again after the inner click ends.
    Ref<Button> previous = g_current;
    g_current = this;
    onClick.call();
    g_current = previous;
}

const MethodTable& Button::methods() const {
    static const auto table = MethodTable::of<Button>({
        {"OnPress", &Button::OnPress},
        {"OnClick", &Button::OnClick},
    });
    return table;
}

} // namespace platform

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Listeners.hpp"

namespace platform {

// A canvas scroll bar: a value 0..1 (the normalised scroll position: 0 left or bottom,
// 1 right or top) and the handle's size 0..1 (the visible share of the content). Dragging on
// its TapCollider box sets the value from the finger's place along it. Every change of the
// value calls onValueChanged with the new value.
class Scrollbar : public Behaviour {
public:
    bool vertical = false;
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueSilently(float v);
    float size() const { return size_; }
    void setSize(float s) { size_ = Mathf::clamp01(s); }

    void OnPress(bool pressed);
    void OnDrag();
    const MethodTable& methods() const override;

private:
    void followFinger();
    float value_ = 0.0f;
    float size_ = 1.0f;
};

} // namespace platform

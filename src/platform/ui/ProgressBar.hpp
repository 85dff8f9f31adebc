#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/HandlerList.hpp"
#include "platform/ui/Sprite.hpp"

namespace platform {

// A bar showing a value from 0 to 1 through the fill amount of its foreground sprite.
// Every change of the value calls the onChange handlers with the new value (a float).
class ProgressBar : public Behaviour {
public:
    float value() const { return value_; }
    // Clamped to 0..1; handlers are called only when the value changes.
    void setValue(float v);
    // Sets the value without calling the handlers.
    void setValueSilently(float v);

    Ref<Sprite> foreground;
    HandlerList onChange;

    // The bar being changed while its handlers run (empty otherwise).
    static ProgressBar* current();

    void Awake() override { showValue(); }
    void Start() override { showValue(); }

protected:
    void showValue();

private:
    float value_ = 1.0f;
};

} // namespace platform

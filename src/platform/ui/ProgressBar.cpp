/*
 * Keeps a bar's value within 0 to 1, passes it to the foreground sprite and then tells the
 * handlers.
 */
#include "platform/ui/ProgressBar.hpp"

#include <cmath>

namespace platform {
namespace {
Ref<ProgressBar> g_current;
} // namespace

ProgressBar* ProgressBar::current() { return g_current.get(); }

void ProgressBar::setValueSilently(float v) {
    if (!std::isfinite(v)) v = 0.0f;
    value_ = Mathf::clamp01(v);
    showValue();
}

void ProgressBar::setValue(float v) {
    const float before = value_;
    setValueSilently(v);
    if (value_ == before) return;
    // Restored afterwards, so a handler that changes another bar still finds its own bar current.
    Ref<ProgressBar> previous = g_current;
    g_current = this;
    onChange.call(value_);
    g_current = previous;
}

void ProgressBar::showValue() {
    if (Sprite* s = foreground.get()) s->setFillAmount(value_);
}

} // namespace platform

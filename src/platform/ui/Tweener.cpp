#include "platform/ui/Tweener.hpp"

#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/ui/TweenSystem.hpp"

namespace platform {
namespace {
Ref<Tweener> g_current;
} // namespace

Tweener* Tweener::current() { return g_current.get(); }

void Tweener::onAttach() { TweenSystem::current().add(this); }
void Tweener::onDetach() {
    if (auto* s = Engine::current().findSystem<TweenSystem>()) s->remove(this);
}

void Tweener::play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    if (!enabled()) {
        started_ = false;
        setEnabled(true);
    }
}

void Tweener::resetToBeginning() {
    started_ = false;
    factor_ = direction_ > 0.0f ? 0.0f : 1.0f;
    sample(factor_);
}

void Tweener::setTweenFactor(float f) {
    factor_ = Mathf::clamp01(f);
    sample(factor_);
}

void Tweener::sample(float f) { apply(evaluateEase(ease, Mathf::clamp01(f))); }

// Time counts from the moment the tween is switched on: in the frame that happens, the
// tween step adds nothing.
void Tweener::OnEnable() { enabledFrame_ = Engine::current().frameCount(); }

void Tweener::advance(float dt) {
    if (Engine::current().frameCount() == enabledFrame_) dt = 0.0f;
    if (!started_) {
        started_ = true;
        waiting_ = delay > 0.0f ? delay : 0.0f;
    }
    if (waiting_ > 0.0f) {
        waiting_ -= dt;
        if (waiting_ > 1e-6f) return;
        dt = waiting_ < 0.0f ? -waiting_ : 0.0f;
        waiting_ = 0.0f;
    }

    const float step = duration > 0.0f ? dt / duration : 1.0f;
    factor_ += step * direction_;
    // Frame times summed in floats fall a hair short of the end: that counts as the end.
    if (std::fabs(factor_ - 1.0f) < 1e-6f) factor_ = 1.0f;
    if (std::fabs(factor_) < 1e-6f) factor_ = 0.0f;
    bool finished = false;
    switch (style) {
    case TweenStyle::Once:
        if (factor_ >= 1.0f || factor_ <= 0.0f) {
            factor_ = Mathf::clamp01(factor_);
            finished = (direction_ > 0.0f && factor_ >= 1.0f) || (direction_ < 0.0f && factor_ <= 0.0f);
        }
        break;
    case TweenStyle::Loop:
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ += std::ceil(-factor_);
        break;
    case TweenStyle::PingPong:
        // Reflect at the ends (a duration of 0 just swings between them).
        for (int i = 0; i < 8 && (factor_ > 1.0f || factor_ < 0.0f); ++i) {
            if (factor_ > 1.0f) factor_ = 2.0f - factor_;
            if (factor_ < 0.0f) factor_ = -factor_;
            direction_ = -direction_;
        }
        factor_ = Mathf::clamp01(factor_);
        break;
    }
    sample(factor_);
    if (finished) {
        setEnabled(false);
        Ref<Tweener> previous = g_current;
        g_current = this;
        onFinished.call();
        g_current = previous;
    }
}

} // namespace platform

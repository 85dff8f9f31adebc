/*
 * Carries one tween through its life: advance waits out the delay, has begin record the start and
 * end values, then passes eased progress to show until complete ends the tween or sets up its next
 * cycle. Start values are read after the delay, so changes made to the target while waiting count.
 * A fade works on a list of widgets, the other kinds on one vector of the transform.
 */
#include "platform/ui/OptionTween.hpp"

#include "platform/core/Transform.hpp"
#include "platform/ui/TweenSystem.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {

Vector3 OptionTween::current() const {
    Transform* t = target->transform();
    switch (kind) {
    case Kind::Scale: return t->localScale();
    case Kind::Move: return local ? t->localPosition() : t->position();
    case Kind::Rotate: return local ? t->localEulerAngles() : t->eulerAngles();
    case Kind::Fade: break;
    }
    return Vector3{0.0f};
}

void OptionTween::set(const Vector3& v) {
    Transform* t = target->transform();
    switch (kind) {
    case Kind::Scale: t->setLocalScale(v); break;
    case Kind::Move:
        if (local) t->setLocalPosition(v);
        else t->setPosition(v);
        break;
    case Kind::Rotate:
        if (local) t->setLocalEulerAngles(v);
        else t->setEulerAngles(v);
        break;
    case Kind::Fade: break;
    }
}

void OptionTween::begin() {
    started_ = true;
    if (kind == Kind::Fade) {
        fades_.clear();
        if (!fadeBack.empty()) {
            for (const auto& [widget, alpha] : fadeBack) {
                if (Widget* w = widget.get()) fades_.push_back({widget, w->alpha(), alpha});
            }
            return;
        }
        std::vector<Widget*> widgets = includeChildren ? target->getComponentsInChildren<Widget>(true)
                                                       : target->getComponents<Widget>();
        for (Widget* w : widgets) fades_.push_back({Ref<Widget>(w), w->alpha(), Mathf::clamp01(values.x)});
        return;
    }
    // Axes not chosen get an end equal to their start, so show writes them back at that value.
    // From 1.5, a By of 2 ends at 3 for a scale and at 3.5 for a move.
    from_ = current();
    to_ = from_;
    for (int i = 0; i < 3; ++i) {
        if (mode == Mode::To) {
            if (axis[i]) to_[i] = values[i];
        } else if (kind == Kind::Scale) {
            if (axis[i]) to_[i] = from_[i] * values[i];
        } else {
            if (axis[i]) to_[i] = from_[i] + values[i];
        }
    }
}

void OptionTween::show(float p) {
    if (kind == Kind::Fade) {
        for (const Fade& f : fades_) {
            if (Widget* w = f.widget.get()) w->setAlpha(reversed_ ? f.to + (f.from - f.to) * p : f.from + (f.to - f.from) * p);
        }
        return;
    }
    set(reversed_ ? lerpUnclamped(to_, from_, p) : lerpUnclamped(from_, to_, p));
}

void OptionTween::complete() {
    if (loop == LoopType::None) {
        finished_ = true;
    } else {
        // The next cycle waits the delay again; time past the end of this cycle counts
        // towards it, so cycles keep their length.
        const float excess = elapsed_ - time;
        // With time 1, delay 0.2 and elapsed 1.05, a wait of 0.15 is left; with no delay the next
        // cycle starts 0.05 in. waiting_ must not stay negative, or advance would load the whole
        // delay again.
        elapsed_ = 0.0f;
        waiting_ = delay - excess;
        if (waiting_ < 0.0f) {
            elapsed_ = -waiting_;
            waiting_ = 0.0f;
        }
        if (loop == LoopType::PingPong) reversed_ = !reversed_;
        show(evaluateEase(ease, time > 0.0f ? elapsed_ / time : 0.0f));
    }
    if (onComplete.empty()) return;
    GameObject* receiver = onCompleteTarget ? onCompleteTarget.get() : target.get();
    if (receiver) receiver->sendMessage(onComplete, onCompleteParams);
}

bool OptionTween::advance(float dt) {
    if (finished_ || !target) return false;
    if (!target->activeInHierarchy()) return true; // paused while its object is inactive
    if (waiting_ < 0.0f) waiting_ = delay;
    if (waiting_ > 0.0f) {
        waiting_ -= dt;
        if (waiting_ > 1e-6f) return true;
        // The part of the frame beyond the delay goes to the motion: 0.1 left and a frame of 0.16
        // give 0.06.
        dt = waiting_ < 0.0f ? -waiting_ : 0.0f;
        waiting_ = 0.0f;
    }
    // Done once per tween: later cycles reuse the same ends, so a looping By tween replays its
    // range instead of adding to it.
    if (!started_) {
        begin();
        TweenSystem::current().replaceOthers(*this);
    }
    elapsed_ += dt;
    // Frame times summed in floats fall a hair short of a whole time: a microsecond counts.
    if (time <= 0.0f || elapsed_ >= time - 1e-6f * (1.0f + time)) {
        show(evaluateEase(ease, 1.0f));
        complete();
        return !finished_;
    }
    show(evaluateEase(ease, elapsed_ / time));
    return true;
}

} // namespace platform

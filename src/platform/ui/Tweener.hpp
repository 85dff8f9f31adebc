#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/Ease.hpp"
#include "platform/ui/HandlerList.hpp"

namespace platform {

enum class TweenStyle { Once, Loop, PingPong };

// Base of the toolkit's tween components (TweenScale, TweenPosition, TweenRotation,
// TweenAlpha, TweenColor). A tween runs while it is enabled and its object is active: each
// frame, in the tween step, its factor moves from 0 to 1 (forward) or back (reverse) over
// `duration` seconds after a `delay`, and the subclass shows the eased value between its
// `from` and `to`. The time is scaled unless ignoreTimeScale is set (then it also runs while
// the time scale is 0). The frame in which a tween starts counts no time.
//
// Style Once stops at the end: the tween disables itself, then calls onFinished. Loop starts
// again from the beginning; PingPong turns round at each end; neither finishes.
// playForward / playReverse enable it and set the direction (the delay is waited again when
// it was disabled); resetToBeginning puts the factor back to the start of the current
// direction and shows that value.
class Tweener : public Behaviour {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    HandlerList onFinished;

    void playForward() { play(true); }
    void playReverse() { play(false); }
    void play(bool forward);
    void toggle() { play(direction_ < 0.0f); }
    void resetToBeginning();

    // Where the tween stands, 0 (from) to 1 (to), before easing.
    float tweenFactor() const { return factor_; }
    void setTweenFactor(float f);
    bool forward() const { return direction_ > 0.0f; }

    // Shows the value at factor f (0..1) without moving the tween.
    void sample(float f);

    // The tween whose finished handlers are running (empty otherwise).
    static Tweener* current();

    // Advances by dt seconds (of its own clock); called by the tween step.
    void advance(float dt);

    void OnEnable() override;

protected:
    void onAttach() override;
    void onDetach() override;
    // Shows the value for the eased progress p (p may leave 0..1 for overshooting eases).
    virtual void apply(float p) = 0;

private:
    float factor_ = 0.0f;
    float direction_ = 1.0f;
    bool started_ = false;
    float waiting_ = 0.0f;
    int enabledFrame_ = -1;
};

} // namespace platform

#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Value.hpp"
#include "platform/ui/Ease.hpp"

namespace platform {

class Widget;

enum class LoopType { None, Loop, PingPong };

// One running tween of the tween library (made by Tween::scaleTo and the rest from an option
// table, advanced by the tween step). See Tween for the rules.
class OptionTween {
public:
    enum class Kind { Scale, Move, Rotate, Fade };
    enum class Mode { To, By };

    Ref<GameObject> target;
    Kind kind = Kind::Scale;
    Mode mode = Mode::To;
    // To: the given axes of `values` replace the current ones; By: `values` is added (move,
    // rotate) or multiplied in (scale). Fade: values.x is the alpha.
    bool axis[3] = {false, false, false};
    Vector3 values{0.0f};
    bool local = false;
    bool includeChildren = true;

    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::EaseOutExpo;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;

    std::string onComplete;
    Ref<GameObject> onCompleteTarget;
    Value onCompleteParams;

    // A fade back to each widget's own alpha (fadeFrom) instead of to values.x.
    std::vector<std::pair<Ref<Widget>, float>> fadeBack;

    int createdFrame = -1;

    // Advances by dt seconds of its own clock; returns false once it is over.
    bool advance(float dt);
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    void stop() { finished_ = true; }

private:
    void begin();
    void show(float p);
    void complete();
    Vector3 current() const;
    void set(const Vector3& v);

    bool started_ = false;
    bool finished_ = false;
    float waiting_ = -1.0f;
    float elapsed_ = 0.0f;
    bool reversed_ = false;
    Vector3 from_{0.0f};
    Vector3 to_{0.0f};
    struct Fade {
        Ref<Widget> widget;
        float from;
        float to;
    };
    std::vector<Fade> fades_;
};

} // namespace platform

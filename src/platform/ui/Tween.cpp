/*
 * Turns option tables into OptionTween objects and hands them to the TweenSystem, which runs them.
 * A starting call checks its target, lets a Reader pull typed values out of the table, fills in
 * the common fields with makeTween and adds the target values. The From calls also change the
 * object at once and keep its earlier values as the goal.
 */
#include "platform/ui/Tween.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/TweenSystem.hpp"
#include "platform/ui/Widget.hpp"

namespace platform {
namespace {

using Kind = OptionTween::Kind;
using Mode = OptionTween::Mode;

// The constructor of Reader warns about keys outside this list, so a new option needs its key here
// as well as the code that reads it. The count must match too: spare entries would be empty and
// would match an empty key.
constexpr std::array<std::string_view, 18> kKeys{
    "time", "delay", "easetype", "looptype", "ignoretimescale", "oncomplete", "oncompletetarget", "oncompleteparams",
    "x", "y", "z", "scale", "position", "rotation", "amount", "alpha", "islocal", "includechildren"};

// Reads an option table into a tween, logging what it cannot use.
class Reader {
public:
    explicit Reader(const TweenOptions& options) : options_(options) {
        for (const auto& [key, value] : options.entries()) {
            bool known = false;
            for (std::string_view k : kKeys) known = known || TweenOptions::sameKey(k, key);
            if (!known) Log::warning("Tween: unknown option \"" + key + "\" ignored");
        }
    }

    // An empty result means either a missing key or an unusable value; only the second is logged.
    // Callers then leave the default alone.
    std::optional<float> number(std::string_view key) const {
        const TweenOptions::Option* o = options_.find(key);
        if (!o) return std::nullopt;
        // A NaN or infinite float falls through to the complaint and is not returned.
        if (auto* f = std::get_if<float>(&o->value); f && std::isfinite(*f)) return *f;
        if (auto* i = std::get_if<int>(&o->value)) return static_cast<float>(*i);
        complain(key, "a number");
        return std::nullopt;
    }
    std::optional<bool> flag(std::string_view key) const {
        const TweenOptions::Option* o = options_.find(key);
        if (!o) return std::nullopt;
        if (auto* b = std::get_if<bool>(&o->value)) return *b;
        complain(key, "true or false");
        return std::nullopt;
    }
    std::optional<std::string> text(std::string_view key) const {
        const TweenOptions::Option* o = options_.find(key);
        if (!o) return std::nullopt;
        if (auto* s = std::get_if<std::string>(&o->value)) return *s;
        complain(key, "a text");
        return std::nullopt;
    }
    // A vector (or one number for all three axes).
    std::optional<Vector3> vector(std::string_view key) const {
        const TweenOptions::Option* o = options_.find(key);
        if (!o) return std::nullopt;
        if (auto* v = std::get_if<Vector3>(&o->value)) return *v;
        // The quiet read keeps a wrong type from being logged twice, as a missing number and again
        // below as a missing vector.
        if (auto n = numberQuiet(*o)) return Vector3(*n);
        complain(key, "a vector");
        return std::nullopt;
    }
    // Leaves the type check to the caller, for options that hold an object or one of several
    // types.
    const TweenOptions::Option* raw(std::string_view key) const { return options_.find(key); }

    static void complain(std::string_view key, std::string_view wanted) {
        Log::warning("Tween: option \"" + std::string(key) + "\" needs " + std::string(wanted) +
                     "; its default is used");
    }

private:
    static std::optional<float> numberQuiet(const TweenOptions::Option& o) {
        if (auto* f = std::get_if<float>(&o.value); f && std::isfinite(*f)) return *f;
        if (auto* i = std::get_if<int>(&o.value)) return static_cast<float>(*i);
        return std::nullopt;
    }
    // A reference, not a copy: the table must outlive the reader. It does here, as the readers are
    // locals of the calls that receive the table.
    const TweenOptions& options_;
};

// The common options of every tween.
std::unique_ptr<OptionTween> makeTween(GameObject* target, Kind kind, Mode mode, const Reader& r) {
    // Starts from the defaults of OptionTween; an option below replaces one only if it was given
    // and is usable.
    auto t = std::make_unique<OptionTween>();
    t->target = target;
    t->kind = kind;
    t->mode = mode;
    if (auto v = r.number("time")) {
        if (*v < 0.0f) Reader::complain("time", "a number of seconds of 0 or more");
        else t->time = *v;
    }
    if (auto v = r.number("delay")) {
        if (*v < 0.0f) Reader::complain("delay", "a number of seconds of 0 or more");
        else t->delay = *v;
    }
    if (auto v = r.text("easetype")) {
        if (auto e = easeFromName(*v)) t->ease = *e;
        else Log::warning("Tween: unknown ease \"" + *v + "\"; easeOutExpo is used");
    }
    if (auto v = r.text("looptype")) {
        if (TweenOptions::sameKey(*v, "none")) t->loop = LoopType::None;
        else if (TweenOptions::sameKey(*v, "loop")) t->loop = LoopType::Loop;
        else if (TweenOptions::sameKey(*v, "pingPong")) t->loop = LoopType::PingPong;
        else Log::warning("Tween: unknown loop type \"" + *v + "\"; none is used");
    }
    // Checked once both time and loop type are known. A "time" of 0 with "loop" runs once, while a
    // "time" of -2 was refused above, so the default of 1 second stays and the tween loops.
    if (t->loop != LoopType::None && t->time <= 0.0f) {
        Log::warning("Tween: a looping tween needs a time above 0; it runs once");
        t->loop = LoopType::None;
    }
    if (auto v = r.flag("ignoretimescale")) t->ignoreTimeScale = *v;
    if (auto v = r.flag("islocal")) t->local = *v;
    if (auto v = r.flag("includechildren")) t->includeChildren = *v;
    if (auto v = r.text("oncomplete")) t->onComplete = *v;
    if (const TweenOptions::Option* o = r.raw("oncompletetarget")) {
        if (auto* g = std::get_if<Ref<GameObject>>(&o->value)) t->onCompleteTarget = *g;
        else Reader::complain("oncompletetarget", "an object");
    }
    if (const TweenOptions::Option* o = r.raw("oncompleteparams")) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The if constexpr leaves the assignment out for a vector instead of merely
                // skipping it at run time, so onCompleteParams need not accept one.
                if constexpr (std::is_same_v<V, Vector3>) Reader::complain("oncompleteparams", "a number, text, yes/no or object");
                else t->onCompleteParams = v;
            },
            o->value);
    }
    return t;
}

// The target values: the named vector key, then single axes on top of it.
void readAxes(OptionTween& t, const Reader& r, std::string_view vectorKey) {
    // The vector goes first so that single axes win whatever their order in the table: "scale" 2
    // with "y" 3 gives (2, 3, 2).
    if (auto v = r.vector(vectorKey)) {
        t.values = *v;
        t.axis[0] = t.axis[1] = t.axis[2] = true;
    }
    static constexpr std::array<std::string_view, 3> names{"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        if (auto v = r.number(names[static_cast<std::size_t>(i)])) {
            t.values[i] = *v;
            // Marks the axis as given. With "y" alone, x and z stay unmarked and launchFrom leaves
            // them out of its jump.
            t.axis[i] = true;
        }
    }
}

bool checkTarget(GameObject* target) {
    if (target) return true;
    Log::error("Tween: there is no object to tween");
    return false;
}

// Gives up ownership of the tween; the system stamps it with the current frame, in which it gains
// no time.
void launch(std::unique_ptr<OptionTween> t) { TweenSystem::current().start(std::move(t)); }

// A "from" tween: put the object at the given values now and tween back to where it was.
void launchFrom(GameObject* target, Kind kind, const TweenOptions& options, std::string_view vectorKey) {
    if (!checkTarget(target)) return;
    Reader r(options);
    // Mode::To, because after the jump the object travels to an absolute goal: the place it had
    // before.
    auto t = makeTween(target, kind, Mode::To, r);
    readAxes(*t, r, vectorKey);
    // The state is read at the time of the call, not after the delay. If another tween is still
    // moving the object, its value at this moment becomes the goal.
    Transform* tr = target->transform();
    Vector3 now{0.0f};
    switch (kind) {
    case Kind::Scale: now = tr->localScale(); break;
    case Kind::Move: now = t->local ? tr->localPosition() : tr->position(); break;
    case Kind::Rotate: now = t->local ? tr->localEulerAngles() : tr->eulerAngles(); break;
    // Fades work on widgets, not on the transform, and have their own path in fadeFrom.
    case Kind::Fade: break;
    }
    // Axes that were not given keep their present value. At (5, 2, 0) with only "x" 0, the jump is
    // to (0, 2, 0) and the goal is (5, 2, 0).
    Vector3 jump = now;
    for (int i = 0; i < 3; ++i) {
        if (t->axis[i]) jump[i] = t->values[i];
    }
    // Writes in the same space that was read above. The jump is made right away, so with a delay
    // the object waits at the given values.
    switch (kind) {
    case Kind::Scale: tr->setLocalScale(jump); break;
    case Kind::Move:
        if (t->local) tr->setLocalPosition(jump);
        else tr->setPosition(jump);
        break;
    case Kind::Rotate:
        if (t->local) tr->setLocalEulerAngles(jump);
        else tr->setEulerAngles(jump);
        break;
    case Kind::Fade: break;
    }
    // Only now may the given values be overwritten, since the jump was built from them. The axis
    // marks stay as read.
    t->values = now;
    launch(std::move(t));
}

void launchTo(GameObject* target, Kind kind, Mode mode, const TweenOptions& options, std::string_view vectorKey) {
    if (!checkTarget(target)) return;
    Reader r(options);
    auto t = makeTween(target, kind, mode, r);
    readAxes(*t, r, vectorKey);
    launch(std::move(t));
}

// The alpha of a fade ("alpha", else "amount"); 0 when neither is given.
float fadeAmount(const Reader& r) {
    // An "alpha" of the wrong type is logged by number(), and "amount" is tried next.
    if (auto v = r.number("alpha")) return *v;
    if (auto v = r.number("amount")) return *v;
    return 0.0f;
}

} // namespace

// The last argument names the vector key: To and From calls use the property's own name, By calls
// use "amount". The single axes "x", "y" and "z" work with all of these.
void Tween::scaleTo(GameObject* target, const TweenOptions& o) { launchTo(target, Kind::Scale, Mode::To, o, "scale"); }
void Tween::scaleFrom(GameObject* target, const TweenOptions& o) { launchFrom(target, Kind::Scale, o, "scale"); }
void Tween::scaleBy(GameObject* target, const TweenOptions& o) { launchTo(target, Kind::Scale, Mode::By, o, "amount"); }
void Tween::moveTo(GameObject* target, const TweenOptions& o) { launchTo(target, Kind::Move, Mode::To, o, "position"); }
void Tween::moveFrom(GameObject* target, const TweenOptions& o) { launchFrom(target, Kind::Move, o, "position"); }
void Tween::moveBy(GameObject* target, const TweenOptions& o) { launchTo(target, Kind::Move, Mode::By, o, "amount"); }
void Tween::rotateTo(GameObject* target, const TweenOptions& o) { launchTo(target, Kind::Rotate, Mode::To, o, "rotation"); }
void Tween::rotateFrom(GameObject* target, const TweenOptions& o) { launchFrom(target, Kind::Rotate, o, "rotation"); }
void Tween::rotateBy(GameObject* target, const TweenOptions& o) { launchTo(target, Kind::Rotate, Mode::By, o, "amount"); }

void Tween::fadeTo(GameObject* target, const TweenOptions& o) {
    if (!checkTarget(target)) return;
    Reader r(o);
    auto t = makeTween(target, Kind::Fade, Mode::To, r);
    // A fade has a single value, which travels in the x slot; no axis is marked.
    t->values.x = fadeAmount(r);
    launch(std::move(t));
}

void Tween::fadeFrom(GameObject* target, const TweenOptions& o) {
    if (!checkTarget(target)) return;
    Reader r(o);
    auto t = makeTween(target, Kind::Fade, Mode::To, r);
    // Limited to 0..1 before any widget gets it: 1.5 becomes 1.
    const float from = Mathf::clamp01(fadeAmount(r));
    // Each widget jumps to the given alpha and goes back to its own.
    std::vector<Widget*> widgets = t->includeChildren ? target->getComponentsInChildren<Widget>(true)
                                                      : target->getComponents<Widget>();
    for (Widget* w : widgets) {
        // The old alpha must be saved before it is overwritten, or the widget would have the jump
        // value as its goal. A widget at 0.4 with "alpha" 0 saves 0.4, shows 0 and goes back to
        // 0.4.
        t->fadeBack.emplace_back(Ref<Widget>(w), w->alpha());
        w->setAlpha(from);
    }
    launch(std::move(t));
}

void Tween::stop(GameObject* target) {
    // With no tween system there is nothing to stop, and count likewise gives 0.
    if (auto* s = Engine::current().findSystem<TweenSystem>()) s->stop(target);
}

int Tween::count(GameObject* target) {
    auto* s = Engine::current().findSystem<TweenSystem>();
    return s ? s->count(target) : 0;
}

} // namespace platform

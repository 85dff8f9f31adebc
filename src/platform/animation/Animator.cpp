/*
 * Plays an animation state machine on a game object: it holds the parameters, advances the playing
 * state of each layer, takes transitions, fires clip events, calls state behaviours and moves the
 * root. A change of controller builds the runtime layers and parameters from the controller's
 * data; play and the setters then just record wishes and values, which the next update acts on. An
 * update first tries a short path for a single steady layer, otherwise it runs every layer through
 * start or advance, transitions and callbacks, and ends with the root motion of the first layer.
 * Callbacks may call back into the animator, even to replace the controller, so generation_ is
 * compared after each of them and a mismatch ends the work in progress. Replaced layers and
 * controllers are kept aside until the outermost callback or the update has ended, because code up
 * the stack still refers to them.
 */
#include "platform/animation/Animator.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/animation/AnimationSystem.hpp"
#include "platform/animation/RootMotionHandler.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

namespace platform {
namespace {
// A long frame over a short looping state fires each pass's events, up to this many passes.
constexpr long kMaxPassesPerUpdate = 64;
// A transition of 0.1 s ends after six frames of 1/60 s, whatever the rounding of the sum.
constexpr float kTimeTolerance = 1e-5f;

// The number is the Callback enumerator cast to int, so the cases must follow that enum's order: 0
// enter, 1 update, anything else exit. The leading dot lets the result be appended to a
// behaviour's name in an exception report.
const char* callbackName(int which) {
    switch (which) {
    case 0: return ".OnStateEnter";
    case 1: return ".OnStateUpdate";
    default: return ".OnStateExit";
    }
}

std::string withArticle(AnimatorParameterType type) {
    return std::string(type == AnimatorParameterType::Int ? "an " : "a ") + toString(type);
}

// Depth-first search for the first object of that name, the starting one included. An inactive
// child is skipped with its whole subtree, while the starting object is tested whether active or
// not.
Transform* findBone(Transform* t, const std::string& bone) {
    if (t->gameObject()->name() == bone) return t;
    for (Transform* child : t->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (Transform* found = findBone(child, bone)) return found;
    }
    return nullptr;
}
} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::onAttach() { Engine::current().system<AnimationSystem>().add(*this); }

void Animator::onDetach() {
    // The engine or its animation system may already be gone when a component detaches; there is
    // then no list to be removed from.
    if (Engine* e = Engine::currentOrNull()) {
        if (auto* s = e->findSystem<AnimationSystem>()) s->remove(*this);
    }
}

// ---------------------------------------------------------------- controller

void Animator::setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Setting the controller that is already in use changes nothing: states keep playing and
    // parameters keep their values.
    if (controller == controller_) return;
    // The exit callbacks must run while the old layers, parameters and controller are still in
    // place, since a behaviour may read them through the animator.
    exitAll();
    // The new generation tells loops further up the stack that their layers are gone. The two
    // version counters make motions and transition tests worked out from the old parameters count
    // as stale.
    ++generation_;
    ++floatsVersion_;
    ++paramsVersion_;
    if (updating_ || callDepth_ > 0) {
        // Inside an update or a callback, callers still hold references into these layers. Moving
        // the vector keeps its elements at their addresses, so those references stay valid until
        // the retired layers are freed.
        retired_.push_back(std::move(layers_));
        // The retired states point into the controller's data, so the old controller has to be
        // kept alive along with them.
        retiredControllers_.push_back(controller_);
    }
    layers_.clear();
    params_.clear();
    controller_ = std::move(controller);
    if (!controller_) return;

    // Values are stored in the controller's own order, so an index from parameterIndex, or one
    // held by a condition or a blend, addresses params_ directly.
    for (const auto& p : controller_->parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool, p.type});
    for (const auto& layerData : controller_->layers()) {
        LayerRuntime layer;
        layer.weight = layerData.defaultWeight;
        layer.current.state = layerData.defaultState;
        // Notes once whether any transition from any state waits for an exit time;
        // chooseTransition uses this to skip whole searches while the parameters are unchanged.
        for (const auto& t : layerData.anyStateTransitions) layer.anyExitTimed = layer.anyExitTimed || t.hasExitTime;
        for (const auto& stateData : layerData.states) {
            StateRuntime rt;
            // Points into the controller, not to a copy: it is valid as long as controller_ or the
            // retired list holds that controller.
            rt.data = &stateData;
            for (const auto& t : stateData.transitions) rt.exitTimed = rt.exitTimed || t.hasExitTime;
            for (const auto& name : stateData.behaviours) {
                std::unique_ptr<StateMachineBehaviour> made;
                guarded(this, "creating state behaviour " + name, [&] { made = StateMachineBehaviour::create(name); });
                // A behaviour that could not be created is left out, and the state plays with the
                // others. The name is kept as a pointer into the controller's data, for exception
                // reports.
                if (made) rt.behaviours.push_back({&name, std::move(made)});
            }
            layer.states.push_back(std::move(rt));
        }
        layers_.push_back(std::move(layer));
    }
}

bool Animator::loadController(const std::string& name) {
    auto controller = AnimatorController::load(name);
    if (!controller) {
        Log::error("Animator on \"" + gameObject()->name() + "\": the controller \"" + name +
                   "\" could not be loaded; the current one stays");
        return false;
    }
    // The switch happens after a successful load, so a wrong name leaves the playing states, their
    // behaviours and the parameters as they were.
    setRuntimeAnimatorController(std::move(controller));
    return true;
}

// ---------------------------------------------------------------- parameters

int Animator::parameter(std::string_view name, AnimatorParameterType type, const char* action, bool orTrigger) const {
    // The game asks for its parameters every frame: the found name of the right kind is
    // answered without touching the warnings' code.
    if (controller_) {
        const int index = controller_->parameterIndex(name);
        if (index >= 0) {
            const AnimatorParameterType actual = params_[static_cast<std::size_t>(index)].type;
            // orTrigger lets a trigger be read where a bool is asked for, as getBool does; both
            // kinds keep their value in the same field.
            if (actual == type || (orTrigger && actual == AnimatorParameterType::Trigger)) return index;
        }
    }
    warnParameter(name, type, action);
    return -1;
}

// Finds out again which of three things went wrong: no controller, no such name, or a parameter of
// another kind. The repeated lookup costs time on the failing path alone.
void Animator::warnParameter(std::string_view name, AnimatorParameterType type, const char* action) const {
    if (!controller_) {
        Log::warning("Animator on \"" + gameObject()->name() + "\" has no controller: cannot " + action + " \"" +
                     std::string(name) + "\"");
        return;
    }
    const int index = controller_->parameterIndex(name);
    if (index < 0) {
        Log::warning("Animator on \"" + gameObject()->name() + "\": parameter \"" + std::string(name) + "\" does not exist");
        return;
    }
    const AnimatorParameterType actual = params_[static_cast<std::size_t>(index)].type;
    Log::warning("Animator on \"" + gameObject()->name() + "\": parameter \"" + std::string(name) + "\" is " +
                 withArticle(actual) + ", not " + withArticle(type));
}

void Animator::setFloat(std::string_view name, float value) {
    int i = parameter(name, AnimatorParameterType::Float, "set");
    if (i < 0) return;
    // Non-finite values are refused because the number feeds blend weights, lengths and speeds,
    // where a NaN would spread into the play time.
    if (!std::isfinite(value)) {
        Log::warning("Animator on \"" + gameObject()->name() + "\": parameter \"" + std::string(name) +
                     "\" cannot take a value that is not a finite number");
        return;
    }
    float& kept = params_[static_cast<std::size_t>(i)].f;
    // The bits are compared, not the values, so a change from 0.0 to -0.0 is stored too. Writing
    // the same bits again leaves both counters alone, and the cached motions stay usable.
    if (std::bit_cast<std::uint32_t>(kept) != std::bit_cast<std::uint32_t>(value)) {
        kept = value;
        // Floats have a counter of their own because blends and speed multipliers depend on them
        // alone; setting an int, bool or trigger does not make the states' motions stale.
        ++floatsVersion_;
        ++paramsVersion_;
    }
}
// What is kept from the parameters (a state's motion, the transitions found not to hold)
// stays until a value really changes.
void Animator::store(int index, int value) {
    int& kept = params_[static_cast<std::size_t>(index)].i;
    if (kept == value) return;
    kept = value;
    ++paramsVersion_;
}
void Animator::store(int index, bool value) {
    bool& kept = params_[static_cast<std::size_t>(index)].b;
    if (kept == value) return;
    kept = value;
    ++paramsVersion_;
}
void Animator::setInteger(std::string_view name, int value) {
    int i = parameter(name, AnimatorParameterType::Int, "set");
    if (i >= 0) store(i, value);
}
void Animator::setBool(std::string_view name, bool value) {
    int i = parameter(name, AnimatorParameterType::Bool, "set");
    if (i >= 0) store(i, value);
}
void Animator::setTrigger(std::string_view name) {
    int i = parameter(name, AnimatorParameterType::Trigger, "set");
    // The trigger stays set until a transition that names it in a condition is taken, or
    // resetTrigger clears it.
    if (i >= 0) store(i, true);
}
void Animator::resetTrigger(std::string_view name) {
    int i = parameter(name, AnimatorParameterType::Trigger, "reset");
    if (i >= 0) store(i, false);
}
float Animator::getFloat(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? params_[static_cast<std::size_t>(i)].f : 0.0f;
}
int Animator::getInteger(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Int, "read");
    return i >= 0 ? params_[static_cast<std::size_t>(i)].i : 0;
}
bool Animator::getBool(std::string_view name) const {
    int i = parameter(name, AnimatorParameterType::Bool, "read", true);
    return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}

// ---------------------------------------------------------------- layers and states

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::getLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->layerIndex(layerName) : -1;
}

// Every access by a layer number from the caller passes here first. The action is a phrase that
// reads on into the word "layer", such as "set the weight of".
bool Animator::layerIndexOk(int layer, const char* action) const {
    if (layer >= 0 && static_cast<std::size_t>(layer) < layers_.size()) return true;
    Log::warning("Animator on \"" + gameObject()->name() + "\": cannot " + action + " layer " + std::to_string(layer) +
                 (controller_ ? " (the controller has " + std::to_string(layers_.size()) + ")" : " (no controller)"));
    return false;
}

float Animator::getLayerWeight(int layer) const {
    if (!layerIndexOk(layer, "read the weight of")) return 0.0f;
    // The first layer reports full weight whatever was stored for it.
    return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (!layerIndexOk(layer, "set the weight of")) return;
    // A NaN or infinite weight becomes 0; other values are clamped to the range 0 to 1.
    layers_[static_cast<std::size_t>(layer)].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// Both indices are used unchecked, so callers must pass a valid layer and a state that belongs to
// it.
const AnimatorState& Animator::stateData(int layer, int state) const {
    return controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

// Picks the one or two motions that the blend parameter lies between, with weights that add up to
// 1. The motions must be sorted by threshold. With thresholds 0, 2 and 5 and a parameter of 3,
// motion 1 weighs 2/3 and motion 2 weighs 1/3; at -1 motion 0 plays alone, and at 9 motion 2 does.
// A state without motions returns the default blend.
Animator::Blend Animator::blendOf(const AnimatorState& s) const {
    Blend r;
    if (s.motions.empty()) return r;
    r.a = 0;
    r.wa = 1.0f;
    if (s.blendParameter < 0 || s.motions.size() == 1) return r;
    const float p = params_[static_cast<std::size_t>(s.blendParameter)].f;
    const auto& m = s.motions;
    if (p <= m.front().threshold) return r;
    if (p >= m.back().threshold) {
        r.a = static_cast<int>(m.size()) - 1;
        return r;
    }
    // The parameter is now strictly between the first and last thresholds, so this finds an index
    // from 1 to size - 1 and lo is valid. As upper_bound skips thresholds equal to the parameter,
    // the threshold at hi is strictly greater than the one at lo and the division below is never
    // by zero.
    auto it = std::upper_bound(m.begin(), m.end(), p, [](float v, const AnimatorMotion& mo) { return v < mo.threshold; });
    int hi = static_cast<int>(it - m.begin());
    int lo = hi - 1;
    float t = (p - m[static_cast<std::size_t>(lo)].threshold) /
              (m[static_cast<std::size_t>(hi)].threshold - m[static_cast<std::size_t>(lo)].threshold);
    r.a = lo;
    // Exactly on a threshold, the lower motion keeps its full weight and no second clip is set, so
    // nothing is computed or fired for a clip that weighs nothing.
    if (t > 0.0f) {
        r.wa = 1.0f - t;
        r.b = hi;
        r.wb = t;
    }
    return r;
}

// Blends the clip lengths by the same weights as the motions, which keeps both clips in step on
// one normalized time. Clips of 1.0 s and 1.6 s at 2/3 and 1/3 give 1.2 s.
float Animator::lengthOf(const AnimatorState& s, const Blend& b) const {
    // With a length of one second, the normalized time of an empty state simply counts seconds at
    // speed 1, and its exit times still work.
    if (b.a < 0) return 1.0f; // an empty state
    const auto& clips = controller_->clips();
    float len = b.wa * clips[static_cast<std::size_t>(s.motions[static_cast<std::size_t>(b.a)].clip)].length;
    if (b.b >= 0) len += b.wb * clips[static_cast<std::size_t>(s.motions[static_cast<std::size_t>(b.b)].clip)].length;
    return len;
}

float Animator::speedMultiplierOf(const AnimatorState& s) const {
    return s.speedParameter < 0 ? 1.0f : params_[static_cast<std::size_t>(s.speedParameter)].f;
}

// Fills the state's cached motion with all that depends on float parameters, so that steady frames
// need not blend again. It writes through a const reference, and the result holds until the next
// change of floatsVersion_.
const Animator::Motion& Animator::workOutMotion(const StateRuntime& rt) const {
    Motion& m = rt.motion;
    const AnimatorState& s = *rt.data;
    const auto& clips = controller_->clips();
    m.blend = blendOf(s);
    m.clipA = m.blend.a < 0 ? nullptr : &clips[static_cast<std::size_t>(s.motions[static_cast<std::size_t>(m.blend.a)].clip)];
    m.clipB = m.blend.b < 0 ? nullptr : &clips[static_cast<std::size_t>(s.motions[static_cast<std::size_t>(m.blend.b)].clip)];
    m.length = lengthOf(s, m.blend);
    m.speedMultiplier = speedMultiplierOf(s);
    m.events = (m.clipA && !m.clipA->events.empty()) || (m.clipB && !m.clipB->events.empty());
    // Still means that neither clip has root motion; updateSteady requires it, as it does not
    // compute any.
    m.still = (!m.clipA || m.clipA->rootMotion == vec3::zero) && (!m.clipB || m.clipB->rootMotion == vec3::zero);
    m.floats = floatsVersion_;
    return m;
}

AnimatorStateInfo Animator::infoOf(int layer, const Playing& p) const {
    const AnimatorState& s = stateData(layer, p.state);
    const Motion& m = motionOf(layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)]);
    // This shared_ptr points to the state but shares ownership of the whole controller, so an info
    // that the game keeps remains readable after the controller is replaced.
    return AnimatorStateInfo(std::shared_ptr<const AnimatorState>(controller_, &s), static_cast<float>(p.time), m.length,
                             m.speedMultiplier);
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    if (!layerIndexOk(layer, "read the state of")) return {};
    return infoOf(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    if (!layerIndexOk(layer, "read the next state of")) return {};
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    // Outside a transition there is no next state, and l.next may hold leftovers of an earlier
    // one, so a default info is returned.
    return l.inTransition ? infoOf(layer, l.next) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
    if (!layerIndexOk(layer, "read the transition of")) return false;
    return layers_[static_cast<std::size_t>(layer)].inTransition;
}

// Looks for the state and leaves a request on its layer; no callback runs here. A second call for
// the same layer before the next update replaces the first request.
void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::warning("Animator on \"" + gameObject()->name() + "\" has no controller: cannot play \"" +
                     std::string(stateName) + "\"");
        return;
    }
    // Any negative layer means a search through all of them, from the first layer up.
    if (layer < 0) layer = -1;
    if (layer >= 0 && !layerIndexOk(layer, "play a state on")) return;
    int foundLayer = -1;
    int foundState = -1;
    auto lookIn = [&](int l, std::string_view name) {
        int s = controller_->stateIndex(l, name);
        // The first match is kept: a state name present on layers 0 and 2 plays on layer 0.
        if (s >= 0 && foundState < 0) {
            foundLayer = l;
            foundState = s;
        }
    };
    if (layer >= 0) {
        lookIn(layer, stateName);
    } else {
        for (int l = 0; l < layerCount(); ++l) lookIn(l, stateName);
    }
    if (foundState < 0) {
        // The plain name is tried first, so a state whose own name contains a dot is found before
        // this. Otherwise "Base.Run" is split at its first dot into layer "Base" and state "Run",
        // and a given layer number has to agree with that name.
        if (auto dot = stateName.find('.'); dot != std::string_view::npos) {
            int l = controller_->layerIndex(stateName.substr(0, dot));
            if (l >= 0 && (layer < 0 || layer == l)) lookIn(l, stateName.substr(dot + 1));
        }
    }
    if (foundState < 0) {
        Log::warning("Animator on \"" + gameObject()->name() + "\": state \"" + std::string(stateName) +
                     "\" could not be found");
        return;
    }
    LayerRuntime& l = layers_[static_cast<std::size_t>(foundLayer)];
    l.pendingPlay = foundState;
    // NaN starts the state at 0. Negative infinity passes through unchanged, since updateLayer
    // reads it as a request to keep the current time.
    l.pendingTime = std::isnan(normalizedTime) ? 0.0f : normalizedTime;
}

// Zero, negative and non-finite speeds all stop the animation; it does not play backwards.
void Animator::setSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// ---------------------------------------------------------------- avatar

void Animator::bind() const {
    // Set before the search, so that a missing bone is reported once and not searched for again in
    // each update; rebind() does search again.
    bound_ = true;
    if (!avatar_) {
        boundRoot_ = Ref<Transform>(transform());
        return;
    }
    Transform* root = findBone(transform(), avatar_->rootBone());
    boundRoot_ = Ref<Transform>(root);
    if (!root) {
        Log::warning("Animator on \"" + gameObject()->name() + "\": no bone \"" + avatar_->rootBone() +
                     "\" of the avatar \"" + avatar_->name() + "\" on or below it; nothing is bound");
    }
}

Transform* Animator::boundRoot() const {
    if (!bound_) bind();
    return boundRoot_.get();
}

// Restarts the state machine without touching parameters or layer weights. Called from a callback,
// the new generation makes the running update stop; the default states are then entered by the
// next one.
void Animator::rebind() {
    exitAll();
    ++generation_;
    resetLayers();
    bind();
}

void Animator::resetLayers() {
    if (!controller_) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerRuntime& l = layers_[i];
        l.current = Playing{};
        l.current.state = controller_->layers()[i].defaultState;
        l.next = Playing{};
        l.inTransition = false;
        // The default state is assigned but not yet entered: its OnStateEnter is left to the next
        // update.
        l.needsStart = true;
        l.pendingPlay = -1;
    }
    deltaPosition_ = vec3::zero;
}

// Gives every entered state its exit callback, the destination of a running transition before its
// source. If a behaviour replaces the state machine meanwhile, the loop has to stop, because l no
// longer belongs to the current layers.
void Animator::exitAll() {
    if (!controller_) return;
    const unsigned gen = generation_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerRuntime& l = layers_[i];
        // A layer that has not started has entered no state, so it has none to exit.
        if (l.needsStart) continue;
        if (l.inTransition && !call(l, static_cast<int>(i), l.next, Callback::Exit)) return;
        if (!call(l, static_cast<int>(i), l.current, Callback::Exit)) return;
        if (gen != generation_) return;
        l.needsStart = true; // exited: a later exitAll must not exit it again
    }
}

// ---------------------------------------------------------------- the update

// Inline in update(): most updates of most animators take it.
inline bool Animator::updateSteady(float dt) {
    // The short path serves one layer with a started state, no pending play, no transition running
    // or possible, no clip events and no root motion. Whenever it returns false it has changed
    // nothing, so updateFully can do the whole update from the start.
    if (layers_.size() != 1) return false;
    LayerRuntime& l = layers_[0];
    if (l.needsStart || l.pendingPlay >= 0 || l.inTransition || transitionsMayHold(l)) return false;
    Playing& p = l.current;
    StateRuntime& rt = l.states[static_cast<std::size_t>(p.state)];
    // The cached motion belongs to older float values; the full path goes through motionOf in
    // advance.
    if (rt.motion.floats != floatsVersion_) return false;
    const Motion& m = rt.motion;
    const AnimatorState& s = *rt.data;
    const float rate = std::max(0.0f, s.speed * m.speedMultiplier);
    // A root that does not move: its motion is zero, as a finite scale of the clips' zero.
    if (m.events || !m.still || !std::isfinite(dt * rate)) return false;
    updating_ = true;
    const unsigned gen = generation_;
    p.prevTime = p.time;
    // The same step as in advance, in double precision so that small frame steps are not lost once
    // the time has grown large.
    p.time += static_cast<double>(dt) * rate / m.length;
    p.fresh = false;
    const bool complete = call(l, 0, p, Callback::Update) && gen == generation_;
    if (complete) {
        // rootStaysStill with no motion.
        if (handlersWorld_ == GameObject::worldVersion() && handlers_.empty()) {
            deltaPosition_ = vec3::zero;
        } else {
            // Handlers are called even when nothing moves, and moveRoot also rebuilds their list
            // if it is out of date.
            moveRoot(vec3::zero);
        }
    }
    updating_ = false;
    releaseRetired();
    return true;
}

void Animator::update(float deltaTime) {
    if (!controller_) return;
    // An animator updated again by one of its own callbacks would advance layers that are halfway
    // through their step.
    if (updating_) {
        warnNestedUpdate();
        return;
    }
    // A negative or non-finite time step counts as zero; callbacks and pending plays are still
    // handled.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    if (!bound_) bind();
    const float dt = deltaTime * speed_;
    if (!updateSteady(dt)) updateFully(dt);
}

void Animator::warnNestedUpdate() const {
    Log::warning("Animator on \"" + gameObject()->name() + "\": update() called from inside its own update; ignored");
}

// Updates the layers in order and moves the root once all are done. When a callback replaced or
// rebound the state machine, the remaining layers and the root are left alone for this update.
void Animator::updateFully(float dt) {
    updating_ = true;
    const unsigned gen = generation_;
    Vector3 rootMotion{0.0f};
    bool complete = true;
    // A callback that replaces the layers changes the generation, which ends the loop.
    const std::size_t layerCount = layers_.size();
    for (std::size_t i = 0; i < layerCount && complete; ++i) {
        complete = updateLayer(layers_[i], static_cast<int>(i), dt, rootMotion) && gen == generation_;
    }
    if (complete) {
        if (rootStaysStill(rootMotion)) {
            deltaPosition_ = vec3::zero;
        } else {
            moveRoot(rootMotion);
        }
    }
    updating_ = false;
    releaseRetired();
}

void Animator::updateAll(const std::vector<Animator*>& animators, std::size_t count, float dt, float unscaledDt) {
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators[i];
        // Each slot is read when its turn comes, so an entry that has become null by then is
        // passed over.
        if (!a || !a->isActiveAndEnabled()) continue;
        const float step = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt;
        // Written as a negation so that a NaN step is skipped as well as zero and negative ones.
        if (!(step > 0.0f)) continue;
        guarded(a, "animator update", [&] { a->update(step); });
    }
}

void Animator::freeRetired() {
    // Clips, states and behaviours replaced by a callback stayed alive until here.
    retired_.clear();
    // Freed after the layers, whose states hold pointers into these controllers.
    retiredControllers_.clear();
}

// Inline in the layer's update: most frames of most states fire no event.
inline bool Animator::advance(const LayerRuntime& l, int layer, Playing& p, float dt, Vector3& motion) {
    const StateRuntime& rt = l.states[static_cast<std::size_t>(p.state)];
    const AnimatorState& s = *rt.data;
    const Motion& m = motionOf(rt);
    const Blend b = m.blend;
    const float length = m.length;
    // A negative product of speed and multiplier is held at 0, so play time does not run
    // backwards; the event and exit time tests rely on that.
    const float rate = std::max(0.0f, s.speed * m.speedMultiplier);
    p.prevTime = p.time;
    // Normalized time counts passes: 0.1 s at rate 1.5 over a length of 2 s adds 0.075.
    p.time += static_cast<double>(dt) * rate / length;
    // In the first advance after entering, the start time itself belongs to the window, so an
    // event exactly there fires. Later windows leave their start out, as the frame before covered
    // it.
    const bool inclusive = p.fresh;
    p.fresh = false;
    if (b.a < 0) return true;

    const AnimationClip& ca = *m.clipA;
    // Root motion is taken as movement per second of play, scaled by the clip's blend weight: 2
    // units at weight 0.5, rate 1 and a step of 0.1 s give 0.1.
    motion = ca.rootMotion * (b.wa * dt * rate);
    const AnimationClip* cb = m.clipB;
    if (cb) motion += cb->rootMotion * (b.wb * dt * rate);
    // Events: on the first layer always, on the others while they weigh anything.
    if (!m.events || (layer != 0 && !(l.weight > 0.0f))) return true;
    return fireClipEvents(ca, cb, p.prevTime, p.time, inclusive, s.loop);
}

bool Animator::fireClipEvents(const AnimationClip& a, const AnimationClip* b, double from, double to, bool inclusive,
                              bool loop) {
    // If an event of the first clip replaced the state machine, the second clip's events must not
    // fire any more.
    if (!a.events.empty() && !fireEvents(a, from, to, inclusive, loop)) return false;
    if (b && !b->events.empty() && !fireEvents(*b, from, to, inclusive, loop)) return false;
    return true;
}

bool Animator::updateLayer(LayerRuntime& l, int layer, float dt, Vector3& rootMotion) {
    const AnimatorControllerLayer& data = controller_->layers()[static_cast<std::size_t>(layer)];
    bool enteredCurrent = false;
    bool enteredNext = false;

    // 1. Start, a pending play, or the advance.
    if (l.needsStart || l.pendingPlay >= 0) {
        const int target = l.pendingPlay >= 0 ? l.pendingPlay : data.defaultState;
        // A first start without a pending play uses the keep-time mark; as there is no time to
        // keep yet, it becomes 0 below.
        const float t = l.pendingPlay >= 0 ? l.pendingTime : kKeepTime;
        const bool keepTime = std::isinf(t) && t < 0.0f;
        l.pendingPlay = -1;
        if (l.needsStart) {
            l.needsStart = false;
            l.inTransition = false;
            // Time and previous time are equal, so the state covers no ground yet, and the last
            // field marks it fresh for its first advance.
            l.current = Playing{target, keepTime ? 0.0 : t, keepTime ? 0.0 : t, true};
            if (!call(l, layer, l.current, Callback::Enter)) return false;
            enteredCurrent = true;
        } else if (keepTime && target == l.current.state) {
            // Already playing: carry on, dropping a transition away from it.
            if (l.inTransition) {
                l.inTransition = false;
                if (!call(l, layer, l.next, Callback::Exit)) return false;
            }
        } else if (keepTime && l.inTransition && target == l.next.state) {
            // Already on its way: arrive now.
            l.inTransition = false;
            if (!call(l, layer, l.current, Callback::Exit)) return false;
            l.current = l.next;
        } else {
            // Whatever was playing ends first: a transition's destination exits, then the current
            // state, and then the requested state enters. An explicit time comes here even for the
            // state already playing, which therefore restarts.
            if (l.inTransition) {
                l.inTransition = false;
                if (!call(l, layer, l.next, Callback::Exit)) return false;
            }
            if (!call(l, layer, l.current, Callback::Exit)) return false;
            l.current = Playing{target, keepTime ? 0.0 : t, keepTime ? 0.0 : t, true};
            if (!call(l, layer, l.current, Callback::Enter)) return false;
            enteredCurrent = true;
        }
    }
    Vector3 motionCurrent{0.0f};
    Vector3 motionNext{0.0f};
    // A state entered in this update shows its start time for one frame: it is neither advanced
    // nor given an update callback.
    if (!enteredCurrent) {
        if (!advance(l, layer, l.current, dt, motionCurrent)) return false;
        if (l.inTransition) {
            if (!advance(l, layer, l.next, dt, motionNext)) return false;
            l.elapsed += dt;
            if (l.elapsed + kTimeTolerance >= l.duration) {
                l.inTransition = false;
                if (!call(l, layer, l.current, Callback::Exit)) return false;
                // The destination got its OnStateEnter when the transition began, so it takes over
                // as current with its time intact and no second enter call.
                l.current = l.next;
                // The old state is gone, so this frame's root motion comes entirely from the
                // destination.
                motionCurrent = motionNext;
                motionNext = vec3::zero;
            }
        }
    }

    // 2. Transitions.
    if (const AnimatorStateTransition* t = transitionsMayHold(l) ? chooseTransition(layer) : nullptr) {
        const bool wasInTransition = l.inTransition;
        if (!takeTransition(layer, *t, enteredCurrent, enteredNext)) return false;
        if (wasInTransition) {
            motionCurrent = motionNext; // the interrupted destination became the current state
            motionNext = vec3::zero;
        }
        // After an instant transition, the motion computed above belongs to the state just left.
        if (enteredCurrent) motionCurrent = vec3::zero;
    }

    // 3. Updates of the states that were already playing.
    if (!enteredCurrent && !call(l, layer, l.current, Callback::Update)) return false;
    if (l.inTransition && !enteredNext && !call(l, layer, l.next, Callback::Update)) return false;

    // The root follows the first layer alone, whatever the weights of the others. During a
    // transition the two motions are mixed linearly: 0.1 s into 0.4 s gives the destination a
    // quarter.
    if (layer == 0) {
        if (l.inTransition && l.duration > 0.0f) {
            float w = std::clamp(l.elapsed / l.duration, 0.0f, 1.0f);
            rootMotion += motionCurrent * (1.0f - w) + motionNext * w;
        } else {
            rootMotion += motionCurrent;
        }
    }
    return true;
}

bool Animator::fireEvents(const AnimationClip& clip, double from, double to, bool inclusive, bool loop) {
    // An empty window fires nothing unless its start is included, as for a fresh state updated
    // with no time step.
    if (clip.events.empty() || to < from || (to == from && !inclusive)) return true;
    if (!loop) {
        // A state that does not loop stops firing after its one pass, though its time keeps
        // growing; the window is cut at 1.
        if (from > 1.0) return true;
        return fireWindow(clip, from, std::min(to, 1.0), inclusive);
    }
    // The window is split into passes. From 0.9 to 1.2, pass 0 covers times above 0.9 up to 1.0
    // and pass 1 covers 0.0 to 0.2, so events at both 1.0 and 0.0 fire, each in its own pass.
    const long first = static_cast<long>(std::floor(from));
    const long last = static_cast<long>(std::floor(to));
    // When the limit applies, the latest passes are kept: from 0 to 100.5 the loop runs from 37 to
    // 100.
    for (long k = std::max(first, last - kMaxPassesPerUpdate + 1); k <= last; ++k) {
        const double lo = k == first ? from - static_cast<double>(k) : 0.0;
        const double hi = k == last ? to - static_cast<double>(k) : 1.0;
        // Passes after the first include their start, because no earlier window has covered time 0
        // of that pass.
        if (!fireWindow(clip, lo, hi, k != first || inclusive)) return false;
    }
    return true;
}

bool Animator::fireWindow(const AnimationClip& clip, double lo, double hi, bool inclusive) {
    const unsigned gen = generation_;
    for (const AnimationEvent& e : clip.events) {
        const double t = e.normalizedTime;
        if (t > hi) break; // events are in time order
        // Leaving the start out keeps an event that lay exactly on the last frame's end from
        // firing twice.
        if (inclusive ? t < lo : t <= lo) continue;
        gameObject()->sendMessage(e.functionName, e.argument);
        // The receiver may have replaced the state machine; the remaining events belong to states
        // that no longer play.
        if (gen != generation_) return false;
    }
    return true;
}

// All conditions must hold, so a transition without conditions holds at once and depends on its
// exit time, if it has one.
bool Animator::conditionsHold(const AnimatorStateTransition& t) const {
    const auto& defs = controller_->parameters();
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = params_[static_cast<std::size_t>(c.parameter)];
        // Greater and Less serve both number kinds, and the parameter's type picks the matching
        // pair of value and threshold.
        const bool isInt = defs[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v.b; break;
        case AnimatorConditionMode::IfNot: ok = !v.b; break;
        case AnimatorConditionMode::Greater: ok = isInt ? v.i > c.intThreshold : v.f > c.threshold; break;
        case AnimatorConditionMode::Less: ok = isInt ? v.i < c.intThreshold : v.f < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v.i == c.intThreshold; break;
        case AnimatorConditionMode::NotEquals: ok = v.i != c.intThreshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitTimeReached(const AnimatorStateTransition& t, const Playing& p, bool loop) {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // Once past it, unless a looping state passes its exit time once in every pass.
    if (!loop || e >= 1.0) return p.time >= e;
    // Finds the first crossing after the previous time. With an exit time of 0.75, a step from 1.7
    // to 1.8 crosses 1.75 and holds; a step from 1.8 to 1.9 has to wait for 2.75. A previous time
    // exactly on the crossing counts as already past it.
    double crossing = std::floor(p.prevTime) + e;
    if (crossing <= p.prevTime) crossing += 1.0;
    return crossing <= p.time;
}

const AnimatorStateTransition* Animator::chooseTransition(int layer) {
    const AnimatorControllerLayer& data = controller_->layers()[static_cast<std::size_t>(layer)];
    LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    const int next = l.inTransition ? l.next.state : -1;
    // Which transitions hold, other than by exit time, depends only on the state, the
    // running transition and the parameters: unchanged since they were last tested, only
    // those waiting for an exit time are tested again (in the same order).
    const bool retest = l.testedParams == paramsVersion_ && l.testedState == l.current.state && l.testedNext == next;
    const StateRuntime& rt = l.states[static_cast<std::size_t>(l.current.state)];
    // Nothing that could hold now depends on time, and all else failed with these same values.
    if (retest && !l.anyExitTimed && (l.inTransition || !rt.exitTimed)) return nullptr;
    const bool loop = data.states[static_cast<std::size_t>(l.current.state)].loop;
    // Transitions from any state come before the state's own, and within each list the first that
    // holds wins.
    for (const AnimatorStateTransition& t : data.anyStateTransitions) {
        if (retest && !t.hasExitTime) continue;
        if (!t.canTransitionToSelf &&
            (t.destination == l.current.state || (l.inTransition && t.destination == l.next.state))) {
            continue;
        }
        if (exitTimeReached(t, l.current, loop) && conditionsHold(t)) return &t;
    }
    if (!l.inTransition) { // a running transition is interrupted only from any state
        for (const AnimatorStateTransition& t : data.states[static_cast<std::size_t>(l.current.state)].transitions) {
            if (retest && !t.hasExitTime) continue;
            if (exitTimeReached(t, l.current, loop) && conditionsHold(t)) return &t;
        }
    }
    // Recorded after a search that found nothing. When a transition is returned, the old record
    // stays.
    l.testedParams = paramsVersion_;
    l.testedState = l.current.state;
    l.testedNext = next;
    return nullptr;
}

bool Animator::takeTransition(int layer, const AnimatorStateTransition& t, bool& enteredCurrent, bool& enteredNext) {
    const auto& defs = controller_->parameters();
    for (const AnimatorCondition& c : t.conditions) {
        // Used triggers are cleared before any callback runs, so a trigger set again in
        // OnStateExit or OnStateEnter survives for a later transition. store also moves
        // paramsVersion_ on, which forces a full test next time.
        if (defs[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger) store(c.parameter, false);
    }
    LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    if (l.inTransition) {
        // Interrupted: the running transition ends here, then the new one starts.
        l.inTransition = false;
        if (!call(l, layer, l.current, Callback::Exit)) return false;
        // The destination of the interrupted transition becomes the source of the new one, and it
        // takes its entered flag with it.
        l.current = l.next;
        enteredCurrent = enteredNext;
        enteredNext = false;
    }
    // The offset is a normalized start time, so 0.25 begins a quarter of the way into the pass.
    const Playing destination{t.destination, t.offset, t.offset, true};
    // Without a duration there is no overlap: exit and enter follow each other in the same update,
    // and inTransition stays false.
    if (t.duration <= 0.0f) {
        if (!call(l, layer, l.current, Callback::Exit)) return false;
        l.current = destination;
        if (!call(l, layer, l.current, Callback::Enter)) return false;
        enteredCurrent = true;
    } else {
        l.next = destination;
        l.inTransition = true;
        // The source keeps playing, and elapsed starts to grow with the next update.
        l.elapsed = 0.0f;
        l.duration = t.duration;
        if (!call(l, layer, l.next, Callback::Enter)) return false;
        enteredNext = true;
    }
    return true;
}

// The state's behaviours in turn, each handed info; false once one of them replaced the
// state machine.
[[gnu::always_inline]] inline bool Animator::runBehaviours(StateRuntime& rt, int layer, const AnimatorStateInfo& info,
                                                           Callback which) {
    // While this count is above zero, a replaced controller is retired instead of freed, since the
    // behaviours running here live in its states.
    ++callDepth_;
    const unsigned gen = generation_;
    bool done = true;
    for (std::size_t i = 0; i < rt.behaviours.size() && done; ++i) {
        StateMachineBehaviour* b = rt.behaviours[i].instance.get();
        const std::string* name = rt.behaviours[i].name;
        try {
            switch (which) {
            case Callback::Enter: b->OnStateEnter(*this, info, layer); break;
            case Callback::Update: b->OnStateUpdate(*this, info, layer); break;
            case Callback::Exit: b->OnStateExit(*this, info, layer); break;
            }
        } catch (const std::exception& e) {
            // An exception is reported under the behaviour's name and the next behaviour still
            // runs.
            reportException(this, *name + callbackName(static_cast<int>(which)), e.what());
        } catch (...) {
            reportException(this, *name + callbackName(static_cast<int>(which)), "unknown exception");
        }
        done = gen == generation_;
    }
    // The outermost call frees what was retired, unless an update is running, which does so itself
    // at its end.
    if (--callDepth_ == 0 && !updating_) releaseRetired();
    return done;
}

bool Animator::callBehaviours(StateRuntime& rt, int layer, const Playing& p, Callback which) {
    // The state's own info, as it is now; it stays so through the calls of this state, and
    // a call made by one of them builds its own. A controller replaced by a callback stays
    // alive (retired), with its states and their behaviours, until the outermost call or
    // the update is over.
    if (callDepth_ > 0) return callNested(rt, layer, p, which);
    // The state's kept info is built once and then just refreshed with the time, length and
    // multiplier, which avoids building a new one for every callback.
    const Motion& m = motionOf(rt);
    if (!rt.info.hasState()) rt.info = infoOf(layer, p);
    rt.info.normalizedTime = static_cast<float>(p.time);
    rt.info.length = m.length;
    rt.info.speedMultiplier = m.speedMultiplier;
    return runBehaviours(rt, layer, rt.info, which);
}

bool Animator::callNested(StateRuntime& rt, int layer, const Playing& p, Callback which) {
    // A local info, because the outer callback may still be reading the one kept in the state.
    const AnimatorStateInfo nested = infoOf(layer, p);
    return runBehaviours(rt, layer, nested, which);
}

// True when there is no motion and the handler list is current and empty, so moveRoot can be
// skipped.
bool Animator::rootStaysStill(const Vector3& localMotion) const {
    return localMotion == vec3::zero && handlersWorld_ == GameObject::worldVersion() && handlers_.empty();
}

void Animator::moveRoot(const Vector3& localMotion) {
    // Most clips have no root motion: a still root needs no turning into the world.
    deltaPosition_ = localMotion == vec3::zero ? vec3::zero : transform()->rotation() * localMotion;
    const std::uint64_t world = GameObject::worldVersion();
    // The list holds raw pointers to components, so it is rebuilt as soon as the world version
    // differs from the one it was made for.
    if (handlersWorld_ != world) {
        handlers_.clear();
        for (const auto& c : gameObject()->components()) {
            Behaviour* b = c->asBehaviour();
            if (b && b->rootMotionHandler()) handlers_.push_back(b);
        }
        handlersWorld_ = world;
    }
    // Most animated objects have no handler: they skip the guarded calls' set-up.
    const bool handled = !handlers_.empty() && callRootMotionHandlers();
    if (!handled && applyRootMotion_ && deltaPosition_ != vec3::zero) applyBuiltinRootMotion();
}

bool Animator::callRootMotionHandlers() {
    bool handled = false;
    const std::size_t count = handlers_.size(); // the components as they were before the calls
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = handlers_[i];
        // Disabled or dying handlers do not count: if all are passed over, the result is false and
        // the built-in motion may apply.
        if (!b->enabled() || b->isMarkedForDestroy()) continue;
        handled = true;
        guarded(b, "OnAnimatorMove", [&] { b->rootMotionHandler()->OnAnimatorMove(*this); });
    }
    return handled;
}

void Animator::applyBuiltinRootMotion() {
    if (deltaPosition_ == vec3::zero) return;
    Transform* t = transform();
    // deltaPosition_ has already been turned by the object's rotation in moveRoot, so it is added
    // to the position as it is.
    t->setPosition(t->position() + deltaPosition_);
}

} // namespace platform

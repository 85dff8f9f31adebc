#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.hpp"
#include "platform/animation/AnimatorStateInfo.hpp"
#include "platform/animation/Avatar.hpp"
#include "platform/animation/StateMachineBehaviour.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// Normal: scaled time (frozen at time scale 0). UnscaledTime: real frame time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an animator controller on its object. Each frame, in the animation step, it
// advances every layer's state on scaled time, fires the clips' events as messages to its
// object, takes transitions (from any state first, then from the current state; one per
// layer and update), calls the state behaviours and applies root motion.
//
// One update of a layer:
//  1. a pending play() (or the first update) enters its state without advancing it;
//     otherwise the current state (and the destination of a running transition) advance
//     and fire the events they pass; a transition whose duration is over ends (the source
//     gets OnStateExit);
//  2. the first transition whose conditions hold (and whose exit time is reached) starts:
//     its triggers are consumed, its destination gets OnStateEnter (the source gets
//     OnStateExit at once for a transition of duration 0, else when it ends);
//  3. OnStateUpdate of each playing state that was not entered in this update.
//
// Every OnStateEnter is matched by one OnStateExit: play(), rebind() and a new controller
// exit the states they leave.
class Animator : public Behaviour {
public:
    // play()'s default time: start the state from 0, or carry on if it already plays.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // The controller. Setting one resets the state machine and the parameters to the
    // controller's defaults; nullptr leaves the animator idle.
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // Loads "assets/animators/NAME.json" through Resources and plays it; a controller that
    // cannot be loaded is logged and the current one stays.
    bool loadController(const std::string& name);

    // Parameters, by their case-sensitive names. An unknown name, or a parameter of another
    // kind, logs a warning and changes nothing (getters then answer 0 / false).
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name); // set until a transition consumes it
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const; // a trigger's pending state too

    // Layers and states.
    int layerCount() const;
    int getLayerIndex(std::string_view layerName) const; // -1 when absent
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    // The state playing on the layer (the source while a transition runs).
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; empty info when none runs.
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    bool isInTransition(int layer) const;
    // Goes to a state at the next update, without a transition. Layer -1: the first layer
    // that has the state. The name may be the state's or "Layer.State".
    void play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Advances the state machine by deltaTime seconds (× speed) now. The animation step
    // calls it every frame; tests and tools may call it directly.
    void update(float deltaTime);
    // The animation step's round: the first `count` of the animators (null, disabled or on an
    // inactive object: skipped), each on scaled or unscaled time as it is set to. Here so
    // that each update is inline in the loop.
    static void updateAll(const std::vector<Animator*>& animators, std::size_t count, float dt, float unscaledDt);

    float speed() const { return speed_; }
    void setSpeed(float speed); // 0 or more
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Avatar. setAvatar only records it; rebind() binds it (the first update binds too).
    // rebind() also sends every layer back to its default state (parameters are kept).
    const AvatarRef& avatar() const { return avatar_; }
    void setAvatar(AvatarRef avatar) { avatar_ = std::move(avatar); }
    void rebind();
    // The root bone the animator drives: the avatar's root bone found on its object or on
    // an active object below it; its own transform without an avatar; nullptr when the
    // avatar's bones are not there.
    Transform* boundRoot() const;

    // Root motion. The root motion of the last update, in world space; it moves the object
    // unless a RootMotionHandler behaviour on the object takes it, or applyRootMotion is off.
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool on) { applyRootMotion_ = on; }
    Vector3 deltaPosition() const { return deltaPosition_; }
    void applyBuiltinRootMotion(); // for a handler: moves the object by deltaPosition()

    // The first state behaviour instance of type T (any layer, any state).
    template <class T> T* getBehaviour() const;

protected:
    void onAttach() override;
    void onDetach() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        AnimatorParameterType type = AnimatorParameterType::Float; // the controller's, at hand
    };
    struct BehaviourSlot {
        const std::string* name = nullptr;
        std::unique_ptr<StateMachineBehaviour> instance;
    };
    struct Blend {
        int a = -1;
        float wa = 0.0f;
        int b = -1;
        float wb = 0.0f;
    };
    // What a state plays for the float parameters as they are: its blend, its length and
    // its speed parameter, worked out again only once a float parameter has changed.
    struct Motion {
        std::uint64_t floats = 0; // floatsVersion_ it was worked out for; 0: never
        Blend blend;
        const AnimationClip* clipA = nullptr; // the blend's clips
        const AnimationClip* clipB = nullptr;
        float length = 1.0f;
        float speedMultiplier = 1.0f;
        bool events = false; // either clip has events
        bool still = true;   // neither clip moves the root
    };
    struct StateRuntime {
        const AnimatorState* data = nullptr; // in the controller
        std::vector<BehaviourSlot> behaviours;
        mutable Motion motion;
        // The info its behaviours are handed (their state set on first use, the times at
        // every call); a call made from inside another call builds its own.
        AnimatorStateInfo info;
        bool exitTimed = false; // one of its transitions waits for an exit time
    };
    struct Playing {
        int state = -1;
        double time = 0.0;     // normalised
        double prevTime = 0.0; // before the last advance
        bool fresh = true;     // the next advance fires events at its start time too
    };
    struct LayerRuntime {
        Playing current;
        Playing next;
        bool inTransition = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
        bool needsStart = true;
        int pendingPlay = -1;
        float pendingTime = kKeepTime;
        std::vector<StateRuntime> states;
        bool anyExitTimed = false; // one of the any-state transitions waits for an exit time
        // The transitions were last tested from this state with these parameter values and
        // none held: until one of them changes, those without an exit time cannot hold.
        std::uint64_t testedParams = 0; // paramsVersion_; 0: not tested
        int testedState = -1;
        int testedNext = -1; // -1: not in a transition
    };
    enum class Callback { Enter, Update, Exit };

    // The parameter's index, or -1 after the warning (orTrigger: a trigger does for a bool).
    int parameter(std::string_view name, AnimatorParameterType type, const char* action, bool orTrigger = false) const;
    // The warning for a name parameter() did not answer: no controller, no such name, or another kind.
    [[gnu::cold, gnu::noinline]] void warnParameter(std::string_view name, AnimatorParameterType type, const char* action) const;
    void store(int index, int value);
    void store(int index, bool value);
    const AnimatorState& stateData(int layer, int state) const;
    Blend blendOf(const AnimatorState& s) const;
    float lengthOf(const AnimatorState& s, const Blend& b) const;
    float speedMultiplierOf(const AnimatorState& s) const;
    const Motion& motionOf(const StateRuntime& rt) const {
        return rt.motion.floats == floatsVersion_ ? rt.motion : workOutMotion(rt);
    }
    const Motion& workOutMotion(const StateRuntime& rt) const;
    // Whether a transition may hold: not when those tested last from the same state and
    // transition, with the same parameter values, did not and none waits for an exit time.
    bool transitionsMayHold(const LayerRuntime& l) const {
        return l.testedParams != paramsVersion_ || l.testedState != l.current.state ||
               l.testedNext != (l.inTransition ? l.next.state : -1) || l.anyExitTimed ||
               (!l.inTransition && l.states[static_cast<std::size_t>(l.current.state)].exitTimed);
    }
    AnimatorStateInfo infoOf(int layer, const Playing& p) const;
    bool layerIndexOk(int layer, const char* action) const;

    bool updateLayer(LayerRuntime& l, int layer, float dt, Vector3& rootMotion);
    // The update of an animator of one layer that stays in its state, fires no event and
    // moves no root (most animators, most frames): what updateLayer and moveRoot would do,
    // without what they would find to do nothing. False when it does not apply.
    [[gnu::always_inline]] bool updateSteady(float dt);
    void updateFully(float dt);
    [[gnu::cold, gnu::noinline]] void warnNestedUpdate() const;
    bool advance(const LayerRuntime& l, int layer, Playing& p, float dt, Vector3& motion);
    // The events the clips a and b (or null) pass from `from` to `to`, a's first.
    bool fireClipEvents(const AnimationClip& a, const AnimationClip* b, double from, double to, bool inclusive, bool loop);
    bool fireEvents(const AnimationClip& clip, double from, double to, bool inclusive, bool loop);
    bool fireWindow(const AnimationClip& clip, double lo, double hi, bool inclusive);
    bool conditionsHold(const AnimatorStateTransition& t) const;
    static bool exitTimeReached(const AnimatorStateTransition& t, const Playing& p, bool loop);
    const AnimatorStateTransition* chooseTransition(int layer);
    bool takeTransition(int layer, const AnimatorStateTransition& t, bool& enteredCurrent, bool& enteredNext);
    // The layer's behaviours of the state p plays (l is layers_[layer]); most states have none.
    bool call(LayerRuntime& l, int layer, const Playing& p, Callback which) {
        StateRuntime& rt = l.states[static_cast<std::size_t>(p.state)];
        return rt.behaviours.empty() || callBehaviours(rt, layer, p, which);
    }
    bool callBehaviours(StateRuntime& rt, int layer, const Playing& p, Callback which);
    [[gnu::noinline]] bool callNested(StateRuntime& rt, int layer, const Playing& p, Callback which);
    bool runBehaviours(StateRuntime& rt, int layer, const AnimatorStateInfo& info, Callback which);
    void releaseRetired() {
        if (!retired_.empty() || !retiredControllers_.empty()) freeRetired();
    }
    void freeRetired();
    void exitAll();
    void resetLayers();
    void bind() const;
    void moveRoot(const Vector3& localMotion);
    // moveRoot without work: no motion, and no handler on an object whose components are as
    // they were.
    bool rootStaysStill(const Vector3& localMotion) const;
    // Calls the enabled root motion handlers; true when one took the motion.
    [[gnu::noinline]] bool callRootMotionHandlers();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> params_;
    std::vector<LayerRuntime> layers_;
    // Replaced during an update or a state behaviour's call: freed once the update or the
    // outermost call is over, so that whatever runs still reads them.
    std::vector<std::vector<LayerRuntime>> retired_;
    std::vector<std::shared_ptr<const AnimatorController>> retiredControllers_;
    unsigned generation_ = 0; // changes when the state machine is replaced or reset
    std::uint64_t floatsVersion_ = 1; // changes when a float parameter changes
    std::uint64_t paramsVersion_ = 1; // changes when any parameter changes
    int callDepth_ = 0;          // state behaviour calls running
    bool updating_ = false;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    AvatarRef avatar_;
    mutable bool bound_ = false;
    mutable Ref<Transform> boundRoot_;
    bool applyRootMotion_ = true;
    Vector3 deltaPosition_{0.0f};
    // The behaviours of its object that take root motion, in component order, as the world
    // was at handlersWorld_ (GameObject::worldVersion: any component added or removed changes it).
    std::vector<Behaviour*> handlers_;
    std::uint64_t handlersWorld_ = 0;
};

template <class T> T* Animator::getBehaviour() const {
    for (const auto& layer : layers_) {
        for (const auto& state : layer.states) {
            for (const auto& slot : state.behaviours) {
                if (auto* t = dynamic_cast<T*>(slot.instance.get())) return t;
            }
        }
    }
    return nullptr;
}

} // namespace platform

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/MethodTable.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace platform {

class GameObject;
class Transform;
class Behaviour;
class Collider;
class RootMotionHandler;
struct Collision;
struct ControllerColliderHit;
struct Invocation;

// A part of an object. Components are created only through GameObject::addComponent
// (or a template) and destroyed with platform::destroy.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Sends a message to every component of this component's object.
    void sendMessage(std::string_view method, const Value& arg = {}) const;

    // The class name, for log lines.
    std::string typeName() const;

    // This component as a behaviour, or null: the loops that run every frame test with this
    // rather than a dynamic_cast.
    virtual Behaviour* asBehaviour() { return nullptr; }

protected:
    // Called by the platform when the component becomes part of the world (after its
    // template values are set, just before Awake) and when it is removed; platform
    // components use these to join and leave their systems.
    virtual void onAttach() {}
    virtual void onDetach() {}

private:
    friend class GameObject;
    friend class Engine;
    bool attached_ = false; // first: it fills the room left after Object's own fields
    GameObject* gameObject_ = nullptr;
};

// A component with the engine's lifecycle (each callback below says when it is called); it can
// be called by name, schedule delayed calls and run routines.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Behaviours come from pools by size, so that those made one after another lie side by
    // side in memory and the frame's loops over them read memory in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Behaviour* asBehaviour() final { return this; }
    // This behaviour as the taker of its animator's root motion, or null (found once, when
    // the behaviour is added to its object).
    RootMotionHandler* rootMotionHandler() const { return books_->rootMotionHandler; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Once, first of all: inside the creating call (a build's objects when it ends), or when its object activates.
    virtual void Awake() {}
    // Right after Awake, then each time it is enabled again or its object activated again.
    virtual void OnEnable() {}
    // Once, before its first Update: at step 3 of the next frame, in creation order; never inside the creating call.
    virtual void Start() {}
    // Every frame while it runs (started, enabled, on an active object): step 4, in creation order.
    virtual void Update() {}
    // At each fixed step of the frame (step 2, before Start and Update; none at time scale 0), before physics.
    virtual void FixedUpdate() {}
    // Every frame after the Updates, delayed calls, routines, animators and tweens: step 7, in creation order.
    virtual void LateUpdate() {}
    // When it is disabled or its object deactivated, and just before OnDestroy: only after an OnEnable.
    virtual void OnDisable() {}
    // Once, last: when its destroy is carried out (end of frame, children first), if it was awake.
    virtual void OnDestroy() {}
    // When the app goes to the background (true) or comes back (false), if it was awake.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Once, when the game quits (Engine::quit), if it was awake: before the systems stop and the store saves.
    virtual void OnApplicationQuit() {}

    // Physics, in a fixed step after the physics world's step, on each enabled behaviour of
    // both objects of a pair (a trigger pair only when one side has a body or is a controller):
    // the step a collider starts to touch a trigger,
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // each later step it still touches it,
    virtual void OnTriggerStay(Collider& /*other*/) {}
    // the step they part (not when a collider leaves the world by being disabled);
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // the step two colliders, neither a trigger, start to touch,
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // each later step they still touch,
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    // the step they part.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // Inside CharacterController::move, for each collider the move runs into.
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    // Whether its class overrides any of these callbacks (frame_callbacks bits; a class the
    // platform could not look at counts as overriding them all).
    bool overridesAny(std::uint8_t callbacks) const { return (frameCallbacks_ & callbacks) != 0; }

    // The methods of this class that may be called by name (none by default).
    virtual const MethodTable& methods() const;

    // Calls by name on this behaviour, in scaled time. They keep running while the behaviour
    // is disabled or its object inactive, and die with the behaviour.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float firstDelay, float period);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking() const;
    bool isInvoking(std::string_view method) const;

    // Routines owned by this behaviour.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

protected:
    // A behaviour whose Update has nothing to do until something is asked of it (a sound that
    // plays nothing) leaves the frame's Update calls with restUpdate(true), and comes back
    // with restUpdate(false) before its next Update could matter; it keeps its place among
    // the others. Its other callbacks are not touched.
    void restUpdate(bool resting);

private:
    friend class Engine;
    friend class Scheduler;
    // What the engine keeps about a behaviour beside its state: where it stands among the
    // others, its root-motion role, its delayed calls and routines. Kept apart (from the same
    // pools) so that a behaviour is small: the frame's loops read only its class pointer and
    // the fields of its own class, and for a small class these share one cache line.
    struct Books {
        std::uint64_t seq = 0;             // creation order among behaviours
        std::uint32_t listSlots[4] = {};   // where it stands in the engine's lists
        RootMotionHandler* rootMotionHandler = nullptr;
        std::vector<std::shared_ptr<Invocation>> invocations;
        std::vector<std::shared_ptr<RoutineState>> routines;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    std::uint8_t frameCallbacks_ = 0xff; // which per-frame callbacks its class overrides
    bool running_ = false;               // started, enabled, on an active object, alive
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableDelivered_ = false; // OnEnable delivered and OnDisable not yet
    bool updateResting_ = false;   // out of the Update calls (restUpdate)
    std::unique_ptr<Books> books_ = std::make_unique<Books>();
};

// The per-frame callbacks a class overrides, found when the component is added: the engine
// calls a behaviour only for these. A callback the check cannot see (declared private in
// the class) counts as overridden.
namespace frame_callbacks {
// The three per-frame callbacks, and the physics callbacks by kind (any of the three
// trigger ones, any of the three collision ones, the controller's hit).
enum : std::uint8_t {
    FixedUpdate = 1,
    Update = 2,
    LateUpdate = 4,
    Triggers = 8,
    Collisions = 16,
    ControllerHits = 32,
    All = 63
};


template <class T> constexpr std::uint8_t of() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint8_t m = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= FixedUpdate;
        } else {
            m |= FixedUpdate;
        }
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= Update;
        } else {
            m |= Update;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= LateUpdate;
        } else {
            m |= LateUpdate;
        }
        using OnTrigger = void (Behaviour::*)(Collider&);
        using OnCollision = void (Behaviour::*)(const Collision&);
        bool trigger = true;
        if constexpr (requires { &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit; }) {
            trigger = !std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger> ||
                      !std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>;
        }
        if (trigger) m |= Triggers;
        bool collision = true;
        if constexpr (requires { &T::OnCollisionEnter; &T::OnCollisionStay; &T::OnCollisionExit; }) {
            collision = !std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision> ||
                        !std::is_same_v<decltype(&T::OnCollisionStay), OnCollision> ||
                        !std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>;
        }
        if (collision) m |= Collisions;
        bool hit = true;
        if constexpr (requires { &T::OnControllerColliderHit; }) {
            hit = !std::is_same_v<decltype(&T::OnControllerColliderHit), void (Behaviour::*)(const ControllerColliderHit&)>;
        }
        if (hit) m |= ControllerHits;
        return m;
    }
}
} // namespace frame_callbacks

} // namespace platform

// Component's template members are defined at the end of GameObject.hpp.
#include "platform/core/GameObject.hpp"

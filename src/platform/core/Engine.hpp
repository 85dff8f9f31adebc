#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SceneManager.hpp"

namespace platform {

struct EngineConfig {
    std::uint64_t seed = 0;
    std::filesystem::path dataFolder; // empty: the preference store stays in memory
};

// The engine: owns every object, runs the frame loop and the clock, and holds the
// scheduler, the scene manager and the systems. One engine is current at a time; game code
// reaches it through the static helpers (GameObject::find, Time, destroy, ...).
//
// One frame, step(dt):
//  1. input (systems' beginFrame)
//  2. fixed steps while the scaled-time accumulator holds fixedDeltaTime: FixedUpdate of
//     all, systems' fixedStep (physics and its callbacks), routines waiting for the fixed
//     step; none while the time scale is 0
//  3. pending Starts
//  4. Update of all enabled behaviours on active objects
//  5. due delayed calls and delayed destroys, then routines whose wait is over
//  6. systems' animate (animators, tweens)
//  7. LateUpdate of all
//  8. routines waiting for the end of the frame; pending destroys; a requested scene switch
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current() {
        if (!current_) noEngine();
        return *current_;
    }
    static Engine* currentOrNull() { return current_; }

    void step(float unscaledDt = 1.0f / 60.0f);
    void run(int frames, float unscaledDt = 1.0f / 60.0f);

    // Orderly quit: OnApplicationQuit of every behaviour, then the systems, then the
    // preference store is saved. The engine keeps running until its owner stops stepping it.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void pauseApplication(bool paused);

    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    const EngineConfig& config() const { return config_; }

    template <class S> S& system() {
        const std::size_t slot = systemSlot<S>();
        if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<S&>(*systemSlots_[slot]);
        auto s = std::make_unique<S>();
        S& ref = *s;
        addSystem(slot, std::move(s), system_steps::of<S>());
        return ref;
    }
    template <class S> S* findSystem() {
        const std::size_t slot = systemSlot<S>();
        return slot < systemSlots_.size() ? static_cast<S*>(systemSlots_[slot]) : nullptr;
    }

    // Clock.
    float deltaTime() const { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.0001f ? s : 0.0001f; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double levelLoadTime() const { return levelLoadTime_; }
    int frameCount() const { return frameCount_; }
    // Real time: the simulated unscaled time, unless realtime pacing feeds wall-clock frames.
    double realtimeSinceStartup() const { return unscaledTime_; }

    // Objects (used by GameObject, Component and the free functions).
    GameObject* createObject(std::string name, Transform* parent);
    void attachComponent(GameObject& go, std::unique_ptr<Component> c);
    // The same, knowing which per-frame callbacks the component's class overrides
    // (frame_callbacks::of<T>()); a behaviour is called only for those.
    void attachComponent(GameObject& go, std::unique_ptr<Component> c, std::uint8_t frameCallbacks);
    void markForDestroy(Object* object);
    void setActive(GameObject& go, bool active);
    void setEnabled(Behaviour& b, bool on);
    // Puts a running behaviour into or out of the Update calls as it stops or starts resting.
    void restUpdate(Behaviour& b);
    void reparented(GameObject& go);
    void keepOnLoad(GameObject& go);
    GameObject* instantiate(const Template& t, Transform* parent);
    // Called after each instance of a template has been built, with the template and the
    // instance's root (the executable prints the screens it creates).
    void addInstantiatedListener(std::function<void(const Template&, GameObject&)> listener);
    // Every object in creation order. Objects destroyed in an earlier frame may still be in
    // it for a while, inactive and no longer alive (they are let go in batches).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int behaviourCount() const;

    // Builds the scene's objects; they wake when the build ends (used by the scene manager).
    void build(const std::function<void()>& builder);
    // Destroys every root not kept across loads, now (used by the scene manager).
    void destroySceneRoots();
    void markLevelLoaded() { levelLoadTime_ = time_; }

    // The first active object with the name (or tag) in creation order, and every active one
    // with the tag; served from an index (used by GameObject's finders).
    // Changes with every object or component added, marked for destroy or removed, and every
    // change of an object's activation, in any engine (never 0).
    static std::uint64_t worldVersion();
    GameObject* findByName(std::string_view name) const;
    GameObject* findRootByName(std::string_view name, std::string_view below) const;
    GameObject* findByTag(std::string_view tag) const;
    std::vector<GameObject*> findAllByTag(std::string_view tag) const;
    void renamed(GameObject& go, std::string name);
    void retagged(GameObject& go, std::string tag);

private:
    static inline Engine* current_ = nullptr;
    [[noreturn]] static void noEngine();

    // Each system class has its own place in systemSlots_, handed out on the first use of the
    // class in any engine: finding a system is an index, not a hash of its type.
    static std::size_t nextSystemSlot();
    template <class S> static std::size_t systemSlot() {
        static const std::size_t slot = nextSystemSlot();
        return slot;
    }
    void addSystem(std::size_t slot, std::unique_ptr<EngineSystem> system, std::uint8_t steps);
    // Calls one frame step on the systems that have it, in the order they were made.
    template <class F> void stepSystems(int step, std::string_view what, F&& call);

    void wakeComponent(Component& c);
    void deliverActivation(GameObject& go, bool nowActive);
    void updateHierarchyActive(GameObject& go, bool parentActive);
    void stopRoutinesOf(GameObject& go);
    void processDestroys();
    void destroyTree(GameObject& go, std::vector<GameObject*>& freed);
    void destroyComponentNow(Component& c);
    void runStarts();
    void finishBuild(std::size_t firstBuilt);

    // Things in creation order (by a sequence number), with holes where one left: filled
    // again if it comes back, squeezed out once they are a good part of the list.
    template <class T> struct OrderedList {
        struct Slot {
            std::uint64_t seq;
            T* item;
        };
        std::vector<Slot> slots;
        std::size_t holes = 0;
        unsigned version = 0; // changes when slots move
        int which = 0;        // which of the item's slot hints (listSlots_) this list keeps
        void insert(T& item);
        void remove(T& item);
        bool squeeze(bool force);
        void rehint(std::size_t from);
    };
    using BehaviourList = OrderedList<Behaviour>;
    static std::uint64_t seqOf(const GameObject& g) { return g.seq_; }
    static std::uint64_t seqOf(const Behaviour& b) { return b.books_->seq; }
    static std::uint32_t& hintOf(GameObject& g, int which) { return g.listSlots_[which]; }
    static std::uint32_t& hintOf(Behaviour& b, int which) { return b.books_->listSlots[which]; }
    // Puts a behaviour into or out of the lists of its callbacks as it starts or stops running.
    void syncRunning(Behaviour& b);
    template <int Callback> void runCallbacks(BehaviourList& list);
    void squeezeLists();

    // Objects by name and by tag, each list in creation order ("Untagged" is not listed).
    // Names and tags are short: they are hashed eight bytes at a time with a multiply and a
    // shift, a fraction of the general string hash (the finders are called every frame).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept;
    };
    using ObjectList = OrderedList<GameObject>;
    struct ObjectIndex {
        std::unordered_map<std::string, ObjectList, NameHash, std::equal_to<>> lists;
        int which = 0;                 // which of the objects' slot hints its lists keep
        std::uint64_t keysVersion = 1; // changes whenever a key comes or goes
        // The answers to recent look-ups, so that the finders called every frame with the same
        // few names and tags skip the hash table: a caller's text picks a pair of places by
        // where it lies in memory, and an answer there counts only if its text is the same and
        // no key came or went since.
        static constexpr std::size_t kMemoText = 24; // longer keys always go to the table
        struct Memo {
            const ObjectList* list = nullptr; // null: no object has the key
            std::uint64_t keysVersion = 0;    // 0: nothing kept here
            std::uint8_t size = 0;
            char text[kMemoText] = {};
            bool holds(std::string_view key, std::uint64_t version) const;
        };
        static std::size_t placeOf(std::string_view key);
        const ObjectList* findAndKeep(std::string_view key) const;
        mutable std::array<Memo, 64> memo{};

        const ObjectList* find(std::string_view key) const;
        void add(const std::string& key, GameObject& go);
        void remove(const std::string& key, GameObject& go);
    };
    static GameObject* firstActive(const ObjectList* list);
    void releaseDestroyed(bool all);

    EngineConfig config_;
    Engine* previous_ = nullptr;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_; // in creation order
    std::vector<EngineSystem*> systemSlots_;             // by systemSlot<S>(), null where none
    std::array<std::vector<EngineSystem*>, 5> systemsByStep_; // by system_steps bit, in creation order

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::function<void(const Template&, GameObject&)>> instantiatedListeners_;
    BehaviourList behaviours_{{}, 0, 0, 0};      // every behaviour
    // Running behaviours whose class has the callback.
    BehaviourList fixedUpdates_{{}, 0, 0, 1}, updates_{{}, 0, 0, 2}, lateUpdates_{{}, 0, 0, 3};
    int iterating_ = 0;                          // callback loops running (no squeezing then)
    std::uint64_t nextBehaviourSeq_ = 1;
    std::uint64_t nextObjectSeq_ = 1;
    std::size_t destroyedObjects_ = 0; // destroyed objects still held in objects_
    ObjectIndex byName_{{}, 0}, byTag_{{}, 1};
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Object*> pendingDestroy_;
    int building_ = 0;
    std::vector<GameObject*> built_;

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double levelLoadTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int frameCount_ = 0;
    bool inFixed_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

} // namespace platform

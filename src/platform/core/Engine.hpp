#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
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

    static Engine& current();
    static Engine* currentOrNull();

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
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        if (it != systemIndex_.end()) return static_cast<S&>(*it->second);
        auto s = std::make_unique<S>();
        S& ref = *s;
        systemIndex_[std::type_index(typeid(S))] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class S> S* findSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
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
    void markForDestroy(Object* object);
    void setActive(GameObject& go, bool active);
    void setEnabled(Behaviour& b, bool on);
    void reparented(GameObject& go);
    void keepOnLoad(GameObject& go);
    GameObject* instantiate(const Template& t, Transform* parent);
    // Called after each instance of a template has been built, with the template and the
    // instance's root (the executable prints the screens it creates).
    void addInstantiatedListener(std::function<void(const Template&, GameObject&)> listener);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int behaviourCount() const;

    // Builds the scene's objects; they wake when the build ends (used by the scene manager).
    void build(const std::function<void()>& builder);
    // Destroys every root not kept across loads, now (used by the scene manager).
    void destroySceneRoots();
    void markLevelLoaded() { levelLoadTime_ = time_; }

private:
    void wakeComponent(Component& c);
    void deliverActivation(GameObject& go, bool nowActive);
    void updateHierarchyActive(GameObject& go, bool parentActive);
    void stopRoutinesOf(GameObject& go);
    void processDestroys();
    void destroyTree(GameObject& go, std::vector<GameObject*>& freed);
    void destroyComponentNow(Component& c);
    void runStarts();
    void forEachRunning(const char* what, void (Behaviour::*callback)());
    void finishBuild(std::size_t firstBuilt);

    EngineConfig config_;
    Engine* previous_ = nullptr;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::function<void(const Template&, GameObject&)>> instantiatedListeners_;
    std::vector<Behaviour*> behaviours_;
    bool behavioursDirty_ = false;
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

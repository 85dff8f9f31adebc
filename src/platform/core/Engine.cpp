#include "platform/core/Engine.hpp"

#include <algorithm>
#include <unordered_set>

#include "platform/animation/RootMotionHandler.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/Http.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace platform {
namespace {
Engine* g_current = nullptr;
constexpr float kMaxDeltaTime = 1.0f / 3.0f;
} // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    previous_ = g_current;
    g_current = this;
    Statics::resetAll();
    Random::seed(config_.seed);
    Host::setDataFolder(config_.dataFolder);
    Config::load(); // the release's values, with the data folder's overrides
    // A start is a fresh launch: whatever the last run did not save is gone.
    PlayerPrefs::dropUnsaved();
    if (config_.dataFolder.empty()) {
        PlayerPrefs::close();
    } else {
        PlayerPrefs::open(config_.dataFolder);
    }
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Everything goes, kept roots included, with the usual OnDisable and OnDestroy.
    for (auto& go : objects_) {
        if (!go->transform_->parent_) markForDestroy(go.get());
    }
    processDestroys();
    scheduler_.clear();
    systems_.clear();
    systemIndex_.clear();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw MissingReference("No engine is running");
    return *g_current;
}
Engine* Engine::currentOrNull() { return g_current; }

int Engine::behaviourCount() const {
    return static_cast<int>(std::count_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b; }));
}

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    raw->inBuild_ = building_ > 0;
    objects_.push_back(std::move(go));
    auto t = std::make_unique<Transform>();
    raw->transform_ = t.get();
    t->gameObject_ = raw;
    t->attached_ = true;
    raw->components_.push_back(std::move(t));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    }
    raw->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
    if (raw->inBuild_) built_.push_back(raw);
    return raw;
}

void Engine::attachComponent(GameObject& go, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = &go;
    go.components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        b->rootMotionHandler_ = dynamic_cast<RootMotionHandler*>(b);
        behaviours_.push_back(b);
    }
    if (go.inBuild_) return; // wakes when the build ends
    wakeComponent(*raw);
}

void Engine::wakeComponent(Component& c) {
    if (!c.attached_) {
        c.attached_ = true;
        guarded(&c, "attach", [&] { c.onAttach(); });
    }
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || !c.gameObject_->activeInHierarchy_ || c.isMarkedForDestroy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        guarded(b, "Awake", [&] { b->Awake(); });
    }
    if (b->enabled_ && !b->enableDelivered_ && c.gameObject_->activeInHierarchy_) {
        b->enableDelivered_ = true;
        guarded(b, "OnEnable", [&] { b->OnEnable(); });
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStarts_.emplace_back(b);
        }
    }
}

void Engine::setEnabled(Behaviour& b, bool on) {
    if (b.enabled_ == on) return;
    b.enabled_ = on;
    if (!b.awoken_ || !b.gameObject_ || !b.gameObject_->activeInHierarchy_ || b.gameObject_->inBuild_) return;
    if (on && !b.enableDelivered_) {
        b.enableDelivered_ = true;
        guarded(&b, "OnEnable", [&] { b.OnEnable(); });
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            pendingStarts_.emplace_back(&b);
        }
    } else if (!on && b.enableDelivered_) {
        b.enableDelivered_ = false;
        guarded(&b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void Engine::setActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    Transform* parent = go.transform_->parent_;
    updateHierarchyActive(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void Engine::reparented(GameObject& go) {
    Transform* parent = go.transform_->parent_;
    updateHierarchyActive(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void Engine::updateHierarchyActive(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        if (!go.inBuild_) deliverActivation(go, now);
    }
    // Copy: callbacks may change the children.
    auto children = go.transform_->children_;
    for (Transform* child : children) updateHierarchyActive(*child->gameObject(), go.activeInHierarchy_);
}

void Engine::deliverActivation(GameObject& go, bool nowActive) {
    std::vector<Component*> comps;
    comps.reserve(go.components_.size());
    for (auto& c : go.components_) comps.push_back(c.get());
    if (nowActive) {
        for (Component* c : comps) {
            if (!go.activeInHierarchy_) break;
            wakeComponent(*c);
        }
    } else {
        stopRoutinesOf(go);
        for (Component* c : comps) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b && b->enableDelivered_) {
                b->enableDelivered_ = false;
                guarded(b, "OnDisable", [&] { b->OnDisable(); });
            }
        }
    }
}

void Engine::stopRoutinesOf(GameObject& go) {
    for (auto& c : go.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            auto copy = b->routines_;
            for (auto& r : copy) scheduler_.stop(r);
        }
    }
}

void Engine::keepOnLoad(GameObject& go) {
    go.transform_->root()->gameObject()->keepOnLoad_ = true;
}

void Engine::markForDestroy(Object* object) {
    if (!object || object->markedForDestroy_ || !object->life_->alive) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::error("Destroying the transform component is not permitted; destroy the object instead.");
        (void)t;
        return;
    }
    object->markedForDestroy_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Everything below goes with it.
        std::vector<GameObject*> below;
        go->collectHierarchy(below, true);
        for (GameObject* g : below) {
            g->markedForDestroy_ = true;
            for (auto& c : g->components_) c->markedForDestroy_ = true;
        }
    }
    pendingDestroy_.push_back(object);
}

void Engine::destroyComponentNow(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->enableDelivered_) {
            b->enableDelivered_ = false;
            guarded(b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (b->awoken_) guarded(b, "OnDestroy", [&] { b->OnDestroy(); });
        auto routines = b->routines_;
        for (auto& r : routines) scheduler_.stop(r);
        for (auto& inv : b->invocations_) inv->cancelled = true;
        b->invocations_.clear();
    }
    if (c.attached_) guarded(&c, "detach", [&] { c.onDetach(); });
    c.life_->alive = false;
}

void Engine::destroyTree(GameObject& go, std::vector<GameObject*>& freed) {
    auto children = go.transform_->children_;
    for (Transform* child : children) destroyTree(*child->gameObject(), freed);
    // Components in reverse order, the transform last.
    for (auto it = go.components_.rbegin(); it != go.components_.rend(); ++it) {
        if ((*it)->life_->alive) destroyComponentNow(**it);
    }
    go.life_->alive = false;
    freed.push_back(&go);
}

void Engine::processDestroys() {
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<GameObject*> freedObjects;
        std::vector<Component*> freedComponents;
        for (Object* o : batch) {
            if (!o->life_->alive) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                destroyTree(*go, freedObjects);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (c->gameObject_->life_->alive) {
                    destroyComponentNow(*c);
                    freedComponents.push_back(c);
                }
            }
        }
        if (freedObjects.empty() && freedComponents.empty()) continue;
        std::unordered_set<const void*> gone;
        for (GameObject* g : freedObjects) {
            gone.insert(g);
            for (auto& c : g->components_) gone.insert(c.get());
        }
        for (Component* c : freedComponents) gone.insert(c);
        for (Behaviour*& b : behaviours_) {
            if (b && gone.count(b)) {
                b = nullptr;
                behavioursDirty_ = true;
            }
        }
        for (Component* c : freedComponents) {
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* g : freedObjects) {
            Transform* parent = g->transform_->parent_;
            if (parent && !gone.count(parent->gameObject())) std::erase(parent->children_, g->transform_);
        }
        std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return gone.count(p.get()) != 0; });
    }
    if (behavioursDirty_) {
        std::erase(behaviours_, nullptr);
        behavioursDirty_ = false;
    }
}

GameObject* Engine::instantiate(const Template& t, Transform* parent) {
    GameObject* root = nullptr;
    build([&] {
        root = createObject(t.name, parent);
        if (t.build) t.build(*root);
    });
    if (root && !instantiatedListeners_.empty()) {
        auto listeners = instantiatedListeners_;
        for (auto& l : listeners) guarded(nullptr, "instantiated", [&] { l(t, *root); });
    }
    return root;
}

void Engine::addInstantiatedListener(std::function<void(const Template&, GameObject&)> listener) {
    instantiatedListeners_.push_back(std::move(listener));
}

void Engine::build(const std::function<void()>& builder) {
    std::size_t first = built_.size();
    ++building_;
    guarded(nullptr, "build", builder);
    --building_;
    if (building_ == 0) finishBuild(first);
}

void Engine::finishBuild(std::size_t firstBuilt) {
    std::vector<GameObject*> created(built_.begin() + static_cast<std::ptrdiff_t>(firstBuilt), built_.end());
    built_.clear();
    std::unordered_set<GameObject*> inSet(created.begin(), created.end());
    // Wake in hierarchy order: each built root (a built object whose parent was not built
    // here), depth first.
    std::vector<GameObject*> order;
    for (GameObject* g : created) {
        GameObject* p = g->parentObject();
        if (p && inSet.count(p)) continue;
        std::vector<GameObject*> tree;
        g->collectHierarchy(tree, true);
        for (GameObject* t : tree) {
            if (inSet.count(t)) order.push_back(t);
        }
    }
    for (GameObject* g : order) {
        g->inBuild_ = false;
        // Active flags may have been changed during the build without callbacks.
        GameObject* p = g->parentObject();
        g->activeInHierarchy_ = g->activeSelf_ && (!p || p->activeInHierarchy_);
    }
    for (GameObject* g : order) {
        if (!g->life_->alive) continue;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) wakeComponent(*c);
    }
}

void Engine::destroySceneRoots() {
    std::vector<GameObject*> roots;
    for (auto& go : objects_) {
        if (!go->transform_->parent_ && !go->keepOnLoad_) roots.push_back(go.get());
    }
    for (GameObject* r : roots) markForDestroy(r);
    processDestroys();
    for (auto& s : systems_) guarded(nullptr, "scene unloaded", [&] { s->sceneUnloaded(); });
}

// ---------------------------------------------------------------- the frame

void Engine::runStarts() {
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || b->isMarkedForDestroy() || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        guarded(b, "Start", [&] { b->Start(); });
    }
    pendingStarts_.clear();
}

// Calls one per-frame callback on every started, enabled behaviour of an active object, in
// creation order. Behaviours created during the loop wait for the next frame.
void Engine::forEachRunning(const char* what, void (Behaviour::*callback)()) {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_)
            guarded(b, what, [&] { (b->*callback)(); });
    }
}

void Engine::step(float unscaledDt) {
    Engine* saved = g_current;
    g_current = this;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = std::min(unscaledDt, kMaxDeltaTime) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDt;

    // 1. input
    for (auto& s : systems_) guarded(nullptr, "input", [&] { s->beginFrame(); });

    // 2. fixed steps
    if (timeScale_ > 0.0f) {
        fixedAccumulator_ += deltaTime_;
        int guard = 0;
        while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && guard++ < 16) {
            fixedAccumulator_ -= fixedDeltaTime_;
            inFixed_ = true;
            forEachRunning("FixedUpdate", &Behaviour::FixedUpdate);
            for (auto& s : systems_) guarded(nullptr, "fixed step", [&] { s->fixedStep(fixedDeltaTime_); });
            scheduler_.runFixedStepRoutines();
            inFixed_ = false;
        }
    }

    // 3. pending Starts
    runStarts();

    // 4. Update
    forEachRunning("Update", &Behaviour::Update);

    // 5. delayed calls, then routines
    scheduler_.runDueInvocations();
    scheduler_.runDueRoutines();
    for (auto& s : systems_) guarded(nullptr, "after update", [&] { s->afterUpdate(); });

    // 6. animation and tweens
    for (auto& s : systems_) guarded(nullptr, "animate", [&] { s->animate(deltaTime_, unscaledDeltaTime_); });

    // 7. LateUpdate
    forEachRunning("LateUpdate", &Behaviour::LateUpdate);

    // 8. end of frame
    scheduler_.runEndOfFrameRoutines();
    for (auto& s : systems_) guarded(nullptr, "end of frame", [&] { s->endFrame(); });
    processDestroys();
    scenes_.processPending(*this);
    g_current = saved;
}

void Engine::run(int frames, float unscaledDt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) step(unscaledDt);
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_)) {
        if (b && b->awoken_) guarded(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    }
    for (auto& s : systems_) guarded(nullptr, "quit", [&] { s->quit(); });
    Http::cancelAll(); // a download never holds up the end
    PlayerPrefs::save();
}

void Engine::pauseApplication(bool paused) {
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_)) {
        if (b && b->awoken_) guarded(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    }
}

} // namespace platform

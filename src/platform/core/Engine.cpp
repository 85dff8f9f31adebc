/*
 * Runs a world of objects and behaviours: it creates them, wakes them, steps them frame by frame
 * and destroys them. A new behaviour gets a sequence number and joins lists ordered by it; a later
 * frame starts it, and syncRunning then moves it in and out of the per-frame lists whenever its
 * state changes. Destruction is two-stage: markForDestroy only queues, and processDestroys later
 * delivers the last callbacks and drops the objects from the indexes. Callbacks may re-enter most
 * of this, so state flags are set before a callback is made and loops walk copies or re-read
 * sizes. Name and tag lookups go through hash indexes of ordered lists, with a small memo in
 * front.
 */
#include "platform/core/Engine.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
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
// The longest frame that scaled time will follow. At time scale 1, a frame of 1 second moves
// deltaTime_ and time_ by a third of a second, while unscaledTime_ moves by the full second.
constexpr float kMaxDeltaTime = 1.0f / 3.0f;
// Holes are squeezed out of a list once there are this many and they are a quarter of it.
constexpr std::size_t kFewHoles = 32;
// Destroyed objects are let go once there are this many and they are a quarter of all.
constexpr std::size_t kFewDestroyed = 64;
// Objects with this tag are kept out of byTag_, so a search for it scans objects_ instead.
constexpr const char* kUntagged = "Untagged";
constexpr std::size_t kPrefetchAhead = 8;
// Lists shorter than this (a scene's few hundred behaviours) are not prefetched.
constexpr std::size_t kPrefetchFrom = 256;
} // namespace

// ---------------------------------------------------------------- ordered lists

template <class T> void Engine::OrderedList<T>::insert(T& item) {
    // The list stays sorted by seq, holes included. The hint remembers the item's last index and
    // may be stale, so it counts only when the slot there has the same seq.
    const std::uint64_t seq = seqOf(item);
    std::uint32_t& hint = hintOf(item, which);
    // The newest item goes at the end. No existing index changes, so version stays as it is and a
    // running loop will simply reach the new slot.
    if (slots.empty() || slots.back().seq < seq) {
        hint = static_cast<std::uint32_t>(slots.size());
        slots.push_back({seq, &item});
        return;
    }
    if (hint < slots.size() && slots[hint].seq == seq) { // its old place, kept as a hole
        if (!slots[hint].item) --holes;
        slots[hint].item = &item;
        return;
    }
    // The hint failed, but the place may still exist further along; a binary search by seq settles
    // it.
    auto it = std::lower_bound(slots.begin(), slots.end(), seq, [](const Slot& s, std::uint64_t q) { return s.seq < q; });
    const auto at = static_cast<std::size_t>(it - slots.begin());
    if (it != slots.end() && it->seq == seq) {
        if (!it->item) --holes;
        it->item = &item;
        hint = static_cast<std::uint32_t>(at);
        return;
    }
    // The item's place was squeezed out earlier, so a new slot is opened. With seqs 1, 2, 5,
    // inserting 3 puts it at index 2 and moves 5 to index 3: hints from there on are rewritten,
    // and the new version tells running loops that indexes have shifted.
    slots.insert(it, {seq, &item});
    rehint(at);
    ++version;
}

// Leaves a hole rather than closing the gap, so a loop in progress keeps its index. The hole keeps
// its seq, which keeps the binary search valid and lets insert give the item its old place back.
template <class T> void Engine::OrderedList<T>::remove(T& item) {
    const std::uint32_t hint = hintOf(item, which);
    Slot* slot = nullptr;
    if (hint < slots.size() && slots[hint].item == &item) {
        slot = &slots[hint];
    } else {
        auto it = std::lower_bound(slots.begin(), slots.end(), seqOf(item),
                                   [](const Slot& s, std::uint64_t q) { return s.seq < q; });
        // Removing an item that is not in the list does nothing, so a hole is not counted twice.
        // syncRunning relies on this when a behaviour that is resting from Update stops running.
        if (it == slots.end() || it->item != &item) return;
        slot = &*it;
    }
    slot->item = nullptr;
    ++holes;
    // With only holes left the slots are dropped at once. ObjectIndex::remove depends on this:
    // empty slots are its sign that the key can go.
    if (holes == slots.size()) { // nothing left
        slots.clear();
        holes = 0;
        ++version;
    }
}

template <class T> bool Engine::OrderedList<T>::squeeze(bool force) {
    // Without force, both limits must be met. 32 holes among 128 slots are squeezed out, 32 among
    // 129 are not, so the cost of moving slots is spread over many removals.
    if (holes == 0 || (!force && (holes < kFewHoles || holes * 4 < slots.size()))) return false;
    std::erase_if(slots, [](const Slot& s) { return s.item == nullptr; });
    holes = 0;
    rehint(0);
    ++version;
    return true;
}

template <class T> void Engine::OrderedList<T>::rehint(std::size_t from) {
    for (std::size_t i = from; i < slots.size(); ++i) {
        if (slots[i].item) hintOf(*slots[i].item, which) = static_cast<std::uint32_t>(i);
    }
}

// Engines can nest: the one that was current is remembered here and put back by the destructor.
// The data folder is set before Config::load, which reads overrides from it.
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    previous_ = current_;
    current_ = this;
    ++GameObject::worldVersion_; // another world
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

// Objects go while the systems still exist, because onDetach is where components leave their
// systems. The flag makes processDestroys let go of all destroyed objects at once instead of
// waiting for a batch.
Engine::~Engine() {
    shuttingDown_ = true;
    // Everything goes, kept roots included, with the usual OnDisable and OnDestroy.
    for (auto& go : objects_) {
        // Marking the roots is enough, since destroyTree takes everything below them.
        if (!go->transform_->parent_) markForDestroy(go.get());
    }
    processDestroys();
    releaseDestroyed(true);
    scheduler_.clear();
    systems_.clear();
    systemSlots_.clear();
    for (auto& list : systemsByStep_) list.clear();
    current_ = previous_;
    ++GameObject::worldVersion_;
}

void Engine::noEngine() { throw MissingReference("No engine is running"); }

// The counter is shared by all engines and grows when objects or components are created, when
// activity changes and around destruction. A result kept together with this number can be reused
// while the number is unchanged. The renamed and retagged functions here do not touch it.
std::uint64_t Engine::worldVersion() { return GameObject::worldVersion_; }

std::size_t Engine::nextSystemSlot() {
    // Slot numbers are handed out once for the whole process, not per engine, so one engine's
    // systemSlots_ can have null gaps for slots it never filled.
    static std::atomic<std::size_t> next{0};
    return next++;
}

// Takes ownership in systems_; the slot table and step lists hold plain pointers to it. Each bit
// of steps names a list: steps = 10 has bits 1 and 3 set, so the system joins the fixed step and
// the animate step. Within a step, systems run in the order they were added.
void Engine::addSystem(std::size_t slot, std::unique_ptr<EngineSystem> system, std::uint8_t steps) {
    if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
    systemSlots_[slot] = system.get();
    for (std::size_t step = 0; step < systemsByStep_.size(); ++step) {
        if (steps & (1u << step)) systemsByStep_[step].push_back(system.get());
    }
    systems_.push_back(std::move(system));
}

template <class F> void Engine::stepSystems(int step, std::string_view what, F&& call) {
    const auto& list = systemsByStep_[static_cast<std::size_t>(step)];
    for (std::size_t i = 0; i < list.size(); ++i) { // a step may make another system
        EngineSystem* s = list[i];
        guarded(nullptr, what, [&] { call(*s); });
    }
}

// Destroyed behaviours leave holes until the next squeeze, so the holes are taken off the count.
int Engine::behaviourCount() const { return static_cast<int>(behaviours_.slots.size() - behaviours_.holes); }

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, Transform* parent) {
    // The object is listed by name at once, even inside a build, so finders can return it before
    // its components have been woken.
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    raw->seq_ = nextObjectSeq_++;
    raw->inBuild_ = building_ > 0;
    objects_.push_back(std::move(go));
    byName_.add(raw->name_, *raw);
    // The transform is put in by hand as the first component and set as attached, so wakeComponent
    // never calls its onAttach. Being first also makes it the last to go in destroyTree, which
    // works backwards.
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
    ++GameObject::worldVersion_;
    // Remembered for finishBuild, which wakes the objects of a build together.
    if (raw->inBuild_) built_.push_back(raw);
    return raw;
}

void Engine::attachComponent(GameObject& go, std::unique_ptr<Component> c) {
    // Nothing is known of the class here, so it counts as overriding every callback. The cost is
    // calls to empty functions, not missed ones.
    attachComponent(go, std::move(c), frame_callbacks::All);
}

void Engine::attachComponent(GameObject& go, std::unique_ptr<Component> c, std::uint8_t frameCallbacks) {
    Component* raw = c.get();
    raw->gameObject_ = &go;
    go.components_.push_back(std::move(c));
    ++GameObject::worldVersion_;
    if (auto* b = raw->asBehaviour()) {
        // The cast is done once here, so that the animation code can read a pointer instead of
        // casting.
        b->books_->rootMotionHandler = dynamic_cast<RootMotionHandler*>(b);
        b->books_->seq = nextBehaviourSeq_++;
        b->frameCallbacks_ = frameCallbacks;
        behaviours_.insert(*b);
    }
    if (go.inBuild_) return; // wakes when the build ends
    // Outside a build the component wakes inside this call: Awake and OnEnable have run by the
    // time it returns, if the object is active.
    wakeComponent(*raw);
}

// Brings a component as far along its lifecycle as its state allows. Each stage has its own flag,
// so calling it again is harmless and continues where it stopped: a component on an inactive
// object is attached now and gets Awake when the object is activated.
void Engine::wakeComponent(Component& c) {
    if (!c.attached_) {
        c.attached_ = true;
        guarded(&c, "attach", [&] { c.onAttach(); });
    }
    Behaviour* b = c.asBehaviour();
    if (!b || !c.gameObject_->activeInHierarchy_ || c.isMarkedForDestroy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        guarded(b, "Awake", [&] { b->Awake(); });
    }
    // The conditions are read again because Awake may have disabled the behaviour or deactivated
    // its object. If Awake caused OnEnable to be delivered already, enableDelivered_ stops a
    // second one.
    if (b->enabled_ && !b->enableDelivered_ && c.gameObject_->activeInHierarchy_) {
        b->enableDelivered_ = true;
        guarded(b, "OnEnable", [&] { b->OnEnable(); });
        // Start is only queued. The startQueued_ flag keeps a behaviour that is switched off and
        // on before the next runStarts from being queued twice.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStarts_.emplace_back(b);
        }
    }
}

void Engine::setEnabled(Behaviour& b, bool on) {
    if (b.enabled_ == on) return;
    b.enabled_ = on;
    // The run lists are updated before any callback. A behaviour switched off in the middle of a
    // frame loop is therefore skipped if the loop has not reached it yet.
    syncRunning(b);
    // Before Awake, in an inactive object or during a build only the flag changes; wakeComponent
    // reads it later and delivers OnEnable then. Routines are not stopped here, unlike when the
    // object is deactivated.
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
    // Under an inactive parent the result is inactive either way, so only activeSelf_ changes and
    // no callback is made until the parent is activated.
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
        ++GameObject::worldVersion_;
        // All behaviours of the object enter or leave the run lists before the first callback is
        // delivered, so callbacks see them in a consistent state.
        for (auto& c : go.components_) {
            if (Behaviour* b = c->asBehaviour()) syncRunning(*b);
        }
        if (!go.inBuild_) deliverActivation(go, now);
    }
    // Copy: callbacks may change the children.
    auto children = go.transform_->children_;
    // The flag is read again for each child, because a callback may have switched this object back
    // in the meantime.
    for (Transform* child : children) updateHierarchyActive(*child->gameObject(), go.activeInHierarchy_);
}

void Engine::deliverActivation(GameObject& go, bool nowActive) {
    // A copy, since a callback may add components and so move the original list. A component added
    // meanwhile wakes itself through attachComponent.
    std::vector<Component*> comps;
    comps.reserve(go.components_.size());
    for (auto& c : go.components_) comps.push_back(c.get());
    if (nowActive) {
        for (Component* c : comps) {
            // An earlier callback deactivated the object again, so the remaining components must
            // not wake; they get their turn at the next activation.
            if (!go.activeInHierarchy_) break;
            wakeComponent(*c);
        }
    } else {
        // Deactivating the object ends its behaviours' routines for good, and activating it again
        // does not resume them. Delayed calls are left alone.
        stopRoutinesOf(go);
        for (Component* c : comps) {
            Behaviour* b = c->asBehaviour();
            if (b && b->enableDelivered_) {
                b->enableDelivered_ = false;
                guarded(b, "OnDisable", [&] { b->OnDisable(); });
            }
        }
    }
}

void Engine::stopRoutinesOf(GameObject& go) {
    for (auto& c : go.components_) {
        if (Behaviour* b = c->asBehaviour()) {
            auto copy = b->books_->routines;
            for (auto& r : copy) scheduler_.stop(r);
        }
    }
}

void Engine::keepOnLoad(GameObject& go) {
    // The mark goes on the root, because destroySceneRoots looks at roots only. Keeping a child
    // therefore keeps the whole tree it stands in.
    go.transform_->root()->gameObject()->keepOnLoad_ = true;
}

// Queues an object or component for processDestroys. Null, a second request and something already
// destroyed are ignored. Until the queue is processed the target stays alive and can be found, but
// it no longer wakes or starts.
void Engine::markForDestroy(Object* object) {
    if (!object || object->markedForDestroy_ || !object->life_->alive) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::error("Destroying the transform component is not permitted; destroy the object instead.");
        (void)t;
        return;
    }
    object->markedForDestroy_ = true;
    ++GameObject::worldVersion_;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Everything below goes with it.
        std::vector<GameObject*> below;
        go->collectHierarchy(below, true);
        // Marks the whole tree straight away so that wakeComponent and runStarts pass over it.
        // Only the top object is queued, as destroyTree reaches the rest.
        for (GameObject* g : below) {
            g->markedForDestroy_ = true;
            for (auto& c : g->components_) c->markedForDestroy_ = true;
        }
    }
    pendingDestroy_.push_back(object);
}

// OnDisable comes before OnDestroy, and OnDestroy only if Awake ran. Routines and delayed calls
// are cancelled after both, so those that the callbacks themselves start are caught too.
void Engine::destroyComponentNow(Component& c) {
    if (Behaviour* b = c.asBehaviour()) {
        if (b->enableDelivered_) {
            b->enableDelivered_ = false;
            guarded(b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (b->awoken_) guarded(b, "OnDestroy", [&] { b->OnDestroy(); });
        auto routines = b->books_->routines;
        for (auto& r : routines) scheduler_.stop(r);
        for (auto& inv : b->books_->invocations) inv->cancelled = true;
        b->books_->invocations.clear();
    }
    if (c.attached_) guarded(&c, "detach", [&] { c.onDetach(); });
    // This must come before syncRunning, which drops a behaviour from the run lists because it is
    // no longer alive. An enabled behaviour would otherwise stay listed after its memory is gone.
    c.life_->alive = false;
    if (Behaviour* b = c.asBehaviour()) {
        syncRunning(*b);
        behaviours_.remove(*b);
    }
}

void Engine::destroyTree(GameObject& go, std::vector<GameObject*>& freed) {
    // Children are destroyed before their parent's components, so a parent's OnDestroy runs after
    // those below it.
    auto children = go.transform_->children_;
    for (Transform* child : children) destroyTree(*child->gameObject(), freed);
    // Components in reverse order, the transform last.
    for (auto it = go.components_.rbegin(); it != go.components_.rend(); ++it) {
        if ((*it)->life_->alive) destroyComponentNow(**it);
    }
    go.life_->alive = false;
    freed.push_back(&go);
}

// Destroys what was marked, in rounds (OnDestroy may destroy more). The cost is in what goes:
// each behaviour leaves its lists by a binary search, each object its parent's children and
// the finders' index; the objects themselves are let go in batches.
void Engine::processDestroys() {
    if (!pendingDestroy_.empty()) ++GameObject::worldVersion_;
    // What OnDestroy marks goes into the next round. The limit stops callbacks that keep creating
    // and destroying from holding the frame forever; whatever is left waits for the next call.
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<GameObject*> freedObjects;
        std::vector<Component*> freedComponents;
        for (Object* o : batch) {
            // An entry may be dead already, for example a child whose parent came earlier in the
            // batch.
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
        // Memory of single components is released only after the whole batch, so pointers in the
        // batch stay valid while it is worked through. Components of destroyed objects stay until
        // releaseDestroyed lets the object go.
        for (Component* c : freedComponents) {
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* g : freedObjects) {
            Transform* parent = g->transform_->parent_;
            // Only a surviving parent needs its child list corrected.
            if (parent && parent->gameObject()->life_->alive) std::erase(parent->children_, g->transform_);
            byName_.remove(g->name_, *g);
            byTag_.remove(g->tag_, *g);
            // A destroyed object can remain in objects_ for many frames. Being inactive keeps it
            // out of the searches for untagged objects, which walk that list directly.
            g->activeInHierarchy_ = false;
            ++destroyedObjects_;
        }
        ++GameObject::worldVersion_; // what OnDestroy found may be gone now
    }
    releaseDestroyed(shuttingDown_);
}

// Lets go of destroyed objects once they are a good part of all (or all of them now).
void Engine::releaseDestroyed(bool all) {
    if (destroyedObjects_ == 0) return;
    // With 64 destroyed, a list of 256 objects is cleaned and one of 257 waits. The memory is held
    // a little longer so that objects_ is not rewritten for every small destroy.
    if (!all && (destroyedObjects_ < kFewDestroyed || destroyedObjects_ * 4 < objects_.size())) return;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p->life_->alive; });
    destroyedObjects_ = 0;
}

void Engine::squeezeLists() {
    // Squeezing waits while a callback loop is on the stack, as when a callback steps the engine
    // itself.
    if (iterating_) return;
    behaviours_.squeeze(false);
    fixedUpdates_.squeeze(false);
    updates_.squeeze(false);
    lateUpdates_.squeeze(false);
}

// ---------------------------------------------------------------- finding

std::size_t Engine::NameHash::operator()(std::string_view s) const noexcept {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const auto mix = [](std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        return h ^ (h >> 32);
    };
    const char* p = s.data();
    std::size_t n = s.size();
    // The length goes into the hash because the short case reads bytes more than once: "a" and
    // "aa" both give the same w and differ only here.
    std::uint64_t h = (n + 1) * kMul;
    if (n >= 8) {
        std::uint64_t w;
        // Full words are mixed while more than eight characters remain. For 11 characters the loop
        // takes bytes 0 to 7 and the final read takes bytes 3 to 10, so no byte is missed and none
        // beyond the text is read.
        for (; n > 8; p += 8, n -= 8) {
            std::memcpy(&w, p, 8);
            h = mix(h, w);
        }
        std::memcpy(&w, p + n - 8, 8); // the last eight, overlapping what went before
        return mix(h, w);
    }
    std::uint64_t w = 0;
    if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        // The two halves overlap for lengths under 8: with 6 characters they cover bytes 0 to 3
        // and 2 to 5.
        std::memcpy(&b, p + n - 4, 4);
        w = (static_cast<std::uint64_t>(a) << 32) | b;
    } else if (n > 0) {
        // One to three characters are covered by the first, middle and last: for two, the second
        // is read twice. An empty text leaves w at 0 and reads nothing.
        w = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
            (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
            static_cast<unsigned char>(p[n - 1]);
    }
    return mix(h, w);
}

namespace {
// Whether two texts of n characters (at most 24) are the same, in a few word compares.
inline bool sameShortText(const char* a, const char* b, std::size_t n) {
    const auto word8 = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    };
    const auto word4 = [](const char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    };
    if (n >= 8) {
        // The first and last words cover up to 16 characters, and the word at 8 closes the gap up
        // to 24. For 20 characters the reads are bytes 0 to 7, 12 to 19 and 8 to 15. Longer texts
        // would leave bytes unchecked, so kMemoText must not exceed 24.
        if (word8(a) != word8(b) || word8(a + n - 8) != word8(b + n - 8)) return false;
        return n <= 16 || word8(a + 8) == word8(b + 8);
    }
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}
} // namespace

inline bool Engine::ObjectIndex::Memo::holds(std::string_view key, std::uint64_t version) const {
    // A memo is valid only while no key has been added or erased since. The text itself is
    // compared, so a reused buffer with other contents cannot give a wrong hit.
    return keysVersion == version && size == key.size() && sameShortText(text, key.data(), key.size());
}

// Two places for each caller's text, the one looked up last first.
inline std::size_t Engine::ObjectIndex::placeOf(std::string_view key) {
    // The address of the text picks the pair, not its characters, so a call that passes the same
    // literal each time finds its memo without hashing the name. The top five bits give 0 to 31,
    // doubled to the first place of the pair.
    const std::uint64_t where = (reinterpret_cast<std::uintptr_t>(key.data()) ^ key.size()) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(where >> 59) * 2; // 32 pairs
}

const Engine::ObjectList* Engine::ObjectIndex::find(std::string_view key) const {
    if (key.size() <= kMemoText) {
        const Memo& m = memo[placeOf(key)];
        if (m.holds(key, keysVersion)) return m.list;
    }
    return findAndKeep(key);
}

const Engine::ObjectList* Engine::ObjectIndex::findAndKeep(std::string_view key) const {
    const auto it = lists.find(key);
    // A missing key is remembered too, as null, so repeated searches for something absent are also
    // quick.
    const ObjectList* list = it == lists.end() ? nullptr : &it->second;
    if (key.size() > kMemoText) return list;
    const std::size_t first = placeOf(key);
    if (memo[first + 1].holds(key, keysVersion)) {
        // The entry was in the second place; the swap puts it first, where find looks.
        std::swap(memo[first], memo[first + 1]);
        return list;
    }
    // The latest text takes the first place and the former first moves to the second, so two texts
    // taking turns at one address both stay remembered.
    memo[first + 1] = memo[first];
    Memo& m = memo[first];
    m.list = list;
    m.keysVersion = keysVersion;
    m.size = static_cast<std::uint8_t>(key.size());
    std::memcpy(m.text, key.data(), key.size());
    return list;
}

void Engine::ObjectIndex::add(const std::string& key, GameObject& go) {
    auto it = lists.find(key);
    if (it == lists.end()) {
        it = lists.emplace(key, ObjectList{{}, 0, 0, which}).first;
        // A memo may hold null for this very key. Without the new version, a search that failed
        // before the object existed would go on failing.
        ++keysVersion;
    }
    it->second.insert(go);
}

void Engine::ObjectIndex::remove(const std::string& key, GameObject& go) {
    auto it = lists.find(key);
    if (it == lists.end()) return;
    it->second.remove(go);
    if (it->second.slots.empty()) {
        // Memos may point at this list, and the new version makes them all invalid before they can
        // be followed.
        lists.erase(it);
        ++keysVersion;
    } else {
        it->second.squeeze(false);
    }
}

// The list is in creation order, so the oldest active object wins, even if it took the name later
// through a rename.
GameObject* Engine::firstActive(const ObjectList* list) {
    if (!list) return nullptr;
    for (const auto& slot : list->slots) {
        if (slot.item && slot.item->activeInHierarchy_) return slot.item;
    }
    return nullptr;
}

GameObject* Engine::findByName(std::string_view name) const { return firstActive(byName_.find(name)); }

// Several roots may share a name, so a root without an active match for below does not end the
// search. With two active roots called Level of which only the second has a Door, the second one's
// Door is returned.
GameObject* Engine::findRootByName(std::string_view name, std::string_view below) const {
    const ObjectList* list = byName_.find(name);
    if (!list) return nullptr;
    for (const auto& slot : list->slots) {
        GameObject* g = slot.item;
        if (!g || !g->activeInHierarchy_ || g->transform_->parent()) continue;
        if (Transform* t = g->transform_->find(below); t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

GameObject* Engine::findByTag(std::string_view tag) const {
    // Scans every object, so this tag costs far more to look for than others, which have a list of
    // their own.
    if (tag == kUntagged) {
        for (const auto& g : objects_) {
            if (g->activeInHierarchy_ && g->tag_ == tag) return g.get();
        }
        return nullptr;
    }
    return firstActive(byTag_.find(tag));
}

std::vector<GameObject*> Engine::findAllByTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (tag == kUntagged) {
        for (const auto& g : objects_) {
            if (g->activeInHierarchy_ && g->tag_ == tag) out.push_back(g.get());
        }
        return out;
    }
    const ObjectList* list = byTag_.find(tag);
    if (!list) return out;
    for (const auto& slot : list->slots) {
        if (slot.item && slot.item->activeInHierarchy_) out.push_back(slot.item);
    }
    return out;
}

void Engine::renamed(GameObject& go, std::string name) {
    if (name == go.name_) return;
    // A destroyed object has already left the index. Adding it again would leave a pointer behind
    // once its memory is released, so only its text changes.
    const bool listed = go.life_->alive;
    // Must come before the name changes, because the index finds the entry by the old name.
    if (listed) byName_.remove(go.name_, go);
    go.name_ = std::move(name);
    if (listed) byName_.add(go.name_, go);
}

void Engine::retagged(GameObject& go, std::string tag) {
    if (tag == go.tag_) return;
    const bool listed = go.life_->alive;
    if (listed && go.tag_ != kUntagged) byTag_.remove(go.tag_, go);
    go.tag_ = std::move(tag);
    if (listed && go.tag_ != kUntagged) byTag_.add(go.tag_, go);
}

GameObject* Engine::instantiate(const Template& t, Transform* parent) {
    GameObject* root = nullptr;
    // Inside another build the new objects wake only when the outermost build ends, so the
    // listeners below may then be told of an object whose Awake has not run.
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
    // Only the outermost build wakes anything. An inner build leaves its objects in built_ for the
    // outer one, so Awake sees the whole structure.
    if (building_ == 0) finishBuild(first);
}

void Engine::finishBuild(std::size_t firstBuilt) {
    std::vector<GameObject*> created(built_.begin() + static_cast<std::ptrdiff_t>(firstBuilt), built_.end());
    // Emptied before any callback runs: an Awake below may start a build of its own, which must
    // collect only its own objects.
    built_.clear();
    std::unordered_set<GameObject*> inSet(created.begin(), created.end());
    // Wake in hierarchy order: each built root (a built object whose parent was not built
    // here), depth first.
    std::vector<GameObject*> order;
    for (GameObject* g : created) {
        GameObject* p = g->parentObject();
        // An object whose parent is also in the build is reached through that parent, so starting
        // from it too would list it twice.
        if (p && inSet.count(p)) continue;
        std::vector<GameObject*> tree;
        g->collectHierarchy(tree, true);
        for (GameObject* t : tree) {
            if (inSet.count(t)) order.push_back(t);
        }
    }
    // This pass finishes for all objects before the first Awake, so a callback that looks at or
    // switches a neighbour finds its flags settled.
    for (GameObject* g : order) {
        g->inBuild_ = false;
        // Active flags may have been changed during the build without callbacks.
        GameObject* p = g->parentObject();
        // Parents come before children in order, so the parent's flag is already right. If the
        // root was switched off during the build, its child has activeSelf_ true but ends up
        // inactive.
        g->activeInHierarchy_ = g->activeSelf_ && (!p || p->activeInHierarchy_);
        ++GameObject::worldVersion_;
    }
    for (GameObject* g : order) {
        // An earlier Awake may have led to this object's destruction.
        if (!g->life_->alive) continue;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        // Awake and OnEnable of one behaviour both run before the next one's Awake, so an OnEnable
        // cannot count on later components being awake.
        for (Component* c : comps) wakeComponent(*c);
    }
}

void Engine::destroySceneRoots() {
    std::vector<GameObject*> roots;
    for (auto& go : objects_) {
        if (!go->transform_->parent_ && !go->keepOnLoad_) roots.push_back(go.get());
    }
    for (GameObject* r : roots) markForDestroy(r);
    // Carried out at once, together with anything else already queued, so that the systems hear of
    // the unload after the objects have had their last callbacks.
    processDestroys();
    for (auto& s : systems_) guarded(nullptr, "scene unloaded", [&] { s->sceneUnloaded(); });
}

// ---------------------------------------------------------------- the frame

void Engine::runStarts() {
    // The size is read each time round: a behaviour created and enabled inside a Start joins the
    // end of the queue and starts in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        // One that is disabled or inactive now loses its place in the queue. As startQueued_ is
        // cleared, enabling it or activating its object later queues it again.
        if (b->started_ || b->isMarkedForDestroy() || !b->isActiveAndEnabled()) continue;
        // The behaviour counts as started and joins the run lists before Start is called, so a
        // Start that disables it takes it out again properly.
        b->started_ = true;
        syncRunning(*b);
        guarded(b, "Start", [&] { b->Start(); });
    }
    pendingStarts_.clear();
}

// The one place that works out running_. Any change to one of the conditions below must be
// followed by a call to it, or the frame lists go out of step with the behaviour.
void Engine::syncRunning(Behaviour& b) {
    const bool run = b.started_ && b.enabled_ && b.gameObject_ && b.gameObject_->activeInHierarchy_ && b.life_->alive;
    if (run == b.running_) return;
    b.running_ = run;
    const auto apply = [&](BehaviourList& list, bool in) { in ? list.insert(b) : list.remove(b); };
    if (b.frameCallbacks_ & frame_callbacks::FixedUpdate) apply(fixedUpdates_, run);
    // A resting behaviour comes back into the other lists but not into Update.
    if (b.frameCallbacks_ & frame_callbacks::Update) apply(updates_, run && !b.updateResting_);
    if (b.frameCallbacks_ & frame_callbacks::LateUpdate) apply(lateUpdates_, run);
}

void Engine::restUpdate(Behaviour& b) {
    // If it is not running, the flag alone is enough: syncRunning reads it when the behaviour next
    // runs.
    if (!b.running_ || !(b.frameCallbacks_ & frame_callbacks::Update)) return;
    b.updateResting_ ? updates_.remove(b) : updates_.insert(b);
}

// Calls one per-frame callback on every running behaviour whose class overrides it, in
// creation order. A behaviour that starts or stops running during the loop is called or not
// as it stands when the loop reaches its place; behaviours created during the loop wait for
// the next frame.
template <int Callback> void Engine::runCallbacks(BehaviourList& list) {
    static constexpr std::string_view names[] = {"FixedUpdate", "Update", "LateUpdate"};
    constexpr std::string_view what = names[Callback];
    // Behaviours made from here on have this number or a higher one. As the list is sorted, the
    // first such slot ends the loop.
    const std::uint64_t limit = nextBehaviourSeq_;
    ++iterating_;
    unsigned version = list.version;
    const bool prefetch = list.slots.size() >= kPrefetchFrom;
    for (std::size_t i = 0; i < list.slots.size();) {
        // A copy, because the callback may add to the list and move its storage.
        const auto slot = list.slots[i];
        if (slot.seq >= limit) break;
#if defined(__GNUC__)
        // Behaviours lie all over the heap: in a long list, ask for the ones a few places on
        // ahead of time.
        if (prefetch && i + kPrefetchAhead < list.slots.size()) {
            if (const Behaviour* ahead = list.slots[i + kPrefetchAhead].item) __builtin_prefetch(ahead); // its class and first fields
        }
#endif
        if (Behaviour* b = slot.item) {
            guarded(b, what, [b] {
                if constexpr (Callback == 0) {
                    b->FixedUpdate();
                } else if constexpr (Callback == 1) {
                    b->Update();
                } else {
                    b->LateUpdate();
                }
            });
            // Continues after the last seq handled, wherever that is now. If seq 40 was at index 5
            // and a slot was opened at index 2, it now stands at 6 and the loop goes on at 7, so
            // no behaviour is called twice or missed.
            if (list.version != version) { // slots moved: find the place again
                version = list.version;
                i = static_cast<std::size_t>(
                    std::upper_bound(list.slots.begin(), list.slots.end(), slot.seq,
                                     [](std::uint64_t q, const BehaviourList::Slot& s) { return q < s.seq; }) -
                    list.slots.begin());
                continue;
            }
        }
        ++i;
    }
    --iterating_;
}

void Engine::step(float unscaledDt) {
    // Restored at the end, so an engine stepped from inside another leaves the outer one current.
    Engine* saved = current_;
    current_ = this;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = std::min(unscaledDt, kMaxDeltaTime) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDt;

    // 1. input
    stepSystems(0, "input", [](EngineSystem& s) { s.beginFrame(); });

    // 2. fixed steps
    if (timeScale_ > 0.0f) {
        fixedAccumulator_ += deltaTime_;
        int guard = 0;
        // Time short of a full step is carried over: with a fixed step of 0.02, a frame of 0.05
        // runs two steps and keeps 0.01. The small tolerance lets a sum that rounding left just
        // under a step still count. At most 16 steps run in a frame, and the rest stays in the
        // accumulator.
        while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && guard++ < 16) {
            fixedAccumulator_ -= fixedDeltaTime_;
            inFixed_ = true;
            runCallbacks<0>(fixedUpdates_);
            stepSystems(1, "fixed step", [this](EngineSystem& s) { s.fixedStep(fixedDeltaTime_); });
            scheduler_.runFixedStepRoutines();
            inFixed_ = false;
        }
    }

    // 3. pending Starts
    runStarts();

    // 4. Update
    runCallbacks<1>(updates_);

    // 5. delayed calls, then routines
    scheduler_.runDueInvocations();
    scheduler_.runDueRoutines();
    stepSystems(2, "after update", [](EngineSystem& s) { s.afterUpdate(); });

    // 6. animation and tweens
    stepSystems(3, "animate", [this](EngineSystem& s) { s.animate(deltaTime_, unscaledDeltaTime_); });

    // 7. LateUpdate
    runCallbacks<2>(lateUpdates_);

    // 8. end of frame
    scheduler_.runEndOfFrameRoutines();
    stepSystems(4, "end of frame", [](EngineSystem& s) { s.endFrame(); });
    // Destroys come after all callbacks of the frame, and pending scene changes after the
    // destroys, so neither pulls objects away from a loop of this frame.
    processDestroys();
    scenes_.processPending(*this);
    squeezeLists();
    current_ = saved;
}

void Engine::run(int frames, float unscaledDt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) step(unscaledDt);
}

void Engine::quit() {
    if (quitRequested_) return;
    // Set first, so a quit called from one of the callbacks below returns at once. The frame in
    // progress still completes; run tests the flag before the next one.
    quitRequested_ = true;
    // The callbacks may create or destroy behaviours, so the loop goes over a separate list of
    // references and tests each one before use.
    std::vector<Ref<Behaviour>> all;
    for (const auto& slot : behaviours_.slots) {
        if (slot.item) all.emplace_back(slot.item);
    }
    for (const Ref<Behaviour>& r : all) {
        Behaviour* b = r.get();
        if (b && b->awoken_) guarded(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    }
    for (auto& s : systems_) guarded(nullptr, "quit", [&] { s->quit(); });
    Http::cancelAll(); // a download never holds up the end
    // Saving comes last, so that values written by the callbacks and systems above are kept.
    PlayerPrefs::save();
}

void Engine::pauseApplication(bool paused) {
    std::vector<Ref<Behaviour>> all;
    for (const auto& slot : behaviours_.slots) {
        if (slot.item) all.emplace_back(slot.item);
    }
    for (const Ref<Behaviour>& r : all) {
        Behaviour* b = r.get();
        // Only Awake is required: disabled behaviours and those on inactive objects are told as
        // well.
        if (b && b->awoken_) guarded(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    }
}

} // namespace platform

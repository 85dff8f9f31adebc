#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {

struct Template;

enum class MessageOptions { RequireReceiver, DontRequireReceiver };

// An object of the scene: name, tag, layer, active flag, a Transform (always its first
// component), further components in order, and children (through the Transform).
class GameObject : public Object {
public:
    // Creates an empty active object at the root (or under parent). During a template or
    // scene build its components wake when the build ends; otherwise at once.
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // Changes whenever an object's layer changes (the physics world looks again then).
    static std::uint64_t layerVersion() { return layerChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform* transform() const { return transform_; }

    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), frame_callbacks::of<T>());
        return raw;
    }
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method on every component of this object that has it, disabled ones included.
    // Nothing happens on an inactive object. With RequireReceiver, a message that no
    // component receives logs one error line.
    void sendMessage(std::string_view method, const Value& arg = {},
                     MessageOptions options = MessageOptions::RequireReceiver);
    // The same on this object and every active object below it.
    void broadcastMessage(std::string_view method, const Value& arg = {},
                          MessageOptions options = MessageOptions::RequireReceiver);

    // Finding, among active objects only (in creation order).
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    template <class T> static T* findObjectOfType();
    template <class T> static std::vector<T*> findObjectsOfType();

    // This object and the objects below it, depth first, in child order.
    void collectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;
    GameObject* parentObject() const;
    // Every active object in the world, in creation order.
    static std::vector<GameObject*> activeObjectsSnapshot();
    // Every object of the current engine (Engine::objects()).
    static const std::vector<std::unique_ptr<GameObject>>& allObjects();
    // Changes whenever an object or a component is added, marked for destroy or removed, or an
    // object's activation changes (never 0).
    static std::uint64_t worldVersion() { return worldVersion_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject() = default;
    void attach(std::unique_ptr<Component> c, std::uint8_t frameCallbacks);

    std::uint64_t seq_ = 0;           // creation order
    std::uint32_t listSlots_[2] = {}; // where it stands in the engine's name and tag lists
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    inline static std::uint64_t layerChanges_ = 0;
    inline static std::uint64_t worldVersion_ = 1; // the engine counts it (Engine::worldVersion)
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keepOnLoad_ = false;
    bool inBuild_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (with everything below it) or a component for removal at the end of the
// frame, or after delay seconds of scaled time. Until then it still runs and is still found.
void destroy(GameObject* object, float delay = 0.0f);
void destroy(Component* component, float delay = 0.0f);
inline void destroy(const Ref<GameObject>& object, float delay = 0.0f) { destroy(object.get(), delay); }

// Keeps a root object and all below it across scene loads.
void dontDestroyOnLoad(GameObject* object);

// Builds a new object tree from a template (named after it) and wakes it before returning.
GameObject* instantiate(const Template& tmpl, Transform* parent = nullptr);
GameObject* instantiate(const std::shared_ptr<const Template>& tmpl, Transform* parent = nullptr);

namespace component_cast {
// The T of a component, or null: dynamic_cast's answer, worked out once for each class of
// component (an object of one most derived class holds its T, if any, at one offset) and then
// read from a small table kept for T. The finders ask about the same few classes over and over.
// A class has two places in the table, the one asked last first: a world holds more classes
// of component than the table has pairs, and with one place each, two classes asked in turn
// would push each other out and be cast again at every look.
template <class T> T* as(Component* c) {
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0; // kNot: not a T
    };
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    static Known known[128];
    const std::type_info* type = &typeid(*c);
    const std::size_t first =
        static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58) * 2; // 64 pairs
    Known* k = &known[first];
    if (k->type != type) {
        if (known[first + 1].type == type) {
            std::swap(known[first], known[first + 1]);
        } else {
            T* t = dynamic_cast<T*>(c);
            known[first + 1] = known[first];
            k->type = type;
            k->offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNot;
            return t;
        }
    }
    return k->offset != kNot ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k->offset) : nullptr;
}
} // namespace component_cast

template <class T> T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->isMarkedForDestroy()) continue;
        if (auto* t = component_cast::as<T>(c.get())) return t;
    }
    return nullptr;
}
template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->isMarkedForDestroy()) continue;
        if (auto* t = component_cast::as<T>(c.get())) out.push_back(t);
    }
    return out;
}
template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    collectHierarchy(all, includeInactive);
    for (GameObject* g : all) {
        if (auto* t = g->getComponent<T>()) return t;
    }
    return nullptr;
}
template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    collectHierarchy(all, includeInactive);
    std::vector<T*> out;
    for (GameObject* g : all) {
        for (T* t : g->getComponents<T>()) out.push_back(t);
    }
    return out;
}
template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject()) {
        if (auto* t = g->getComponent<T>()) return t;
    }
    return nullptr;
}
template <class T> T* GameObject::findObjectOfType() {
    // The answer is kept until an object or a component comes, goes, is marked for destroy
    // or changes its activation: a search every frame in a still world costs nothing.
    T* first = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        static std::uint64_t seen = 0;
        static const void* seenIn = nullptr; // which engine's world
        static Ref<T> found;
        const auto& all = allObjects();
        const std::uint64_t now = worldVersion();
        if (seen == now && seenIn == &all) return found.get();
        for (GameObject* g : activeObjectsSnapshot()) {
            if ((first = g->getComponent<T>())) break;
        }
        seen = now;
        seenIn = &all;
        found = Ref<T>(first);
    } else {
        for (GameObject* g : activeObjectsSnapshot()) {
            if ((first = g->getComponent<T>())) break;
        }
    }
    return first;
}
template <class T> std::vector<T*> GameObject::findObjectsOfType() {
    // Kept like findObjectOfType's answer: a still world is not searched again.
    static std::uint64_t seen = 0;
    static const void* seenIn = nullptr;
    static std::vector<T*> found;
    const auto& all = allObjects();
    const std::uint64_t now = worldVersion();
    if (seen == now && seenIn == &all) return found;
    found.clear();
    for (const auto& g : all) {
        if (!g->activeInHierarchy_ || !g->life()->alive) continue;
        for (const auto& c : g->components_) {
            if (c->isMarkedForDestroy()) continue;
            if (auto* t = component_cast::as<T>(c.get())) found.push_back(t);
        }
    }
    seen = now;
    seenIn = &all;
    return found;
}

inline Transform* Component::transform() const { return gameObject_->transform(); }
inline bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

template <class T> T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return gameObject_->getComponentInParent<T>(); }
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}

} // namespace platform

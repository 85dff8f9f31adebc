/*
 * Forwards creation, activation, renaming, look-up and destruction of objects to the current
 * Engine, which owns them and indexes them by name and tag. What is worked out here is the walk
 * over a hierarchy and the delivery of messages by method name. A broadcast gathers the active
 * part of a tree, then sends to one object at a time, and each send looks the method up in the
 * method tables of that object's behaviours. Apart from setName and setTag, whatever goes through
 * the engine needs one to be current.
 */
#include "platform/core/GameObject.hpp"

#include <array>

#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

GameObject* GameObject::create(std::string name, Transform* parent) {
    return Engine::current().createObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) { Engine::current().setActive(*this, active); }

void GameObject::attach(std::unique_ptr<Component> c, std::uint8_t frameCallbacks) {
    Engine::current().attachComponent(*this, std::move(c), frameCallbacks);
}

void GameObject::setName(std::string name) {
    // The engine is called while the object still carries its old name, since the index is keyed
    // by it. Without an engine there is no index to keep in step, so the field is written
    // directly.
    if (Engine* e = Engine::currentOrNull()) {
        e->renamed(*this, std::move(name));
    } else {
        name_ = std::move(name);
    }
}

void GameObject::setTag(std::string tag) {
    if (Engine* e = Engine::currentOrNull()) {
        e->retagged(*this, std::move(tag));
    } else {
        tag_ = std::move(tag);
    }
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

// Appends to out without clearing it, each parent before its children. Unless inactive objects are
// wanted, an inactive one ends the walk there and its whole subtree is left out.
void GameObject::collectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children()) child->gameObject()->collectHierarchy(out, includeInactive);
}

void GameObject::sendMessage(std::string_view method, const Value& arg, MessageOptions options) {
    if (!activeInHierarchy_) return;
    // Hashed once here and reused for every behaviour's table.
    const std::size_t hash = MethodTable::hashOf(method);
    // The receivers as they are now (a call may add components); most objects have few.
    std::array<Behaviour*, 16> few;
    std::vector<Behaviour*> many;
    std::size_t count = 0;
    for (auto& c : components_) {
        Behaviour* b = c->asBehaviour();
        if (!b) continue;
        if (count < few.size()) {
            few[count] = b;
        } else {
            // Runs once, when the 17th behaviour is met: the 16 gathered so far move over and the
            // 17th follows. From then on many is not empty, which is also how the array to read is
            // chosen below.
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back(b);
        }
        ++count;
    }
    Behaviour* const* targets = many.empty() ? few.data() : many.data();
    bool received = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = targets[i];
        // Tested at each turn and not while gathering, because an earlier call in this loop may
        // have ended this behaviour's life.
        if (!b->life()->alive) continue;
        auto result = MethodTable::Result::NotFound;
        guarded(b, method, [&] { result = b->methods().call(*b, method, hash, arg); });
        if (result == MethodTable::Result::Called) {
            received = true;
        } else if (result == MethodTable::Result::WrongArgument) {
            // The method exists, so the error about a missing receiver must not be added to this
            // one.
            received = true;
            Log::error("Failed to call function " + std::string(method) + " of class " + b->typeName() +
                       ": the argument " + describe(arg) + " does not fit its parameter");
        }
    }
    if (!received && options == MessageOptions::RequireReceiver) {
        Log::error("SendMessage " + std::string(method) + " has no receiver!");
    }
}

void GameObject::broadcastMessage(std::string_view method, const Value& arg, MessageOptions options) {
    std::vector<GameObject*> all;
    collectHierarchy(all, false);
    // The tree is gathered before the first call, so handlers may change the hierarchy during the
    // loop. Single objects must not complain: with a root and two children where one child has the
    // method, the broadcast has been received.
    for (GameObject* g : all) g->sendMessage(method, arg, MessageOptions::DontRequireReceiver);
    if (options == MessageOptions::RequireReceiver) {
        bool any = false;
        for (GameObject* g : all) {
            for (auto& c : g->components_) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->methods().has(method)) any = true;
            }
        }
        if (!any) Log::error("BroadcastMessage " + std::string(method) + " has no receiver!");
    }
}


const std::vector<std::unique_ptr<GameObject>>& GameObject::allObjects() { return Engine::current().objects(); }

// Destroyed objects can linger in the engine's list, hence the test for life. The result is a
// separate list in creation order, so callers may create objects while going through it.
std::vector<GameObject*> GameObject::activeObjectsSnapshot() {
    std::vector<GameObject*> out;
    for (const auto& g : Engine::current().objects()) {
        if (g->activeInHierarchy_ && g->life()->alive) out.push_back(g.get());
    }
    return out;
}

GameObject* GameObject::find(std::string_view name) {
    // A path "A/B" finds B below a root named A.
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        // Only the first slash splits: "A/B/C" gives the root name "A" and the rest "B/C".
        return Engine::current().findRootByName(name.substr(0, slash), name.substr(slash + 1));
    }
    return Engine::current().findByName(name);
}

GameObject* GameObject::findWithTag(std::string_view tag) { return Engine::current().findByTag(tag); }

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return Engine::current().findAllByTag(tag);
}

// A zero or negative delay marks the object at once, and the engine removes it with the pending
// destroys at the end of the frame. A positive delay goes through the scheduler. Null is ignored.
void destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        Engine::current().scheduler().destroyLater(object, delay);
    } else {
        Engine::current().markForDestroy(object);
    }
}

void destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0.0f) {
        Engine::current().scheduler().destroyLater(component, delay);
    } else {
        Engine::current().markForDestroy(component);
    }
}

void dontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().keepOnLoad(*object);
}

GameObject* instantiate(const Template& tmpl, Transform* parent) { return Engine::current().instantiate(tmpl, parent); }

// An empty pointer is logged and gives null, so callers must be ready for a null result.
GameObject* instantiate(const std::shared_ptr<const Template>& tmpl, Transform* parent) {
    if (!tmpl) {
        Log::error("Instantiate: the template is empty");
        return nullptr;
    }
    return instantiate(*tmpl, parent);
}

} // namespace platform

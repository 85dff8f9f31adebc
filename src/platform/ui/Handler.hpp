#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Value.hpp"

namespace platform {

// A call by name bound in a template: a button's click handler, a slider's change handler,
// a tween's finished handler. It names a target and a method:
//  - a component: the method is called on that component alone, through its methods()
//    table, whether or not the component is enabled or its object active (the way a direct
//    call would);
//  - an object: the method is sent as a message to every component of the object
//    (GameObject::sendMessage: nothing while the object is inactive).
// A bound argument, if any, is passed; otherwise the event's own argument (a slider's value,
// a toggle's state), which a method without a parameter simply does not take.
struct Handler {
    Ref<Behaviour> component;
    Ref<GameObject> object;
    std::string method;
    Value argument;

    static Handler to(Behaviour* component, std::string method, Value argument = {});
    static Handler message(GameObject* object, std::string method, Value argument = {});

    // False once its target has been destroyed (or when none was given).
    bool alive() const { return component.valid() || object.valid(); }
    bool sameTarget(const Handler& other) const;

    // Calls it; a method the target does not have, or an argument that does not fit, is
    // logged as an error. An exception in the method is logged and ends that call only.
    void call(const Value& eventArgument = {}) const;
};

} // namespace platform

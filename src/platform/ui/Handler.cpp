/*
 * Builds a call by name and carries it out. to() fills in a component and message() an object,
 * leaving the other reference empty, and call() tells the two apart by which one is there, trying
 * the component first.
 */
#include "platform/ui/Handler.hpp"

#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"

namespace platform {

Handler Handler::to(Behaviour* component, std::string method, Value argument) {
    Handler h;
    h.component = component;
    h.method = std::move(method);
    h.argument = std::move(argument);
    return h;
}

Handler Handler::message(GameObject* object, std::string method, Value argument) {
    Handler h;
    h.object = object;
    h.method = std::move(method);
    h.argument = std::move(argument);
    return h;
}

bool Handler::sameTarget(const Handler& other) const {
    // The bound argument is not compared, so two handlers that differ only in it count as the
    // same.
    return component.get() == other.component.get() && object.get() == other.object.get() && method == other.method;
}

void Handler::call(const Value& eventArgument) const {
    // A bound argument wins over the event's own: a handler bound with 5 gets 5 whatever value a
    // slider sends.
    const Value& arg = hasArgument(argument) ? argument : eventArgument;
    if (Behaviour* b = component.get()) {
        auto result = MethodTable::Result::NotFound;
        guarded(b, method, [&] { result = b->methods().call(*b, method, arg); });
        if (result == MethodTable::Result::NotFound) {
            Log::error("Handler " + method + " is not a method of " + b->typeName() + " on '" + b->name() + "'");
        } else if (result == MethodTable::Result::WrongArgument) {
            Log::error("Failed to call handler " + method + " of class " + b->typeName() + ": the argument " +
                       describe(arg) + " does not fit its parameter");
        }
        // With a live component the object is not messaged, even if both are set.
        return;
    }
    if (GameObject* g = object.get()) g->sendMessage(method, arg);
}

} // namespace platform

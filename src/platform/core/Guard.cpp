/*
 * Builds the one error line logged for an escaped exception, choosing its wording by the run-time
 * kind of the object, and hands it to Log::error.
 */
#include "platform/core/Guard.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace platform {

void reportException(const Object* who, std::string_view where, std::string_view message) {
    std::string text = "Exception in ";
    // A null pointer fails both casts and ends as "engine", so code with no object can report too.
    if (auto* c = dynamic_cast<const Component*>(who)) {
        text += c->typeName();
        if (c->gameObject()) text += " on '" + c->gameObject()->name() + "'";
    } else if (auto* g = dynamic_cast<const GameObject*>(who)) {
        text += "'" + g->name() + "'";
    } else {
        text += "engine";
    }
    text += " (";
    text += where;
    text += "): ";
    text += message;
    Log::error(text);
}

} // namespace platform

#pragma once
#include <exception>
#include <string_view>

namespace platform {

class Object;

// The exception net: an exception that escapes a component's callback, handler, delayed
// call or routine ends that call only. It is logged with the component's class and object
// name and the frame goes on with the next call.
void reportException(const Object* who, std::string_view where, std::string_view message);

template <class F>
bool guarded(const Object* who, std::string_view where, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportException(who, where, e.what());
    } catch (...) {
        reportException(who, where, "unknown exception");
    }
    return false;
}

} // namespace platform

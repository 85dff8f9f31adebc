#include "platform/core/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view t) const { return gameObject_->compareTag(t); }
void Component::sendMessage(std::string_view method, const Value& arg) const { gameObject_->sendMessage(method, arg); }

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("platform::", 0) == 0) name.erase(0, 10);
    return name;
}

Behaviour::~Behaviour() {
    for (auto& inv : invocations_) inv->cancelled = true;
    for (auto& r : routines_) r->stopped = true;
}

void Behaviour::setEnabled(bool on) { Engine::current().setEnabled(*this, on); }
bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

const MethodTable& Behaviour::methods() const {
    static const MethodTable none;
    return none;
}

void Behaviour::invoke(std::string_view method, float delay) {
    Engine::current().scheduler().invoke(*this, method, delay, 0.0f, false);
}
void Behaviour::invokeRepeating(std::string_view method, float firstDelay, float period) {
    Engine::current().scheduler().invoke(*this, method, firstDelay, period, true);
}
void Behaviour::cancelInvoke() { Engine::current().scheduler().cancel(*this, {}, true); }
void Behaviour::cancelInvoke(std::string_view method) { Engine::current().scheduler().cancel(*this, method, false); }
bool Behaviour::isInvoking() const {
    for (const auto& inv : invocations_) {
        if (!inv->cancelled) return true;
    }
    return false;
}
bool Behaviour::isInvoking(std::string_view method) const {
    for (const auto& inv : invocations_) {
        if (!inv->cancelled && inv->method == method) return true;
    }
    return false;
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    return RoutineHandle(Engine::current().scheduler().start(*this, std::move(routine)));
}
void Behaviour::stopRoutine(const RoutineHandle& handle) {
    if (handle.state()) Engine::current().scheduler().stop(handle.state());
}
void Behaviour::stopAllRoutines() {
    auto copy = routines_;
    for (auto& r : copy) Engine::current().scheduler().stop(r);
}

} // namespace platform

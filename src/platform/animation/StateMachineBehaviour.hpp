#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/animation/AnimatorStateInfo.hpp"

namespace platform {

class Animator;

// A game class attached by name to states of an animator controller. Each animator that
// plays the controller gets its own instance per state that lists the class, so fields
// live across passes of that state on that animator. The animator calls:
//  - OnStateEnter when the state starts (at the start of a transition into it),
//  - OnStateUpdate on every later animator update while the state plays (the source of a
//    transition included),
//  - OnStateExit when the state is left (at the end of the transition out of it).
//
// A game class is registered by the name the controller files use:
//
//     platform::StateMachineBehaviour::registerType<AttackSMB>("AttackSMB");
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    // Registering the same class again under its name changes nothing; another class under
    // a taken name replaces it, with a warning.
    template <class T> static void registerType(const std::string& name) {
        registerFactory(name, std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
    static void registerFactory(const std::string& name, std::type_index type, Factory factory);
    static bool isRegistered(std::string_view name);
    // A new instance, or nullptr for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> create(std::string_view name);
};

} // namespace platform

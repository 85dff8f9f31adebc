#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Value.hpp"

namespace platform {

class Behaviour;

// The methods of one behaviour class that may be called by name: messages, delayed calls,
// button handlers, animation events and tween completions. A method takes no argument or
// one (int, float, string, bool or an object handle). A method without a parameter is also
// called when the call carries an argument.
//
// A class lists its methods by overriding Behaviour::methods():
//
//     const platform::MethodTable& methods() const override {
//         static const auto table = platform::MethodTable::of<LevelManager>({
//             {"startGame", &LevelManager::startGame},
//             {"Clock", &LevelManager::Clock},
//         });
//         return table;
//     }
//
// A derived class passes its base's table as the parent so the base's methods stay callable.
class MethodTable {
public:
    enum class Result { Called, NotFound, WrongArgument };
    using Invoker = std::function<bool(Behaviour&, const Value&)>; // false: argument of the wrong kind

    template <class T>
    struct Binding {
        std::string name;
        Invoker call;

        Binding(std::string n, void (T::*m)()) : name(std::move(n)) {
            call = [m](Behaviour& b, const Value&) {
                (static_cast<T&>(b).*m)();
                return true;
            };
        }
        template <class A>
        Binding(std::string n, void (T::*m)(A)) : name(std::move(n)) {
            using Arg = std::remove_cvref_t<A>;
            call = [m](Behaviour& b, const Value& v) {
                if constexpr (std::is_same_v<Arg, GameObject*>) {
                    if (auto* r = std::get_if<Ref<GameObject>>(&v)) {
                        (static_cast<T&>(b).*m)(r->get());
                        return true;
                    }
                    return false;
                } else {
                    if (auto* a = std::get_if<Arg>(&v)) {
                        (static_cast<T&>(b).*m)(*a);
                        return true;
                    }
                    if constexpr (std::is_same_v<Arg, float>) {
                        // An int argument reaches a float parameter, as a number literal would.
                        if (auto* i = std::get_if<int>(&v)) {
                            (static_cast<T&>(b).*m)(static_cast<float>(*i));
                            return true;
                        }
                    }
                    return false;
                }
            };
        }
    };

    MethodTable() = default;

    template <class T>
    static MethodTable of(std::initializer_list<Binding<T>> bindings, const MethodTable* parent = nullptr) {
        MethodTable t;
        t.parent_ = parent;
        for (const auto& b : bindings) {
            t.entries_.push_back({b.name, hashOf(b.name), b.call});
        }
        return t;
    }

    bool has(std::string_view name) const { return find(name, hashOf(name)) != nullptr; }
    Result call(Behaviour& target, std::string_view name, const Value& arg) const {
        return call(target, name, hashOf(name), arg);
    }
    Result call(Behaviour& target, std::string_view name, std::size_t hash, const Value& arg) const;

    static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

private:
    struct Entry {
        std::string name;
        std::size_t hash;
        Invoker call;
    };
    const Entry* find(std::string_view name, std::size_t hash) const;

    const MethodTable* parent_ = nullptr;
    std::vector<Entry> entries_;
};

} // namespace platform

/*
 * Keeps a program-wide map from names to factories, filled by registerFactory and read by create
 * to make a new instance per call. The stored type tells a repeated registration from a different
 * class under the same name.
 */
#include "platform/animation/StateMachineBehaviour.hpp"

#include <map>

#include "platform/core/Log.hpp"

namespace platform {
namespace {
// Registered classes are program metadata, not game state: they stay across engine restarts.
struct Entry {
    std::type_index type;
    StateMachineBehaviour::Factory factory;
};
std::map<std::string, Entry, std::less<>>& registry() {
    // Built on first use, so registration from a static initialiser in another source file finds
    // the map ready.
    static std::map<std::string, Entry, std::less<>> r;
    return r;
}
} // namespace

void StateMachineBehaviour::registerFactory(const std::string& name, std::type_index type, Factory factory) {
    auto& r = registry();
    auto it = r.find(name);
    if (it != r.end()) {
        // The same class keeps the factory it registered first; the one passed now is dropped.
        if (it->second.type == type) return;
        Log::warning("State behaviour \"" + name + "\" registered again with another class; the new class replaces it");
        it->second = Entry{type, std::move(factory)};
        return;
    }
    r.emplace(name, Entry{type, std::move(factory)});
}

bool StateMachineBehaviour::isRegistered(std::string_view name) { return registry().find(name) != registry().end(); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::create(std::string_view name) {
    auto it = registry().find(name);
    if (it == registry().end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

} // namespace platform

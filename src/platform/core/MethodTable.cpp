/*
 * Resolves a method name to a table entry and runs it on a behaviour, telling an unknown name
 * apart from an argument of the wrong kind.
 */
#include "platform/core/MethodTable.hpp"

namespace platform {

const MethodTable::Entry* MethodTable::find(std::string_view name, std::size_t hash) const {
    // Nearest table first, so a derived class's entry hides a base entry with the same name.
    for (const MethodTable* t = this; t; t = t->parent_) {
        for (const Entry& e : t->entries_) {
            if (e.hash == hash && e.name == name) return &e;
        }
    }
    return nullptr;
}

MethodTable::Result MethodTable::call(Behaviour& target, std::string_view name, std::size_t hash, const Value& arg) const {
    const Entry* e = find(name, hash);
    if (!e) return Result::NotFound;
    return e->call(target, arg) ? Result::Called : Result::WrongArgument;
}

} // namespace platform

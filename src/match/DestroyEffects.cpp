/*
 * Books its own removal by name, so the string in Start must match the method table's entry.
 */
#include "match/DestroyEffects.hpp"

#include "platform/core/GameObject.hpp"

void DestroyEffects::Start() { invoke("DestroyMe", 5.0f); }

void DestroyEffects::DestroyMe() { platform::destroy(gameObject()); }

const platform::MethodTable& DestroyEffects::methods() const {
    static const auto table = platform::MethodTable::of<DestroyEffects>({{"DestroyMe", &DestroyEffects::DestroyMe}});
    return table;
}

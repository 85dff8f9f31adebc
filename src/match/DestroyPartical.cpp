/*
 * Leaves its removal to the engine's delayed destroy, without a callback.
 */
#include "match/DestroyPartical.hpp"

#include "platform/core/GameObject.hpp"

void DestroyPartical::Start() { platform::destroy(gameObject(), 0.5f); }

/*
 * Logs the name first, while the object still exists.
 */
#include "match/DestroySelf.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

void DestroySelf::Start() {
    platform::Log::info("Object to destroy: " + name());
    platform::destroy(gameObject());
}

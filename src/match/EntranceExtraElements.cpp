/*
 * Looks up a vehicle by index; an index past the end and an empty slot both give a warning and
 * null.
 */
#include "match/EntranceExtraElements.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

platform::GameObject* EntranceExtraElements::element(std::size_t i) const {
    if (i < extraElements.size() && extraElements[i]) return extraElements[i].get();
    platform::Log::warning("EntranceExtraElements: " + gameObject()->name() + " has no vehicle " + std::to_string(i));
    return nullptr;
}

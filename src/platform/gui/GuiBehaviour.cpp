/*
 * Enters each attached behaviour in the running engine's GuiSystem and takes it out on detach, if
 * that system is found.
 */
#include "platform/gui/GuiBehaviour.hpp"

#include "platform/core/Engine.hpp"
#include "platform/gui/GuiSystem.hpp"

namespace platform {

void GuiBehaviour::onAttach() { Engine::current().system<GuiSystem>().add(this); }

void GuiBehaviour::onDetach() {
    if (auto* system = Engine::current().findSystem<GuiSystem>()) system->remove(this);
}

} // namespace platform

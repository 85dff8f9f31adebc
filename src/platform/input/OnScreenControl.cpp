/*
 * Ties a control to the input system: attaching joins it, detaching removes it, and disabling
 * gives up captured pointers before reset clears the control's own state.
 */
#include "platform/input/OnScreenControl.hpp"

#include "platform/core/Engine.hpp"
#include "platform/input/InputSystem.hpp"

namespace platform {

void OnScreenControl::onAttach() { InputSystem::current().addControl(this); }

void OnScreenControl::onDetach() {
    if (auto* system = Engine::current().findSystem<InputSystem>()) system->removeControl(this);
}

void OnScreenControl::OnDisable() {
    if (auto* system = Engine::current().findSystem<InputSystem>()) system->releaseCaptures(this);
    reset();
}

} // namespace platform

/*
 * Turns the entry's main button off when this face starts and on again when it is disabled; an
 * unset button is ignored.
 */
#include "modes/EpisodeLocking.hpp"

#include "platform/ui/CanvasButton.hpp"

void EpisodeLocking::setInteractable(bool on) {
    if (platform::CanvasButton* button = mainButton.get()) button->interactable = on;
}

void EpisodeLocking::Start() { setInteractable(false); }

void EpisodeLocking::OnDisable() { setInteractable(true); }

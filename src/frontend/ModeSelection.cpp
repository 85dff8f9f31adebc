/*
 * Reads the game mode once at start and, for three of the modes, turns one panel on and the other
 * two off.
 */
#include "frontend/ModeSelection.hpp"

#include "platform/core/GameObject.hpp"
#include "state/GameConstants.hpp"

namespace {
void show(const platform::Ref<platform::GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}
} // namespace

void ModeSelection::Start() {
    using Mode = GameConstants::GameMode;
    const Mode mode = GameConstants::mode;
    // Without this early return an unlisted mode would hide all three panels.
    if (mode != Mode::QUICK_MATCH && mode != Mode::SUDDEN_DEATH && mode != Mode::WORLDCUP) return;
    show(quickMode, mode == Mode::QUICK_MATCH);
    show(tournamentMode, mode == Mode::SUDDEN_DEATH);
    show(worldCupMode, mode == Mode::WORLDCUP);
}

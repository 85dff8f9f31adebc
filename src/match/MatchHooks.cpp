/*
 * Gives each hook a default function, so the match can call through the pointers without a null
 * check even when no upper layer has replaced them.
 */
#include "match/MatchHooks.hpp"

namespace {
void noMenuState(MenuStates::MenuState) {}
MenuStates::SubMenuState firstSubState() { return MenuStates::SubMenuState::VERSUS; }
void noSubState(MenuStates::SubMenuState) {}
void noCamera() {}
const std::array<int, 2>& noOpponents() {
    // Static because the hook returns a reference, which must outlive the call.
    static const std::array<int, 2> none{};
    return none;
}
} // namespace

// These initial values are constants, set before any run-time initialisation, so a layer that
// installs its function during start-up is not overwritten from here.
void (*MatchHooks::setMenuState)(MenuStates::MenuState) = &noMenuState;
MenuStates::SubMenuState (*MatchHooks::menuSubState)() = &firstSubState;
void (*MatchHooks::setMenuSubState)(MenuStates::SubMenuState) = &noSubState;
void (*MatchHooks::menuCameraGlidesBack)() = &noCamera;
const std::array<int, 2>& (*MatchHooks::careerOpponents)() = &noOpponents;

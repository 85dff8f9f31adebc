#pragma once
#include <array>

#include "screens/MenuStates.hpp"

// The calls that the match (its screens and its versus set-up) makes into the layers above
// it: the menu router's state, the menu camera and the career map's opponents. Each is one
// function that the layer above puts in place from its own file when it is linked in;
// without it each does nothing, or answers as that layer does after a reset.
class MatchHooks {
public:
    MatchHooks() = delete;

    // MenuManager::state = screen: the screen the menu scene opens next.
    static void (*setMenuState)(MenuStates::MenuState screen);
    // MenuManager::subState: where a shared screen was opened from (VERSUS after a reset).
    static MenuStates::SubMenuState (*menuSubState)();
    static void (*setMenuSubState)(MenuStates::SubMenuState from);
    // CameraAdjustments::moveCameraFromEntranceToMain = false: the menu camera glides back
    // from the entrance view; it does not start there.
    static void (*menuCameraGlidesBack)();
    // CanvasManager::currentEnemies(): the opponent pair of the career level chosen last
    // (two zeros without the career map).
    static const std::array<int, 2>& (*careerOpponents)();
};

#pragma once
#include <functional>

// The calls that the game state makes into parts of the game that do not exist yet: the
// menu router. Each is one replaceable function, so the state's own logic runs and is
// tested now (tests install small fakes); each call is made direct once its target exists.
class StateHooks {
public:
    StateHooks() = delete;

    // The screen the menu router is on or opens next (MenuManager.state: MAIN_MENU 0,
    // VERSUS_MENU 5, MANAGER 9, ...); MAIN_MENU until the router exists.
    static std::function<int()> menuState;

    // Back to the versions that reach nothing: the router's start state.
    static void resetStatics();
};

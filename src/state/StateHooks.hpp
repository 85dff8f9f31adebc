#pragma once
#include <functional>

// The calls that the game state makes into the front end, which sits above it: the menu
// router's state. Each is one replaceable function (tests install small fakes); the front
// end installs the real answer when it is linked in.
class StateHooks {
public:
    StateHooks() = delete;

    // The screen the menu router is on or opens next (MenuManager.state: MAIN_MENU 0,
    // VERSUS_MENU 5, MANAGER 9, ...): MenuManager::state once the router is linked in,
    // MAIN_MENU without it.
    static std::function<int()> menuState;
    // What menuState answers after a reset: set once by the router's own file.
    static int (*menuStateSource)();

    // Back to the real answers (a test's fake is gone).
    static void resetStatics();
};

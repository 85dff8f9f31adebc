#pragma once
#include <functional>

// The calls that the game state makes into the layers above it: the menu router's state, and
// the per-match resets of the wrestlers' statics. Each is filled from the file above that
// answers it, once it is linked in (tests may install small fakes).
class StateHooks {
public:
    StateHooks() = delete;

    // The screen the menu router is on or opens next (MenuManager.state: MAIN_MENU 0,
    // VERSUS_MENU 5, MANAGER 9, ...): MenuManager::state once the router is linked in,
    // MAIN_MENU without it.
    static std::function<int()> menuState;
    // What menuState answers after a reset: set once by the router's own file.
    static int (*menuStateSource)();

    // Adds a reset that GameConstants::ResetNecessaryValues runs before each match, in the
    // order added: the wrestlers put their combat locks back to idle this way. Added once,
    // from the file that defines the statics; returns true.
    static bool addPerMatchReset(void (*reset)());
    static void runPerMatchResets();

    // Back to the real answers (a test's fake is gone).
    static void resetStatics();
};

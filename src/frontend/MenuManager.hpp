#pragma once
#include "platform/core/Component.hpp"
#include "screens/MenuStates.hpp"

// The menu scene's router. Whoever leaves a match, a tournament screen or the menu scene sets
// `state` (and `subState` where a shared screen needs it) and then loads "MainMenuScene"; when
// the scene starts, the router opens the screen that `state` names. Both statics live for the
// whole run and are never stored.
class MenuManager : public platform::Behaviour {
public:
    // The screens it opens and where a shared screen was opened from (see MenuStates).
    using MenuState = MenuStates::MenuState;
    using SubMenuState = MenuStates::SubMenuState;

    static MenuState state;
    static SubMenuState subState;

    // Resets the per-match values, then opens the screen named by `state`.
    void Start() override;

    static void resetStatics();
};

#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"

// The menu scene's router. Whoever leaves a match, a tournament screen or the menu scene sets
// `state` (and `subState` where a shared screen needs it) and then loads "MainMenuScene"; when
// the scene starts, the router opens the screen that `state` names. Both statics live for the
// whole run and are never stored.
class MenuManager : public platform::Behaviour {
public:
    enum class MenuState : std::int32_t {
        MAIN_MENU = 0,
        INSUFFICIENT_COIN_MENU = 1,
        MAP_MENU = 2,
        TOURNAMENT_MENU = 3,
        SUDDEN_DEATH_MENU = 4,
        VERSUS_MENU = 5,
        SELECTION_MENU = 6,
        CAREER_MENU = 7,
        CLASH_MENU = 8,
        MANAGER = 9,
        LINEUP_MENU = 10,
        ENTRANCE_SELECTION = 11,
        COMBO_SELECTION = 12,
    };
    // Where a screen shared by several roads was opened from, and so where it returns to.
    enum class SubMenuState : std::int32_t {
        VERSUS = 0,
        MAIN_MENU = 1,
        CUSTOM_PLAYER = 2,
        POST_CUSTOM = 3,
        STORE = 4,
        GYM = 5,
        GAME = 6,
        COMBO_SELECTION = 7,
    };

    static MenuState state;
    static SubMenuState subState;

    // Resets the per-match values, then opens the screen named by `state`.
    void Start() override;

    static void resetStatics();
};

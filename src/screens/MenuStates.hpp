#pragma once
#include <cstdint>

// The menu router's states (MenuManager::MenuState, MenuManager::SubMenuState), named here,
// below the router, so that the match's screens can name the screen they hand over to.
struct MenuStates {
    // The screen the router opens when the menu scene starts.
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
};

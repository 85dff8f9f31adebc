#include "frontend/MenuManager.hpp"

#include <string>

#include "match/MatchHooks.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"
#include "state/StateHooks.hpp"

MenuManager::MenuState MenuManager::state = MenuManager::MenuState::MAIN_MENU;
MenuManager::SubMenuState MenuManager::subState = MenuManager::SubMenuState::VERSUS;

void MenuManager::resetStatics() {
    state = MenuState::MAIN_MENU;
    subState = SubMenuState::VERSUS;
}

namespace {
const bool registered = [] {
    // The game state asks the router which screen it is on (the menu figure follows it).
    StateHooks::menuStateSource = [] { return static_cast<int>(MenuManager::state); };
    StateHooks::resetStatics();
    // The match's screens hand over to the router.
    MatchHooks::setMenuState = [](MenuManager::MenuState screen) { MenuManager::state = screen; };
    MatchHooks::menuSubState = [] { return MenuManager::subState; };
    MatchHooks::setMenuSubState = [](MenuManager::SubMenuState from) { MenuManager::subState = from; };
    return platform::Statics::add(&MenuManager::resetStatics);
}();

using Field = platform::TemplateRef PrefabsContainer::*;

void openRegistered(Field field, const std::string& name) {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the menu router's " + name)) {
        platform::instantiate(prefabs->*field);
    }
}

void openResource(const std::string& path) { platform::instantiate(platform::Resources::loadTemplate(path)); }
} // namespace

void MenuManager::Start() {
    GameConstants::ResetNecessaryValues();
    switch (state) {
    case MenuState::MAIN_MENU:
    case MenuState::LINEUP_MENU: openRegistered(&PrefabsContainer::MainMenuPrefab, "MainMenuPrefab"); return;
    case MenuState::MAP_MENU: openRegistered(&PrefabsContainer::mapMenu, "mapMenu"); return;
    case MenuState::SUDDEN_DEATH_MENU: openResource("Menus/SuddenDeathTournament"); return;
    case MenuState::VERSUS_MENU: openRegistered(&PrefabsContainer::VersusMenuPrefab, "VersusMenuPrefab"); return;
    case MenuState::CAREER_MENU: openResource("Menus/CareerMenu"); return;
    case MenuState::CLASH_MENU: openRegistered(&PrefabsContainer::clashModeMenu, "clashModeMenu"); return;
    default: break;
    }
    // The states without a screen of their own (and any value past the table): the profile
    // when the stored name is empty, else the main menu.
    if (GameConstants::getPlayerName().empty()) {
        openResource("Menus/PlayerProfileMenu");
        platform::destroy(transform()->root()->gameObject());
        return;
    }
    openRegistered(&PrefabsContainer::MainMenuPrefab, "MainMenuPrefab");
}

/*
 * Opens one of two final dialogs when the scene starts, chosen by the router state the previous
 * screen left behind, and offers a way back to the menu scene.
 */
#include "modes/PlayerCelebrationMenuListener.hpp"

#include "frontend/MenuManager.hpp"
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "state/ControllerScript.hpp"

void PlayerCelebrationMenuListener::Start() {
    // Any state other than SUDDEN_DEATH_MENU counts as the world cup, so the router must not be
    // changed before this runs.
    const bool fromLadder = MenuManager::state == MenuManager::MenuState::SUDDEN_DEATH_MENU;
    const char* dialog = fromLadder ? "SubMenus/koFinalDialog" : "SubMenus/wcFinalDialog";
    // Checked first so that a missing template costs a warning and no load is tried.
    if (!platform::Resources::has<platform::Template>(dialog)) {
        platform::Log::warning(std::string("The victory scene has no \"") + dialog + "\" to open");
        return;
    }
    platform::instantiate(platform::Resources::loadTemplate(dialog));
}

void PlayerCelebrationMenuListener::backButtonClicked() { ControllerScript::LoadMainMenuScene(); }

const platform::MethodTable& PlayerCelebrationMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<PlayerCelebrationMenuListener>({
        {"backButtonClicked", &PlayerCelebrationMenuListener::backButtonClicked},
    });
    return table;
}

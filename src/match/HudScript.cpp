/*
 * Start picks its work by the object's name, while pauseButtonClicked is offered to callers by
 * name through the method table.
 */
#include "match/HudScript.hpp"

#include "match/HUDMenu.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Label.hpp"
#include "state/ControllerScript.hpp"
#include "state/PrefabsContainer.hpp"

void HudScript::Start() {
    int team = 0;
    if (name() == "Team1Name") {
        team = ControllerScript::team1;
    } else if (name() == "Team2Name") {
        team = ControllerScript::team2;
    } else {
        // Other objects leave without a warning, since the pause button carries this script too.
        return;
    }
    if (auto* label = getComponent<platform::Label>()) {
        label->setText(ControllerScript::getTeamNameInt(team));
    } else {
        platform::Log::warning("HudScript: " + name() + " has no label for its team name");
    }
}

void HudScript::pauseButtonClicked() {
    platform::Log::info("Pause button Clicked");
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the pause menu")) platform::instantiate(prefabs->PauseMenu);
    // Share is empty once the HUD is destroyed, hence the check; the joystick is hidden even if no
    // pause menu was created.
    if (HUDMenu* hud = HUDMenu::Share.get()) hud->HideJoystick();
}

const platform::MethodTable& HudScript::methods() const {
    static const auto table = platform::MethodTable::of<HudScript>({{"pauseButtonClicked", &HudScript::pauseButtonClicked}});
    return table;
}

/*
 * Shows the coin balance and skill rows of the player, stores a raised skill and leads back to the
 * screen it came from. Start() loads the stored values before it displays them. The way back
 * depends on the router's subState and then on the active scene, and this screen closes in every
 * case.
 */
#include "frontend/PlayerEfficiencyMenuListener.hpp"

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Label.hpp"
#include "screens/NumberText.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

void PlayerEfficiencyMenuListener::Start() {
    // Both loads come before the log line and showRows(), so these run after the values are in.
    GameConstants::loadMySelectedTeam();
    GameConstants::LoadAllGymValues();
    updateCoins();
    platform::Log::info(NumberText::general(GameConstants::PLAYER_STAMINA_VALUE));
    showRows();
}

void PlayerEfficiencyMenuListener::updateCoins() {
    if (platform::Label* label = totalCoins.get()) {
        label->setText(std::to_string(GameConstants::getCoins()));
    } else {
        platform::Log::warning("PlayerEfficiencyMenuListener on " + name() + " has no coin label");
    }
}

// The amount is ignored and the setters take no argument, so what is stored depends on the state
// GameConstants holds at this point.
void PlayerEfficiencyMenuListener::storeRaise(Skill skill, float) {
    // The global set, without a save of its own (the new balance's save carries it).
    switch (skill) {
    case Skill::Stamina: GameConstants::setStamina(); break;
    case Skill::Defence: GameConstants::setDefence(); break;
    case Skill::Strength: GameConstants::setStrength(); break;
    }
}

void PlayerEfficiencyMenuListener::BackButtonClicked() {
    PrefabsContainer* prefabs = PrefabsContainer::registry("the efficiency screen's way back");
    // The versus origin is tested first, so it wins even when the active scene is "Boxing_Match".
    if (MenuManager::subState == MenuManager::SubMenuState::VERSUS) {
        if (prefabs) platform::instantiate(prefabs->VersusMenuPrefab);
    } else if (platform::SceneManager::activeSceneName() == "Boxing_Match") {
        platform::Log::info("The efficiency screen is in \"Boxing_Match\": no main menu is opened");
    } else {
        // The router's state is set along with the screen, so a later start of the router opens
        // the main menu too.
        MenuManager::state = MenuManager::MenuState::MAIN_MENU;
        if (prefabs) platform::instantiate(prefabs->MainMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& PlayerEfficiencyMenuListener::methods() const {
    // GymTraining's table is passed along, so its handlers need no second listing here.
    static const auto table = platform::MethodTable::of<PlayerEfficiencyMenuListener>(
        {
            {"updateCoins", &PlayerEfficiencyMenuListener::updateCoins},
            {"BackButtonClicked", &PlayerEfficiencyMenuListener::BackButtonClicked},
        },
        &GymTraining::methods());
    return table;
}

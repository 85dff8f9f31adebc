/*
 * Opens the gym for the selected wrestler and stores his raises in the preferences. Start fills
 * the shared PLAYER_STAMINA_VALUE and its defence and strength siblings in two steps, first the
 * loaded values, then the wrestler's own stored raises on top, and shows the rows once those
 * numbers are settled. storeRaise writes the value and the mark that openFromStoredRaise reads at
 * the next opening; both sides build the key through keyOf. The header's setting button is
 * disabled in Start and enabled again on the way back.
 */
#include "frontend/PlayerGymMenuScript.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::PlayerPrefs;

namespace {
// Callers append the wrestler's number, so the stamina of wrestler 3 is kept under "Stamina_3" and
// its mark under "Stamina_3_trained". Strength leaves the switch and takes the last return.
const char* keyOf(GymTraining::Skill skill) {
    switch (skill) {
    case GymTraining::Skill::Stamina: return "Stamina_";
    case GymTraining::Skill::Defence: return "Defence_";
    case GymTraining::Skill::Strength: break;
    }
    return "Strength_";
}

// The mark that the gym has stored a raise under the key (the first launch stores the same
// keys with the wrestlers' starting values, which are not raises).
std::string trainedMark(const std::string& key) { return key + "_trained"; }

// A raise the gym stored for the wrestler holds where it is above the squad's average.
void openFromStoredRaise(float& value, const std::string& key) {
    if (PlayerPrefs::getInt(trainedMark(key), 0) == 1) {
        // With 55 in value, a stored 62 gives 62 and a stored 48 leaves 55.
        value = std::max(value, GameConstants::storedInRange(key, value, 0.0f, 100.0f));
    }
}

void sendToHeader(const char* method) {
    if (platform::GameObject* header = platform::GameObject::findWithTag("Header")) header->sendMessage(method);
}
} // namespace

void PlayerGymMenuScript::Start() {
    GameConstants::loadMySelectedTeam();
    GameConstants::LoadAllGymValues();
    const std::string wrestler = std::to_string(GameConstants::GetSelectedPlayer());
    openFromStoredRaise(GameConstants::PLAYER_STAMINA_VALUE, keyOf(Skill::Stamina) + wrestler);
    openFromStoredRaise(GameConstants::PLAYER_DEFENCE_VALUE, keyOf(Skill::Defence) + wrestler);
    openFromStoredRaise(GameConstants::PLAYER_STRENGTH_VALUE, keyOf(Skill::Strength) + wrestler);
    sendToHeader("disableSettingButton");
    if (platform::Label* label = playerName.get()) {
        std::string name = GameConstants::getPlayerName();
        // The lambda takes an unsigned char because toupper is undefined for negative values,
        // which a plain char can hold in names beyond ASCII.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        label->setText(name);
    }
    if (platform::Sprite* flag = playerNationality.get()) {
        flag->setSpriteName(ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam));
    }
    updateCoins();
    showRows();
}

void PlayerGymMenuScript::updateCoins() { ScreenHandover::refreshHeader(); }

void PlayerGymMenuScript::storeRaise(Skill skill, float value) {
    const std::string key = keyOf(skill) + std::to_string(GameConstants::GetSelectedPlayer());
    PlayerPrefs::setFloat(key, value);
    // Without the mark the next opening would ignore the value just stored.
    PlayerPrefs::setInt(trainedMark(key), 1);
}

void PlayerGymMenuScript::BackButtonClicked() {
    MenuManager::subState = MenuManager::SubMenuState::CUSTOM_PLAYER;
    if (platform::SceneManager::activeSceneName() == "Boxing_Match") {
        platform::Log::info("The gym is in \"Boxing_Match\": no wrestler carousel is opened");
    } else if (PrefabsContainer* prefabs = PrefabsContainer::registry("the gym's way back")) {
        platform::instantiate(prefabs->PlayerSelectionMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
    // Pairs with the disableSettingButton sent in Start; each branch above reaches it.
    sendToHeader("enableSettingButton");
}

const platform::MethodTable& PlayerGymMenuScript::methods() const {
    static const auto table = platform::MethodTable::of<PlayerGymMenuScript>(
        {
            {"updateCoins", &PlayerGymMenuScript::updateCoins},
            {"BackButtonClicked", &PlayerGymMenuScript::BackButtonClicked},
        },
        &GymTraining::methods());
    return table;
}

/*
 * Picks one wrestler model out of a list of children and hides the others. Start reads the stored
 * choice into selectedPlayer, and SelectPlayer shows the match from that field alone, so whoever
 * calls SelectPlayer later sets the field first.
 */
#include "frontend/SetupMyPlayerScript.hpp"

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

int SetupMyPlayerScript::beardNo = 0;
int SetupMyPlayerScript::moustacheNo = 0;
int SetupMyPlayerScript::hairNo = 0;
int SetupMyPlayerScript::gloveNo = 0;
int SetupMyPlayerScript::skinNo = 0;
int SetupMyPlayerScript::tattooNo = 0;
int SetupMyPlayerScript::shortNo = 0;
int SetupMyPlayerScript::shoesNo = 0;
int SetupMyPlayerScript::shirtNo = 0;

void SetupMyPlayerScript::resetStatics() {
    beardNo = moustacheNo = hairNo = gloveNo = skinNo = tattooNo = shortNo = shoesNo = shirtNo = 0;
}

namespace {
const bool registered = platform::Statics::add(&SetupMyPlayerScript::resetStatics);
} // namespace

void SetupMyPlayerScript::Start() {
    selectedPlayer = platform::PlayerPrefs::getInt(choiceKey, choiceDefault);
    if (MenuManager::state == MenuManager::MenuState::MAIN_MENU && !GameConstants::IsPlayerUnlocked(selectedPlayer)) {
        selectedPlayer = choiceDefault;
    }
    SelectPlayer();
}

void SetupMyPlayerScript::Update() {
    // Written again on each update, so nothing else can lastingly move an object of this name.
    if (name() == "Player_Menu") transform()->setPosition({0.0f, -0.22f, 0.0f});
}

void SetupMyPlayerScript::SelectPlayer() {
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (platform::GameObject* child = Players[i].get()) {
            // Indices start at 0 and wrestler numbers at 1: for selectedPlayer 3, i = 2 matches. A
            // number outside 1 to Players.size() hides every child.
            child->setActive(static_cast<int>(i) + 1 == selectedPlayer);
        }
    }
}

const platform::MethodTable& SetupMyPlayerScript::methods() const {
    static const auto table =
        platform::MethodTable::of<SetupMyPlayerScript>({{"SelectPlayer", &SetupMyPlayerScript::SelectPlayer}});
    return table;
}

/*
 * Handles the career map: picking a level stores its number, sets the menu state and the player
 * count and opens the combo shop, while Back returns to the episode menu, and both end by closing
 * this screen's root. The opponent table also lives here, and its lookup is published through a
 * hook so that other code can use it without an instance of this screen.
 */
#include "modes/CanvasManager.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "match/MatchHooks.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "screens/GoogleAllAds.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

// Rows follow the level order; a row left out would read as the pair 0, 0.
const std::array<std::array<int, 2>, CanvasManager::LevelCount> CanvasManager::Enemies = {{
    {13, 2}, {4, 8}, {11, 9}, {10, 11}, {8, 1}, {10, 2}, {7, 5}, {6, 9}, {5, 3}, {13, 12}, {3, 11}, {2, 7},
}};

// The reference points into a static table, so it stays valid after this screen is closed.
const std::array<int, 2>& CanvasManager::currentEnemies() {
    return Enemies[static_cast<std::size_t>(GameConstants::mapLevelRow(LevelCount))];
}

namespace {
// The versus screen looks the career level's opponents up here.
const bool registered = [] {
    // Runs during static initialization and stores only a function address, so it does not need
    // the table to be ready.
    MatchHooks::careerOpponents = &CanvasManager::currentEnemies;
    return true;
}();
} // namespace

void CanvasManager::Start() { invoke("stopanimation", 0.4f); }

void CanvasManager::OpenLevel(int no) {
    // Stored first because mapLevelRow below is given only the table size, not the level.
    GameConstants::MapLevelNo = no;
    GoogleAllAds::interstitialAd("The episode map");
    platform::Log::info("Opening Level" + std::to_string(no));
    ScreenHandover::playClick();
    MenuManager::state = MenuManager::MenuState::COMBO_SELECTION;
    MenuManager::subState = MenuManager::SubMenuState::VERSUS;
    // A level past the table takes its last row, as every career-level table does.
    GameConstants::TotalPlayers =
        GameConstants::LevelPlayers[static_cast<std::size_t>(GameConstants::mapLevelRow(static_cast<int>(GameConstants::LevelPlayers.size())))];
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the episode map's combo shop")) {
        platform::instantiate(prefabs->ComboSelectionMenu);
    }
    ScreenHandover::closeRoot(*this);
}

void CanvasManager::Back() {
    ScreenHandover::playClick();
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the episode map's back button")) {
        platform::instantiate(prefabs->EpisodeMenu);
    }
    ScreenHandover::closeRoot(*this);
}

void CanvasManager::stopanimation() {
    platform::GameObject* intro = slider.get();
    platform::Animator* animator = intro ? intro->getComponent<platform::Animator>() : nullptr;
    if (!animator) {
        platform::Log::warning("The episode map's slider has no animator to stop");
        return;
    }
    // A disabled animator no longer drives the slider.
    animator->setEnabled(false);
}

const platform::MethodTable& CanvasManager::methods() const {
    static const auto table = platform::MethodTable::of<CanvasManager>({
        {"OpenLevel", &CanvasManager::OpenLevel},
        {"Back", &CanvasManager::Back},
        {"stopanimation", &CanvasManager::stopanimation},
    });
    return table;
}

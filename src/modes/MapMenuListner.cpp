/*
 * Turns the level map's class-wide events into the start of a match. While the component is
 * enabled it hears of levels being chosen and reached; the first level reached fills the shared
 * GameConstants, points the menu router at the versus screen and loads the menu scene. Back uses
 * the same scene load, but routes to the main menu in quick-match mode.
 */
#include "modes/MapMenuListner.hpp"

#include "frontend/AnalyticConstants.hpp"
#include "frontend/MenuManager.hpp"
#include "platform/levelmap/LevelMapView.hpp"
#include "screens/AdConstants.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

using platform::LevelMapView;

void MapMenuListner::Start() {
    isLevelReached = false;
    calledToLoadLevel = false;
    AnalyticConstants::InitalCalls();
}

void MapMenuListner::OnEnable() {
    // The events belong to the LevelMapView class rather than to one view, so each add here needs
    // its matching remove in OnDisable; a handler left behind could be called on a listener that
    // is disabled or gone.
    LevelMapView::levelSelected.add(this, &MapMenuListner::OnLevelSelected);
    LevelMapView::levelReached.add(this, &MapMenuListner::OnLevelReached);
}

void MapMenuListner::OnDisable() {
    LevelMapView::levelSelected.remove(this, &MapMenuListner::OnLevelSelected);
    LevelMapView::levelReached.remove(this, &MapMenuListner::OnLevelReached);
}

void MapMenuListner::OnLevelSelected(LevelMapView* sender, const platform::LevelEventArgs& args) {
    if (sender && sender->requireConfirmation) SelectedLevelNumber = args.number;
}

void MapMenuListner::OnLevelReached(LevelMapView*, const platform::LevelEventArgs& args) {
    // In this code only Start clears this latch, so further reach events cannot overwrite the
    // level of a hand-over already under way.
    if (isLevelReached) return;
    isLevelReached = true;
    // The scene load below puts up the one loading overlay of this hand-over.
    GameConstants::MapLevelStar = args.number;
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    if (!calledToLoadLevel) {
        ControllerScript::LoadMainMenuScene();
        calledToLoadLevel = true;
    }
    GameConstants::MapLevelNo = args.number;
    // The versus set-up reads the level's team size as a level started on the episode map does.
    GameConstants::TotalPlayers =
        GameConstants::LevelPlayers[static_cast<std::size_t>(GameConstants::mapLevelRow(static_cast<int>(GameConstants::LevelPlayers.size())))];
    AnalyticConstants::UpdateAnalytics();
}

void MapMenuListner::Back() {
    // Replaces the MAP_MATCH mode that OnLevelReached may have set.
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMainMenuScene();
}

void MapMenuListner::MoreGamesButtonClicked() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnMoreGames;
}

const platform::MethodTable& MapMenuListner::methods() const {
    static const auto table = platform::MethodTable::of<MapMenuListner>({
        {"Back", &MapMenuListner::Back},
        {"MoreGamesButtonClicked", &MapMenuListner::MoreGamesButtonClicked},
    });
    return table;
}

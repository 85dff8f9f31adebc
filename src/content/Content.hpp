#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Template.hpp"

namespace platform {
class GameObject;
class Transform;
} // namespace platform

namespace content {

// Registers every scene, template and resource of the game with the platform. Safe to call
// more than once.
void registerAll();

// Registers a template under its resource path: made by build, its root named name.
void addTemplate(const std::string& path, std::string name, std::function<void(platform::GameObject&)> build);
// Registers a template made already (one that more than one path opens) under a path.
void addTemplate(const std::string& path, const platform::TemplateRef& made);

// The scenes and their build indexes. The boot scene hands over to build index 2, which must
// be the menu scene; the match takes 1 and the victory and map scenes follow the menus.
inline constexpr const char* kBootScene = "Boot";
inline constexpr int kBootSceneIndex = 0;
inline constexpr const char* kMainMenuScene = "MainMenuScene";
inline constexpr int kMainMenuSceneIndex = 2;
inline constexpr const char* kMatchScene = "Wrestling_Match";
inline constexpr int kMatchSceneIndex = 1;
inline constexpr const char* kVictoryScene = "Victory Scene";
inline constexpr int kVictorySceneIndex = 3;
inline constexpr const char* kMapScene = "MapScene";
inline constexpr int kMapSceneIndex = 4;

// One registration per scene or template family (each in the file of that name).
void registerBootScene();
void registerLoadingMenu();
void registerMainMenuScene();
void registerMatchScene();
void registerVictoryScene();
void registerMapScene();
// The wrestler models and the fighter container of the match.
void registerWrestlerTemplates();

// Wrestler models registered for the template registry (the player's wrestler n is entry
// n - 1, an opponent stored as i is entry i).
inline constexpr int kWrestlerTemplates = 24;

// Adds the computer opponent's own components to the opponent fighter object when the
// fighter container is built (the opponent's part of the game installs it; tests put a
// stand-in there).
std::function<void(platform::GameObject& fighter)>& opponentFighterParts();
// Installs the computer opponent's parts (its decision, movement, animation and weapon
// components and its animator controller) as the opponent fighter's parts.
void registerOpponentFighter();
// The warm-up screen that starts the fight.
void registerWarmUpMenu();
// Before the bell: the versus screen and overlay, the ring entrances' vehicles and state
// behaviours, the entrance selection screen and the tutorial overlay.
void registerVersusMenu();
void registerRingEntrances();
void registerEntranceMenu();
void registerTutorialMenu();
// Parts of the match scene built by their own files: the ring-entrance staging, the camera
// rig and, in the tutorial, the cut-scene.
void buildEntranceStaging();
void buildCameraRig();
void buildTutorialCutScene();
// The menus' dialogs (confirm, not enough coins, entry fee, no video) and the header bar.
void registerMenuDialogs();
void registerHeaderBar();
// The main menu.
void registerMainMenu();
// The career hub, the sudden-death ladder's screens, the win-rate screen and the bracket
// tournament's screens.
void registerCareerMenu();
void registerSuddenDeathMenus();
void registerAchievementsMenu();
void registerBracketTournament();
// The career road's screens: the episode menu, the episode map, the combo shop and its
// inventory item.
void registerEpisodeMenu();
void registerMapMenu();
void registerComboSelectionMenu();
// The hall around the match scene's ring, which a career level moves.
void buildMatchEnvironment();
// The settings pop-up, the language screen and the match-length screen.
void registerSettingsMenus();
// The profile screen.
void registerProfileMenu();
// The quick-match versus screen with its mode panel.
void registerQuickVersusMenu();
// The rating dialog and the like-us prompt; the main menu's promotion corner (more-games
// badge and panel, banner, promotion and store buttons) built under the given parent.
void registerPromotionWidgets();
void buildPromotionCorner(platform::Transform* parent);
// The hit and cash effects ("Effects/HitEffect0" to "8", "Effects/CashExplode").
void registerHitEffects();
// The looks' textures and the colour picker's chart.
void registerLooksTextures();
// The looks shop with its packs and model, and the gloves and body texture picker.
void registerLooksShop();
// The squad line-up with its substitutes and skills panels, and the team-manager intro.
void registerSquadScreens();
// The wrestler carousel, the primary and secondary choice and the menu wrestler models.
void registerWrestlerScreens();
// The gym and the efficiency screen.
void registerGymScreens();
// The wrestler stats panel (named: with the player's name over it) and the win-rate stars
// that menu screens put on a panel object.
void statsPanelParts(platform::GameObject& panel, bool named = true);
void progressPanelParts(platform::GameObject& panel);
// The faces of the wrestlers (sprite names), wrestler n at entry n - 1.
std::vector<std::string> wrestlerAvatars();
// The match's dialogs and end screens (pause, round break, summaries, reward dialog).
void registerMatchScreens();
// Parts of the match scene: the HUD root, the overlays root, the briefcase set and the crowd.
// The HUD lays its combo ring round the touch panel's combo button and its own pause button
// under the touch panel's (canvas points of the 1920 x 1080 screen, from the bottom-left).
struct CanvasPoint {
    float x, y;
};
inline constexpr CanvasPoint kComboButtonAt{1700.0f, 450.0f};
inline constexpr CanvasPoint kPauseButtonAt{960.0f, 1020.0f};
inline constexpr float kPauseButtonSide = 90.0f;
platform::GameObject* buildMatchHud();
platform::GameObject* buildMatchOverlays();
platform::GameObject* buildBriefcaseGroup();
platform::GameObject* buildCrowd();
// The arena's dressing (after the fighters exist) and the backdrop and ground pictures.
void buildArenaDressing();
void registerArenaTextures();
// The world cup's screens and dialogs, the briefcase bracket and the country selection.
void registerWorldCupMenus();
void registerBriefcaseBracket();
void registerCountrySelectionMenu();

} // namespace content

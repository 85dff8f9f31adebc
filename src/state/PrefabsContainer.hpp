#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Template.hpp"

// The registry of the game's templates, made by the boot scene and kept for the whole run:
// every screen, dialog and wrestler model that the game creates by field name
// (platform::instantiate(PrefabsContainer::instance->LoadingMenu)). The fields are the
// scene's data; a field that has no template yet holds a stand-in that logs its name when
// it is used and makes an empty object.
class PrefabsContainer : public platform::Behaviour {
public:
    static platform::Ref<PrefabsContainer> instance;

    // The registry in use, or nothing with one log line naming what is skipped for want of
    // one (a scene started without the boot scene).
    static PrefabsContainer* registry(const std::string& skipped);
    // A stand-in for a field without its template.
    static platform::TemplateRef unassigned(const std::string& field);

    // ---- Match ---------------------------------------------------------------------------
    platform::TemplateRef playerManager = unassigned("playerManager");
    // The player's wrestler n at entry n - 1; an opponent stored as index i at entry i.
    std::vector<platform::TemplateRef> Wrestlers;
    // The menu-scene figure for the main menu (0), the versus screen (1), the squad manager (2).
    std::vector<platform::TemplateRef> mainPlayerPrefab = {unassigned("mainPlayerPrefab[0]"),
                                                           unassigned("mainPlayerPrefab[1]"),
                                                           unassigned("mainPlayerPrefab[2]")};
    // Face pictures of the wrestlers (sprite names), wrestler n at entry n - 1.
    std::vector<std::string> playerAvatars;

    // ---- Screens and dialogs -------------------------------------------------------------
    platform::TemplateRef MainMenuPrefab = unassigned("MainMenuPrefab");
    platform::TemplateRef EpisodeMenu = unassigned("EpisodeMenu");
    platform::TemplateRef mapMenu = unassigned("mapMenu");
    platform::TemplateRef clashModeMenu = unassigned("clashModeMenu");
    platform::TemplateRef VersusMenuPrefab = unassigned("VersusMenuPrefab");
    platform::TemplateRef ParentBoxerPrefab = unassigned("ParentBoxerPrefab");
    platform::TemplateRef PlayerSelectionMenuPrefab = unassigned("PlayerSelectionMenuPrefab");
    platform::TemplateRef PlayerGymMenu = unassigned("PlayerGymMenu");
    platform::TemplateRef ComboSelectionMenu = unassigned("ComboSelectionMenu");
    platform::TemplateRef InventoryComboItem = unassigned("InventoryComboItem");
    platform::TemplateRef EntranceSelectionMenu = unassigned("EntranceSelectionMenu");
    platform::TemplateRef EntranceCar = unassigned("EntranceCar");
    platform::TemplateRef EntranceBike = unassigned("EntranceBike");
    platform::TemplateRef WarmUpPlayersMenuPrefab = unassigned("WarmUpPlayersMenuPrefab");
    platform::TemplateRef TutorialMenuPrefab = unassigned("TutorialMenuPrefab");
    platform::TemplateRef PauseMenu = unassigned("PauseMenu");
    platform::TemplateRef RoundUpScoringMenu = unassigned("RoundUpScoringMenu");
    platform::TemplateRef KoMatchSummary = unassigned("KoMatchSummary");
    platform::TemplateRef VictoryEffect = unassigned("VictoryEffect");
    platform::TemplateRef QuickMatchEndMenuManager = unassigned("QuickMatchEndMenuManager");
    platform::TemplateRef youLoseMenu = unassigned("youLoseMenu");
    platform::TemplateRef PlayerLineUpMenu = unassigned("PlayerLineUpMenu");
    platform::TemplateRef Player_MenuPrefab = unassigned("Player_MenuPrefab");
    platform::TemplateRef Sec_Player_MenuPrefab = unassigned("Sec_Player_MenuPrefab");
    platform::TemplateRef SettingsMenu = unassigned("SettingsMenu");
    platform::TemplateRef PlayerProfileMenu = unassigned("PlayerProfileMenu");
    platform::TemplateRef AlertDialogue = unassigned("AlertDialogue");
    platform::TemplateRef RateUsDialogue = unassigned("RateUsDialogue");
    platform::TemplateRef InsufficientAmountDialogue = unassigned("InsufficientAmountDialogue");
    platform::TemplateRef LoadingMenu = unassigned("LoadingMenu");

    // ---- Nothing reads these --------------------------------------------------------------
    std::vector<std::string> entranceAnimators; // animator controller names
    platform::TemplateRef DualClashMenu = unassigned("DualClashMenu");
    platform::TemplateRef BuildTeamMenu = unassigned("BuildTeamMenu");
    platform::TemplateRef AdController = unassigned("AdController");
    platform::TemplateRef NoAdsAvailable = unassigned("NoAdsAvailable");

    // The first copy becomes the registry; a later one leaves it as it is (and stays).
    void Awake() override;
    // Keeps the registry across scene loads and loads the scene at build index 2 at once.
    void Start() override;

    // Loads the scene at build index 2.
    void ChangeScene();
    // Replaces the menu figure (every object tagged "MenuPlayer", shown or hidden) with the
    // one for the screen the menu router is on: the main menu, the versus screen or the
    // squad manager; none for any other screen.
    void instantiateMenuPlayers();

    const platform::MethodTable& methods() const override;

    static void resetStatics();
};

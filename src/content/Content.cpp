#include "content/Content.hpp"

namespace content {

void registerAll() {
    // Templates first: the boot scene's registry points at whichever of them exist.
    registerLoadingMenu();
    registerWrestlerTemplates();
    registerOpponentFighter();
    registerWarmUpMenu();
    registerVersusMenu();
    registerRingEntrances();
    registerEntranceMenu();
    registerTutorialMenu();
    registerMenuDialogs();
    registerHeaderBar();
    registerMainMenu();
    registerCareerMenu();
    registerSuddenDeathMenus();
    registerAchievementsMenu();
    registerBracketTournament();
    registerEpisodeMenu();
    registerMapMenu();
    registerComboSelectionMenu();
    registerSettingsMenus();
    registerProfileMenu();
    registerQuickVersusMenu();
    registerPromotionWidgets();
    registerHitEffects();
    registerLooksTextures();
    registerLooksShop();
    registerSquadScreens();
    registerWrestlerScreens();
    registerGymScreens();
    registerMatchScreens();
    registerArenaTextures();
    registerWorldCupMenus();
    registerBriefcaseBracket();
    registerCountrySelectionMenu();
    registerBootScene();
    registerMainMenuScene();
    registerMatchScene();
    registerVictoryScene();
    registerMapScene();
}

} // namespace content

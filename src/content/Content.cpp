/*
 * Fills the platform's resource store with the game's content, so that screens and scenes can
 * later be found by path. Both addTemplate overloads end in the same Resources::add call, one
 * wrapping a build function in a template first, the other taking a template made elsewhere.
 * registerAll runs the content registrations in a fixed order, with the scenes last.
 */
#include "content/Content.hpp"

#include <utility>

#include "platform/core/Resources.hpp"

namespace content {

void addTemplate(const std::string& path, std::string name, std::function<void(platform::GameObject&)> build) {
    // Three arguments become two here, so this call picks the other overload and does not recurse.
    addTemplate(path, platform::makeTemplate(std::move(name), std::move(build)));
}

void addTemplate(const std::string& path, const platform::TemplateRef& made) {
    platform::Resources::add<platform::Template>(path, made);
}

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
    // From here on come the five scenes; a new menu's or effect's registration belongs above this
    // line.
    registerBootScene();
    registerMainMenuScene();
    registerMatchScene();
    registerVictoryScene();
    registerMapScene();
}

} // namespace content

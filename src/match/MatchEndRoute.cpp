/*
 * Maps the game mode to the screen that follows a match and instantiates it, either from a
 * template field of PrefabsContainer or from a resource path. open() checks the tutorial flag
 * first, then the mode.
 */
#include "match/MatchEndRoute.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {

// Takes a pointer to the template field, so one lookup serves each dialog. If registry() returns
// null, nothing is created; what names the wanted dialog for that call.
void fromRegistry(platform::TemplateRef PrefabsContainer::*field, const char* what) {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry(what)) platform::instantiate(prefabs->*field);
}

void rewardDialog() { fromRegistry(&PrefabsContainer::QuickMatchEndMenuManager, "the match-end reward dialog"); }
void tutorialDialog() { fromRegistry(&PrefabsContainer::youLoseMenu, "the tutorial's end dialog"); }
void byPath(const char* path) { platform::instantiate(platform::Resources::loadTemplate(path)); }

} // namespace

void MatchEndRoute::open(From from) {
    using Mode = GameConstants::GameMode;
    // Only the knock-out summary asks whether the fight was the tutorial; the points summary
    // and the pause menu go by the mode alone.
    if (from == From::KnockOutSummary && GameConstants::tutorialStarted) {
        // Returning here keeps a tutorial fight from opening a second screen: with mode
        // QUICK_MATCH it would otherwise get the reward dialog too.
        tutorialDialog();
        return;
    }
    switch (GameConstants::mode) {
    case Mode::QUICK_MATCH:
    case Mode::DAILY_CHALLENGE:
    case Mode::CLASHMODE:
    case Mode::MAP_MATCH:
    case Mode::LEAGUE: rewardDialog(); return;
    case Mode::TOURNAMENT:
    case Mode::SUDDEN_DEATH: byPath("SubMenus/KOMatchEndMenuManager"); return;
    case Mode::WORLDCUP: byPath("SubMenus/WCMatchEndMenuManager"); return;
    case Mode::TUTORIAL: tutorialDialog(); return;
    }
}

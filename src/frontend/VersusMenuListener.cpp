#include "frontend/VersusMenuListener.hpp"

#include <string>

#include "frontend/LooksMaterials.hpp"
#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using Mode = GameConstants::GameMode;

namespace {
void showTeam(platform::Label* label, platform::Sprite* flag, int team) {
    const std::string country = ControllerScript::getTeamNameInt(team);
    if (label) label->setText(country);
    if (flag) flag->setSpriteName(country);
}

bool openPath(const char* path) { return platform::instantiate(platform::Resources::loadTemplate(path)) != nullptr; }

bool openRegistered(platform::TemplateRef PrefabsContainer::*field, const char* what) {
    PrefabsContainer* prefabs = PrefabsContainer::registry(what);
    return prefabs && platform::instantiate(prefabs->*field) != nullptr;
}
} // namespace

void VersusMenuListener::Awake() {
    switch (GameConstants::mode) {
    case Mode::QUICK_MATCH:
        if (nextButton) nextButton->setActive(false);
        selectRandomnTeamForQuickMatch();
        break;
    case Mode::SUDDEN_DEATH:
    case Mode::WORLDCUP: showTeam(team2Name.get(), team2Flag.get(), ControllerScript::team2); break;
    default: break;
    }
    showTeam(team1Name.get(), team1Flag.get(), ControllerScript::team1);
}

void VersusMenuListener::selectRandomnTeamForQuickMatch() {
    if (randonmAnimationCount > kDrawSteps - 1) {
        if (nextButton) nextButton->setActive(true);
        if (platform::Label* name = team2Name.get()) {
            platform::Tween::scaleFrom(name->gameObject(),
                                       {{"x", 2}, {"y", 2}, {"z", 2}, {"time", 1}, {"easetype", "easeOutBounce"}});
        }
        return;
    }
    ++randonmAnimationCount;
    // The quick-match opponents are the playing teams 1 to 8 (entry 0 takes no part). The
    // player's own team is drawn again until another comes up, so the draw never ends on it.
    const int teams = static_cast<int>(ControllerScript::getArrayOfPlayingTeams().size());
    const std::string own = ControllerScript::getTeamNameInt(ControllerScript::team1);
    int drawn = platform::Random::range(1, teams);
    while (ControllerScript::getTeamNameInt(drawn) == own) drawn = platform::Random::range(1, teams);
    ControllerScript::team2 = drawn;

    const std::string country = ControllerScript::getTeamNameInt(drawn);
    GameConstants::OpponentPlayerName = ControllerScript::getPlayerNameInt(drawn);
    if (platform::Label* name = team2Name.get()) name->setText(country);
    if (platform::Sprite* flag = team2Flag.get()) {
        flag->setSpriteName(country);
        flag->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
        platform::Tween::scaleTo(flag->gameObject(), {{"x", 1}, {"y", 1}, {"z", 1}, {"time", 0.05}});
    }
    if (auto* source = gameObject()->getComponent<platform::AudioSource>()) source->playOneShot(swipeSound);
    invoke("selectRandomnTeamForQuickMatch", kStepDelay);
}

void VersusMenuListener::startMatchButtonClicked() {
    LooksMaterials::putTexture(opponentsShortsMaterial.get(), "Textures/Shorts/Shorts_" + std::to_string(ControllerScript::team2));
    ControllerScript::LoadGamePlayScene();
    ScreenHandover::closeRoot(*this);
}

// Back by mode: the main menu from a quick match, the four-stage bracket tournament from
// the sudden-death mode (its only way in), the country selection in the league and the
// group stage in the world cup. The modes without a screen of their own here go where the
// versus set-up's back button takes them (the combo shop of a map level, the briefcase
// bracket, the main menu otherwise), so the player is never left without a screen; and a
// screen that cannot be made keeps the versus screen.
void VersusMenuListener::backButtonClicked() {
    constexpr const char* what = "the versus screen's way back";
    bool opened = false;
    switch (GameConstants::mode) {
    case Mode::SUDDEN_DEATH: opened = openPath("Menus/TorunamentLevelsMenu"); break;
    case Mode::LEAGUE: opened = openPath("Menus/CountrySelectionMenu"); break;
    case Mode::WORLDCUP: opened = openPath("Menus/wcGroupStage"); break;
    case Mode::CLASHMODE: opened = openRegistered(&PrefabsContainer::clashModeMenu, what); break;
    case Mode::MAP_MATCH:
        MenuManager::state = MenuManager::MenuState::COMBO_SELECTION;
        MenuManager::subState = MenuManager::SubMenuState::VERSUS;
        opened = openRegistered(&PrefabsContainer::ComboSelectionMenu, what);
        break;
    case Mode::QUICK_MATCH:
    default: opened = openRegistered(&PrefabsContainer::MainMenuPrefab, what); break;
    }
    if (opened) ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& VersusMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<VersusMenuListener>({
        {"selectRandomnTeamForQuickMatch", &VersusMenuListener::selectRandomnTeamForQuickMatch},
        {"startMatchButtonClicked", &VersusMenuListener::startMatchButtonClicked},
        {"backButtonClicked", &VersusMenuListener::backButtonClicked},
    });
    return table;
}

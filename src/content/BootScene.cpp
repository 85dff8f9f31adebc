// The boot scene (build index 0): the template registry PrefabsContainer, the music player,
// the first-launch defaults, the ad wrapper, the ad plug-in's receiver and the device
// bookkeeping. The registry keeps itself and hands over to the menu scene in its first frame;
// the music player keeps itself too, so the loading overlay it puts up goes with the boot
// scene instead of covering the first screen.
//
// The registry's fields point at the templates registered under the paths below; a field
// whose template is not registered keeps its stand-in, which logs when used. A later screen
// or model only has to register its template under its path here.
#include <string>
#include <utility>
#include <vector>

#include "content/Content.hpp"
#include "frontend/GameAnalyticsManager.hpp"
#include "frontend/PluginCallBacksManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "screens/GoogleAllAds.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/InitialiseValues.hpp"
#include "state/PrefabsContainer.hpp"

namespace content {
namespace {

using Field = platform::TemplateRef PrefabsContainer::*;

// Where each single-template field finds its template. The loading overlay, the line-up
// screen and the no-ads dialog are also created by resource path elsewhere in the game, so
// the registry points at those same resources.
const std::vector<std::pair<Field, std::string>>& templatePaths() {
    static const std::vector<std::pair<Field, std::string>> paths = {
        {&PrefabsContainer::playerManager, "PrefabsContainer/playerManager"},
        {&PrefabsContainer::MainMenuPrefab, "PrefabsContainer/MainMenuPrefab"},
        {&PrefabsContainer::EpisodeMenu, "PrefabsContainer/EpisodeMenu"},
        {&PrefabsContainer::mapMenu, "PrefabsContainer/mapMenu"},
        {&PrefabsContainer::clashModeMenu, "PrefabsContainer/clashModeMenu"},
        {&PrefabsContainer::VersusMenuPrefab, "PrefabsContainer/VersusMenuPrefab"},
        {&PrefabsContainer::ParentBoxerPrefab, "PrefabsContainer/ParentBoxerPrefab"},
        {&PrefabsContainer::PlayerSelectionMenuPrefab, "PrefabsContainer/PlayerSelectionMenuPrefab"},
        {&PrefabsContainer::ComboSelectionMenu, "PrefabsContainer/ComboSelectionMenu"},
        {&PrefabsContainer::InventoryComboItem, "PrefabsContainer/InventoryComboItem"},
        {&PrefabsContainer::EntranceSelectionMenu, "PrefabsContainer/EntranceSelectionMenu"},
        {&PrefabsContainer::EntranceCar, "PrefabsContainer/EntranceCar"},
        {&PrefabsContainer::EntranceBike, "PrefabsContainer/EntranceBike"},
        {&PrefabsContainer::WarmUpPlayersMenuPrefab, "PrefabsContainer/WarmUpPlayersMenuPrefab"},
        {&PrefabsContainer::TutorialMenuPrefab, "PrefabsContainer/TutorialMenuPrefab"},
        {&PrefabsContainer::PauseMenu, "PrefabsContainer/PauseMenu"},
        {&PrefabsContainer::RoundUpScoringMenu, "PrefabsContainer/RoundUpScoringMenu"},
        {&PrefabsContainer::KoMatchSummary, "PrefabsContainer/KoMatchSummary"},
        {&PrefabsContainer::VictoryEffect, "PrefabsContainer/VictoryEffect"},
        {&PrefabsContainer::QuickMatchEndMenuManager, "PrefabsContainer/QuickMatchEndMenuManager"},
        {&PrefabsContainer::youLoseMenu, "PrefabsContainer/youLoseMenu"},
        {&PrefabsContainer::PlayerLineUpMenu, "Menus/PlayerLineUpMenu"},
        {&PrefabsContainer::Player_MenuPrefab, "PrefabsContainer/Player_MenuPrefab"},
        {&PrefabsContainer::Sec_Player_MenuPrefab, "PrefabsContainer/Sec_Player_MenuPrefab"},
        {&PrefabsContainer::SettingsMenu, "PrefabsContainer/SettingsMenu"},
        {&PrefabsContainer::PlayerProfileMenu, "PrefabsContainer/PlayerProfileMenu"},
        {&PrefabsContainer::AlertDialogue, "PrefabsContainer/AlertDialogue"},
        {&PrefabsContainer::RateUsDialogue, "PrefabsContainer/RateUsDialogue"},
        {&PrefabsContainer::InsufficientAmountDialogue, "PrefabsContainer/InsufficientAmountDialogue"},
        {&PrefabsContainer::LoadingMenu, "SubMenus/LoadingMenu"},
        {&PrefabsContainer::DualClashMenu, "PrefabsContainer/DualClashMenu"},
        {&PrefabsContainer::BuildTeamMenu, "PrefabsContainer/BuildTeamMenu"},
        {&PrefabsContainer::PlayerGymMenu, "PrefabsContainer/PlayerGymMenu"},
        {&PrefabsContainer::AdController, "PrefabsContainer/AdController"},
        {&PrefabsContainer::NoAdsAvailable, "SubMenus/NoAdsAvailable"},
    };
    return paths;
}

// The wrestler models "PrefabsContainer/Wrestlers/0", "/1", ... while they are registered,
// and the three menu figures "PrefabsContainer/mainPlayerPrefab/0" to "/2".
constexpr const char* kWrestlersPath = "PrefabsContainer/Wrestlers/";
constexpr const char* kMenuFiguresPath = "PrefabsContainer/mainPlayerPrefab/";

void fillRegistry(PrefabsContainer& prefabs) {
    using platform::Resources;
    using platform::Template;
    prefabs.entranceAnimators = {"EntranceController", "MenuEntrance"};
    for (const auto& [field, path] : templatePaths()) {
        if (Resources::has<Template>(path)) {
            prefabs.*field = Resources::loadTemplate(path);
        }
    }
    for (int i = 0; Resources::has<Template>(kWrestlersPath + std::to_string(i)); ++i) {
        prefabs.Wrestlers.push_back(Resources::loadTemplate(kWrestlersPath + std::to_string(i)));
    }
    prefabs.playerAvatars = wrestlerAvatars();
    for (std::size_t i = 0; i < prefabs.mainPlayerPrefab.size(); ++i) {
        const std::string path = kMenuFiguresPath + std::to_string(i);
        if (Resources::has<Template>(path)) {
            prefabs.mainPlayerPrefab[i] = Resources::loadTemplate(path);
        }
    }
}

// The menu music and the button click.
constexpr const char* kMusicClip = "Sounds/MenuMusic";
constexpr const char* kClickClip = "Sounds/ButtonClick";
constexpr float kMusicLength = 96.0f;
constexpr float kClickLength = 0.2f;
constexpr float kMusicVolume = 0.45f; // the settings screen's starting volume

void buildBootScene() {
    using platform::GameObject;
    auto* prefabs = GameObject::create("PrefabsContainer")->addComponent<PrefabsContainer>();
    fillRegistry(*prefabs);

    GameObject* music = GameObject::create("BGMController");
    music->setTag("BGMController");
    auto* source = music->addComponent<platform::AudioSource>();
    source->clip = platform::Resources::load<platform::AudioClip>(kMusicClip);
    source->loop = true;
    source->setVolume(kMusicVolume);
    auto* player = music->addComponent<BackgroundMusicController>();
    player->buttonClickSound = platform::Resources::load<platform::AudioClip>(kClickClip);

    GameObject::create("InitialiseValues")->addComponent<InitialiseValues>();

    // The ad wrapper and the receiver of the ad plug-in's messages keep themselves.
    GameObject::create("GoogleAllAds")->addComponent<GoogleAllAds>();
    GameObject::create(GoogleAllAds::kPluginObject)->addComponent<PluginCallBacksManager>();
    GameObject::create("GameAnalyticsManager")->addComponent<GameAnalyticsManager>();
}

} // namespace

void registerBootScene() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    platform::Resources::add<platform::AudioClip>(kMusicClip,
                                                  platform::makeAudioClip("MenuMusic", kMusicLength, Sound::Music));
    platform::Resources::add<platform::AudioClip>(kClickClip,
                                                  platform::makeAudioClip("ButtonClick", kClickLength, Sound::Click));
    platform::SceneManager::registerScene(kBootScene, kBootSceneIndex, buildBootScene);
}

} // namespace content

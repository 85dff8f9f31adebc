/*
 * Runs the main menu from its appearance to the screen that replaces it. Awake publishes the
 * instance, sets the menu state and builds the wrestlers; Start then settles time, sound, team and
 * ad state. A tap that leaves the menu writes its mode or state first, creates the next screen and
 * closes this one last, so the new screen can already read those values while it is created.
 * Settings open on top instead and leave the menu standing.
 */
#include "frontend/MainMenuListener.hpp"

#include "frontend/MenuManager.hpp"
#include "frontend/PlayerLineUpManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "screens/AdConstants.hpp"
#include "screens/GoogleAllAds.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/ManagerConstants.hpp"
#include "state/PrefabsContainer.hpp"

platform::Ref<MainMenuListener> MainMenuListener::instance;
// True until the line-up is first opened in this run. It is static, so rebuilding the menu does
// not bring it back.
bool MainMenuListener::check = true;

// Restores the values of the two definitions above; a changed default there must be changed here
// too.
void MainMenuListener::resetStatics() {
    instance.reset();
    check = true;
}

namespace {
const bool registered = platform::Statics::add(&MainMenuListener::resetStatics);

// An unset key reads as an empty text here, so it ends in a log line and the host is not asked to
// open anything.
void openLinkFromConfig(const char* key) {
    const std::string link = platform::Config::getString(key);
    if (link.empty()) {
        platform::Log::warning(std::string("No \"") + key + "\" is configured: nothing to open");
        return;
    }
    platform::Host::openUrl(link);
}
} // namespace

void MainMenuListener::Awake() {
    instance = this;
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the main-menu wrestler")) {
        prefabs->instantiateMenuPlayers();
    }
    // A stored selection that is not unlocked falls back to wrestler 1, so the game does not go on
    // with a locked one.
    if (!GameConstants::IsPlayerUnlocked(GameConstants::GetSelectedPlayer())) {
        GameConstants::SetSelectedPlayer(1);
    }
    // The header is found by tag and called by method name, so this file needs no header type; a
    // scene without a header just skips it.
    if (platform::GameObject* header = platform::GameObject::findWithTag("Header")) {
        header->sendMessage("ShowPlayerName");
    }
}

void MainMenuListener::Start() {
    // Brings time back to normal speed, whatever scale an earlier screen left behind.
    platform::Time::setTimeScale(1.0f);
    if (platform::Sprite* image = soundButton.get()) image->setSpriteName(soundOn);
    // The faces follow the stored sound setting, and gameSoundOnOff later reads the setting back
    // from them, so this has to run before the first tap.
    showSoundFace(ControllerScript::isSoundOn());
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->play();
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    // Awake set only the main state; here the sub state is brought back as well.
    MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
    GameConstants::loadMySelectedTeam();
    ControllerScript::team1 = GameConstants::mySelectedTeam;
    if (ScreenHandover::hasUI()) {
        // The flag is used up by the first menu that finds it set: that one reports
        // OnBecomeActive, later ones OnMainMenu. Without the UI it stays set for a later menu.
        if (AdConstants::isfirstTime) {
            AdConstants::isfirstTime = false;
            AdConstants::currentState = AdConstants::States::OnBecomeActive;
        } else {
            AdConstants::currentState = AdConstants::States::OnMainMenu;
        }
    }
}

void MainMenuListener::Update() {
    if (platform::CrossPlatformInputManager::getKeyDown(platform::KeyCode::Escape)) {
        platform::Host::quit();
    }
}

// One flag drives both faces in opposite ways, so with both present exactly one shows.
void MainMenuListener::showSoundFace(bool on) {
    if (platform::GameObject* face = _soundOn.get()) face->setActive(on);
    if (platform::GameObject* face = _soundOff.get()) face->setActive(!on);
}

// The member pointer picks which template of the registry to create, so one function serves
// several screens. The second argument only completes the registry's caller text.
void MainMenuListener::handOver(platform::TemplateRef PrefabsContainer::*screen, const char* what) {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry(std::string("the main menu's ") + what)) {
        platform::instantiate(prefabs->*screen);
    }
    // Runs even when no registry was found, so callers must count on this menu being gone
    // afterwards.
    ScreenHandover::closeRoot(*this);
}

void MainMenuListener::LevelsButtonClicked() {
    GoogleAllAds::interstitialAd("The main menu");
    ScreenHandover::playClick();
    playNowClicked();
}

// The same way to the career as LevelsButtonClicked, but without the ad and the click sound.
void MainMenuListener::playNowClicked() { handOver(&PrefabsContainer::EpisodeMenu, "career"); }

// This screen and the progress screen are loaded by resource path and not from the registry, so
// they do not go through handOver.
void MainMenuListener::careerHubButtonClicked() {
    ScreenHandover::playClick();
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    platform::instantiate(platform::Resources::loadTemplate("Menus/CareerMenu"));
    ScreenHandover::closeRoot(*this);
}

void MainMenuListener::progressButtonClicked() {
    ScreenHandover::playClick();
    platform::instantiate(platform::Resources::loadTemplate("Menus/PlayerAchievementsMenu"));
    ScreenHandover::closeRoot(*this);
}

void MainMenuListener::clashModeButtonClicked() {
    GoogleAllAds::interstitialAd("The main menu");
    // The player count, mode and state must be in place before handOver creates the bracket.
    GameConstants::TotalPlayers = 2;
    ScreenHandover::playClick();
    GameConstants::mode = GameConstants::GameMode::CLASHMODE;
    MenuManager::state = MenuManager::MenuState::CLASH_MENU;
    handOver(&PrefabsContainer::clashModeMenu, "briefcase bracket");
}

void MainMenuListener::EditPlayerButtonClicked() {
    // The first tap of a run sets showTeamManager to true and clears check; the second and later
    // ones set it to false.
    if (check) {
        PlayerLineUpManager::showTeamManager = true;
        check = false;
    } else {
        PlayerLineUpManager::showTeamManager = false;
    }
    // Written before the line-up is created, so the advice is there when that screen starts.
    ManagerConstants::managerAdvice = "You can change players to increase your strength";
    handOver(&PrefabsContainer::PlayerLineUpMenu, "line-up");
}

void MainMenuListener::EntranceSelection() {
    GoogleAllAds::interstitialAd("The main menu");
    MenuManager::state = MenuManager::MenuState::ENTRANCE_SELECTION;
    handOver(&PrefabsContainer::EntranceSelectionMenu, "entrance choice");
}

void MainMenuListener::ComboSelection() {
    GoogleAllAds::interstitialAd("The main menu");
    MenuManager::state = MenuManager::MenuState::COMBO_SELECTION;
    // Resets the sub state too, so a value left by another screen is not carried into the shop.
    MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
    handOver(&PrefabsContainer::ComboSelectionMenu, "combo shop");
}

void MainMenuListener::settingsButtonClicked() {
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the main menu's settings")) {
        platform::instantiate(prefabs->SettingsMenu);
    }
}

void MainMenuListener::gameSoundOnOff() {
    // The shown face counts as the current setting. With it visible, wasOn is true, the off face
    // appears and false is passed on; a missing face counts as off, so the tap then turns the
    // sound on.
    const bool wasOn = _soundOn && _soundOn->activeSelf();
    showSoundFace(!wasOn);
    ControllerScript::toggleSoundOnOff(!wasOn);
}

void MainMenuListener::moreGamesButtonClicked() {
    ScreenHandover::playClick();
    openLinkFromConfig("developerPage");
}

void MainMenuListener::RateUsButtonClicked() {
    ScreenHandover::playClick();
    openLinkFromConfig("storePage");
}

void MainMenuListener::videoChannelButtonClicked() { ScreenHandover::playClick(); }

void MainMenuListener::showRewardedVideo() {
    ScreenHandover::playClick();
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnRewarded;
}

void MainMenuListener::exitButton() { platform::Host::quit(); }

// Swaps two panels inside this screen: nothing is created and the menu is not closed.
void MainMenuListener::myplayNowClicked() {
    if (platform::GameObject* panel = mainMenu.get()) panel->setActive(false);
    if (platform::GameObject* panel = levelSelection.get()) panel->setActive(true);
}

void MainMenuListener::OpenLink(const std::string& link) { platform::Host::openUrl(link); }

void MainMenuListener::SaveTestMode() { GameConstants::entranceMode = eMode; }

void MainMenuListener::updateCoins() {
    if (platform::Text* label = coins.get()) {
        // The raw stored number goes through coinsInRange before it is shown, and a missing key
        // counts as 0.
        label->setText(std::to_string(GameConstants::coinsInRange(platform::PlayerPrefs::getInt("COINS_KEY", 0))));
    } else {
        platform::Log::warning("MainMenuListener on " + name() + " has no coin text");
    }
}

// balanceAfter works out the new balance for a gain of 100, and updateCoins takes that balance,
// not the gain.
void MainMenuListener::AdsCoins() { GameConstants::updateCoins(GameConstants::balanceAfter(100)); }

void MainMenuListener::ClearAllPlayerPreference() {
    // Deletes every stored preference, not just the coins. The 500 must be set afterwards, or it
    // would be wiped as well.
    platform::PlayerPrefs::deleteAll();
    GameConstants::updateCoins(500);
}

void MainMenuListener::OpenFacebookPage() {}

void MainMenuListener::addFreeCoins() {}

bool MainMenuListener::checkPackageAppIsPresent(const std::string& package) {
    return platform::Host::isPackageInstalled(package);
}

const platform::MethodTable& MainMenuListener::methods() const {
    // Built once, on the first call. OpenLink is the one entry that takes an argument, so whoever
    // calls it by name must supply the link.
    static const auto table = platform::MethodTable::of<MainMenuListener>({
        {"LevelsButtonClicked", &MainMenuListener::LevelsButtonClicked},
        {"playNowClicked", &MainMenuListener::playNowClicked},
        {"careerHubButtonClicked", &MainMenuListener::careerHubButtonClicked},
        {"progressButtonClicked", &MainMenuListener::progressButtonClicked},
        {"clashModeButtonClicked", &MainMenuListener::clashModeButtonClicked},
        {"EditPlayerButtonClicked", &MainMenuListener::EditPlayerButtonClicked},
        {"EntranceSelection", &MainMenuListener::EntranceSelection},
        {"ComboSelection", &MainMenuListener::ComboSelection},
        {"settingsButtonClicked", &MainMenuListener::settingsButtonClicked},
        {"gameSoundOnOff", &MainMenuListener::gameSoundOnOff},
        {"moreGamesButtonClicked", &MainMenuListener::moreGamesButtonClicked},
        {"RateUsButtonClicked", &MainMenuListener::RateUsButtonClicked},
        {"videoChannelButtonClicked", &MainMenuListener::videoChannelButtonClicked},
        {"showRewardedVideo", &MainMenuListener::showRewardedVideo},
        {"exitButton", &MainMenuListener::exitButton},
        {"myplayNowClicked", &MainMenuListener::myplayNowClicked},
        {"OpenLink", &MainMenuListener::OpenLink},
        {"SaveTestMode", &MainMenuListener::SaveTestMode},
        {"updateCoins", &MainMenuListener::updateCoins},
        {"AdsCoins", &MainMenuListener::AdsCoins},
        {"ClearAllPlayerPreference", &MainMenuListener::ClearAllPlayerPreference},
        {"OpenFacebookPage", &MainMenuListener::OpenFacebookPage},
        {"addFreeCoins", &MainMenuListener::addFreeCoins},
    });
    return table;
}

#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Template.hpp"
#include "state/GameConstants.hpp"

class PrefabsContainer;

namespace platform {
class GameObject;
class Sprite;
class Text;
} // namespace platform

// The main menu, the hub of the menu scene (PrefabsContainer.MainMenuPrefab, also
// "Menus/MainMenu"): career, the career hub's tournaments, the win rate, briefcase bracket, line-up, entrance, combo shop, settings, the
// store pages, a rewarded video and quitting. It puts the router back on MAIN_MENU, places
// the main-menu wrestler, restarts the music at time scale 1 and records its ad placement.
class MainMenuListener : public platform::Behaviour {
public:
    // The last main menu created (nothing reads it).
    static platform::Ref<MainMenuListener> instance;
    // True until the first line-up visit of the run: the squad manager introduces it once.
    static bool check;

    platform::Ref<platform::Sprite> soundButton;
    platform::Ref<platform::GameObject> careerButton;
    platform::Ref<platform::GameObject> playButton;
    platform::Ref<platform::GameObject> rateUsButton;
    platform::Ref<platform::GameObject> moreButton;
    platform::Ref<platform::GameObject> playerButtons;
    bool hasClicked = false;
    GameConstants::EntranceModes eMode = GameConstants::EntranceModes::Dance;
    std::string soundOn;
    std::string soundOff;
    // The two faces of the sound toggle; exactly one is shown.
    platform::Ref<platform::GameObject> _soundOn;
    platform::Ref<platform::GameObject> _soundOff;
    platform::Ref<platform::GameObject> mainMenu;
    platform::Ref<platform::GameObject> levelSelection;
    platform::Ref<platform::Text> coins;

    void Awake() override;
    void Start() override;
    // The Back key quits.
    void Update() override;

    void LevelsButtonClicked();
    // The career hub's tournaments ("Menus/CareerMenu") and the win-rate screen.
    void careerHubButtonClicked();
    void progressButtonClicked();
    void playNowClicked();
    void clashModeButtonClicked();
    void EditPlayerButtonClicked();
    void EntranceSelection();
    void ComboSelection();
    void settingsButtonClicked();
    void gameSoundOnOff();
    void moreGamesButtonClicked();
    void RateUsButtonClicked();
    void videoChannelButtonClicked();
    void showRewardedVideo();
    void exitButton();
    void myplayNowClicked();
    void OpenLink(const std::string& link);
    void SaveTestMode();
    void updateCoins();
    void AdsCoins();
    void ClearAllPlayerPreference();
    void OpenFacebookPage();
    void addFreeCoins();

    // Whether the phone has the package installed.
    static bool checkPackageAppIsPresent(const std::string& package);

    const platform::MethodTable& methods() const override;
    static void resetStatics();

private:
    void showSoundFace(bool on);
    // Creates the registry's screen and closes this one.
    void handOver(platform::TemplateRef PrefabsContainer::*screen, const char* what);
};

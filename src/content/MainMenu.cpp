// The main menu (PrefabsContainer.MainMenuPrefab, also "Menus/MainMenu"): the hub screen of
// the menu scene, below the header bar. Its main panel holds the hand-over buttons (the career
// hub's and the win-rate screen's among them), the daily challenge panel, the sound toggle with
// its two faces and the store and video buttons; the level-selection panel starts hidden.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/MainMenuListener.hpp"
#include "modes/DailyChallengeScript.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/Config.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kWide{420.0f, 110.0f};
const platform::Vector2 kIcon{110.0f, 110.0f};

void buildMainMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* menu = root.addComponent<MainMenuListener>();
    menu->soundOn = "btn_sound_on";
    menu->soundOff = "btn_sound_off";

    GameObject* panel = node("MainPanel", root.transform());
    menu->mainMenu = panel;
    platform::Transform* p = panel->transform();
    menu->careerButton = captioned(button("CareerButton", p, {0.0f, 250.0f}, kWide, menu, "LevelsButtonClicked"), "Career");
    menu->playButton = captioned(button("ClashButton", p, {0.0f, 120.0f}, kWide, menu, "clashModeButtonClicked"), "Clash");
    menu->playerButtons = captioned(button("LineUpButton", p, {0.0f, -10.0f}, kWide, menu, "EditPlayerButtonClicked"), "Line-up");
    captioned(button("EntranceButton", p, {-480.0f, -140.0f}, kWide, menu, "EntranceSelection"), "Entrance");
    captioned(button("ComboButton", p, {480.0f, -140.0f}, kWide, menu, "ComboSelection"), "Combos");
    captioned(button("SettingsButton", p, {-840.0f, -420.0f}, kIcon, menu, "settingsButtonClicked"), "Settings");
    GameObject* sound = button("SoundButton", p, {-700.0f, -420.0f}, kIcon, menu, "gameSoundOnOff");
    menu->soundButton = sound->getComponent<platform::Sprite>();
    menu->_soundOn = picture("SoundOn", sound->transform(), {}, kIcon, "icon_sound_on")->gameObject();
    menu->_soundOff = picture("SoundOff", sound->transform(), {}, kIcon, "icon_sound_off")->gameObject();
    captioned(sound, "Sound");
    menu->moreButton = captioned(button("MoreGamesButton", p, {560.0f, -420.0f}, kIcon, menu, "moreGamesButtonClicked"), "More Games");
    menu->rateUsButton = captioned(button("RateUsButton", p, {700.0f, -420.0f}, kIcon, menu, "RateUsButtonClicked"), "Rate us");
    // The video channel's button clicks and, through the menu's link handler, opens the channel.
    GameObject* channel = button("VideoChannelButton", p, {840.0f, -420.0f}, kIcon, menu, "videoChannelButtonClicked");
    channel->getComponent<platform::Button>()->onClick.add(menu, "OpenLink", platform::Config::getString("videoChannel"));
    captioned(channel, "Video Channel");
    captioned(button("FreeCoinsButton", p, {420.0f, 250.0f}, kIcon, menu, "showRewardedVideo"), "Free Coins");
    captioned(button("ExitButton", p, {-840.0f, 300.0f}, kIcon, menu, "exitButton"), "Exit");
    menu->coins = text("Coins", p, {480.0f, 360.0f}, {200.0f, 60.0f});
    captioned(button("TournamentsButton", p, {-480.0f, 250.0f}, kWide, menu, "careerHubButtonClicked"), "Tournaments");
    captioned(button("ProgressButton", p, {-430.0f, 120.0f}, kWide, menu, "progressButtonClicked"), "Progress");

    // The daily challenge: its button and the status line under it.
    GameObject* daily = node("DailyPanel", p, {480.0f, -265.0f});
    auto* challenge = daily->addComponent<DailyChallengeScript>();
    challenge->dailyChallengeButton =
        captioned(button("DailyChallengeButton", daily->transform(), {}, kWide, challenge, "playDailyChallengeButton"), "Daily Challenge");
    challenge->remainingTime = label("RemainingTime", daily->transform(), {0.0f, -75.0f}, {420.0f, 40.0f});
    buildPromotionCorner(p);

    // The chosen wrestler's stats with the ways to the line-up and the carousel, and his win rate.
    statsPanelParts(*node("StatsPanel", p, {700.0f, 200.0f})); // its buttons on the screen
    GameObject* progress = node("ProgressPanel", p, {-760.0f, 120.0f});
    progressPanelParts(*progress);
    // The panel's achievements button leads to the win-rate and achievements screen too.
    progress->transform()->find("AchievementsButton")->gameObject()->getComponent<platform::Button>()->onClick.add(
        menu, "progressButtonClicked");

    GameObject* levels = node("LevelSelection", root.transform());
    label("Title", levels->transform(), {0.0f, 300.0f}, {600.0f, 80.0f}, "Level");
    levels->setActive(false);
    menu->levelSelection = levels;
}

} // namespace

void registerMainMenu() {
    const platform::TemplateRef mainMenu = platform::makeTemplate("MainMenu", buildMainMenu);
    addTemplate("PrefabsContainer/MainMenuPrefab", mainMenu);
    addTemplate("Menus/MainMenu", mainMenu);
}

} // namespace content

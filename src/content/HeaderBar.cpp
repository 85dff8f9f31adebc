// The header bar "SubMenus/HeaderNew" (tag "Header"): coins, the player's name, the two
// wrestler faces and the home, settings, profile, more-games and video buttons. The menu
// scene puts one up; screens outside it load the resource when they need one.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/HeaderMenuListener.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/TweenRotation.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr float kTop = 480.0f; // the bar's height above the screen centre
const platform::Vector2 kIconSize{100.0f, 100.0f};
constexpr float kBarHeight = 120.0f;
constexpr platform::Color kBarColour{0.08f, 0.10f, 0.16f, 1.0f};

void buildHeader(GameObject& root) {
    root.setTag("Header");
    rootPanel(root, kHeaderDepth);
    root.transform()->setPosition({kScreenCentreX, kScreenCentreY + kTop, 0.0f});
    auto* header = root.addComponent<HeaderMenuListener>();
    // The bar itself, across the top of the screen under its buttons.
    picture("Background", root.transform(), {}, {1920.0f, kBarHeight}, "header_bg")->setColor(kBarColour);

    GameObject* coins = node("Coins", root.transform(), {560.0f, 0.0f});
    // The balance with its word: the coin picture alone does not say what the figure is.
    picture("CoinIcon", coins->transform(), {-125.0f, 0.0f}, {50.0f, 50.0f}, "coin");
    label("CoinsTitle", coins->transform(), {-40.0f, 0.0f}, {110.0f, 40.0f}, "Coins");
    header->coinsLabel = label("CoinsLabel", coins->transform(), {70.0f, 0.0f}, {120.0f, 56.0f});

    GameObject* namePanel = node("NamePanel", root.transform(), {-420.0f, 0.0f});
    header->playerName = label("PlayerName", namePanel->transform(), {}, {300.0f, 60.0f});
    header->flag = picture("Flag", root.transform(), {-620.0f, 0.0f}, {90.0f, 60.0f}, "USA");
    header->ownFace1 = picture("Face1", root.transform(), {-160.0f, 0.0f}, kIconSize, "w_1");
    header->ownFace2 = picture("Face2", root.transform(), {-40.0f, 0.0f}, kIconSize, "w_11");

    header->homeButton =
        captioned(button("HomeButton", root.transform(), {-860.0f, 0.0f}, kIconSize, header, "homeButtonClicked"), "Home");
    // A little wider than the others: its word fits in a smaller window too.
    GameObject* settings =
        button("SettingsButton", root.transform(), {865.0f, 0.0f}, {110.0f, 100.0f}, header, "settingsButtonClicked");
    captioned(settings, "Settings");
    auto* spin = settings->addComponent<platform::TweenRotation>();
    spin->to = {0.0f, 0.0f, -360.0f};
    spin->duration = 4.0f;
    spin->style = platform::TweenStyle::Loop;
    header->settingButon = settings;
    captioned(button("ProfileButton", root.transform(), {-740.0f, 0.0f}, kIconSize, header, "updateProfileButtonClicked"),
              "Profile");
    captioned(button("MoreGamesButton", root.transform(), {740.0f, 0.0f}, kIconSize, header, "moreGamesButtonClicked"),
              "More Games");
    captioned(button("VideoButton", root.transform(), {300.0f, 0.0f}, kIconSize, header, "showRewardedVideo"), "Video");
}

} // namespace

void registerHeaderBar() {
    addTemplate("SubMenus/HeaderNew", "Header", buildHeader);
}

} // namespace content

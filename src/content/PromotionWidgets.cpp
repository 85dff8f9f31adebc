// Cross-promotion, rating and links: the rating dialog (PrefabsContainer.RateUsDialogue,
// also "SubMenus/RateUsDialog") with five stars named 0 to 4, the like-us prompt
// ("SubMenus/LikeUsMenu"), and the main menu's promotion corner: the more-games badge
// button, the sliding more-games panel, the promotion banner (hidden by itself), the
// promotion panels, the other game's store button, a promotion link button and the like-us
// button.
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/CheckIfInternet.hpp"
#include "frontend/CrossPromotion.hpp"
#include "frontend/LikeUsMenu.hpp"
#include "frontend/LoadCp.hpp"
#include "frontend/MoreGamesButtonManager.hpp"
#include "frontend/MoreGamesSlidingMenuManager.hpp"
#include "frontend/OpenScreenOnButtonClick.hpp"
#include "frontend/OpenUrlOnButtonClick.hpp"
#include "frontend/RateUsMenuListener.hpp"
#include "frontend/inGamePromotion.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/Config.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RawImage.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kStars = 5;
const platform::Vector2 kIcon{100.0f, 100.0f};
const platform::Vector2 kWide{300.0f, 100.0f};
const platform::Vector2 kPromotion{134.0f, 100.0f};

GameObject* tappable(const std::string& name, platform::Transform* parent, platform::Vector2 at, platform::Vector2 size) {
    GameObject* g = picture(name, parent, at, size, "btn_" + name)->gameObject();
    g->addComponent<platform::TapCollider>();
    return g;
}

void buildRateUsDialog(GameObject& root) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    auto* dialog = root.addComponent<RateUsMenuListener>();
    GameObject* body = node("Body", root.transform());
    body->addComponent<platform::Sprite>()->setSize({900.0f, 500.0f});
    label("Title", body->transform(), {0.0f, 170.0f}, {700.0f, 70.0f}, "Rate us");
    GameObject* stars = node("Stars", body->transform(), {0.0f, 30.0f});
    for (int i = 0; i < kStars; ++i) {
        const std::string n = std::to_string(i);
        GameObject* star = picture(n, stars->transform(), {-280.0f + 140.0f * static_cast<float>(i), 0.0f}, {120.0f, 120.0f},
                                   "star_empty")
                               ->gameObject();
        star->addComponent<platform::TapCollider>();
        star->addComponent<platform::Button>()->onClick.add(dialog, "buttonClicked", platform::Ref<GameObject>(star));
        picture("Sprite", star->transform(), {}, {120.0f, 120.0f}, "star_full")->gameObject()->setActive(false);
        captioned(star, "★");
        dialog->buttons.emplace_back(star);
    }
    dialog->doneLabel = label("Done", body->transform(), {0.0f, -120.0f}, {700.0f, 60.0f}, "Thank you")->gameObject();
    captioned(button("LaterButton", body->transform(), {0.0f, -200.0f}, kWide, dialog, "LaterButtonClicked"), "Later");
}

void buildLikeUsMenu(GameObject& root) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    auto* prompt = root.addComponent<LikeUsMenu>();
    GameObject* body = node("Body", root.transform());
    body->addComponent<platform::Sprite>()->setSize({800.0f, 400.0f});
    label("Question", body->transform(), {0.0f, 80.0f}, {700.0f, 80.0f}, "Do you like this game?");
    captioned(button("YesButton", body->transform(), {-180.0f, -100.0f}, kWide, prompt, "YesButton"), "Yes");
    captioned(button("NoButton", body->transform(), {180.0f, -100.0f}, kWide, prompt, "NoButton"), "No");
}

// The more-games drawer at the screen's left edge. Its holder is drawn at twice its own units,
// so that the drawer's move from its closed pose to its open one (local x -334.9 to 28.18)
// takes it from beyond the edge, where the holder's clip region hides it, wholly onto the
// screen; only its knob stands out while it is closed. Open, it lies over the whole screen
// with a backdrop that dims the main menu and takes the taps meant for it.
void buildMoreGamesPanel(platform::Transform* corner) {
    constexpr float kScale = 2.0f;
    constexpr int kDrawerDepth = 6; // over the main menu and the header bar
    GameObject* holder = node("MoreGamesPanel", corner);
    constexpr platform::Vector2 kAt{300.0f, 400.0f}; // on the screen
    holder->transform()->setPosition({kAt.x, kAt.y, 0.0f});
    holder->transform()->setLocalScale({kScale, kScale, 1.0f});
    // The clip region: the whole screen, in the holder's units.
    holder->addComponent<platform::Panel>()->setClipRegion(
        {(kScreenCentreX - kAt.x) / kScale, (kScreenCentreY - kAt.y) / kScale}, {1920.0f / kScale, 1080.0f / kScale});
    auto* panel = holder->addComponent<MoreGamesSlidingMenuManager>();
    GameObject* backdrop = node("TransparentBackground", holder->transform());
    auto* dim = backdrop->addComponent<platform::Panel>();
    dim->setDepth(kDrawerDepth);
    dim->setBackdrop(kDialogBackdrop);
    panel->transparentBackgroudImage = backdrop;
    GameObject* sliding = node("SlidingBackground", holder->transform(), {MoreGamesSlidingMenuManager::kClosedX, 0.0f});
    sliding->addComponent<platform::Panel>()->setDepth(kDrawerDepth);
    sliding->addComponent<platform::Sprite>()->setSize({350.0f, 300.0f});
    panel->slidingBackground = sliding;
    GameObject* knob = button("Knob", sliding->transform(), {210.0f, 0.0f}, kIcon / kScale, panel, "knobArrowButtonClicked");
    panel->knobArrowSprite = picture("KnobArrow", knob->transform(), {}, {30.0f, 30.0f}, "arrow");
    captioned(knob, "▶");
    panel->facebookButton = captioned(button("FacebookButton", sliding->transform(), {0.0f, 60.0f}, kWide / kScale, panel, "facebookButtonClicked"), "Facebook");
    panel->rateUsButton = captioned(button("RateUsButton", sliding->transform(), {0.0f, -40.0f}, kWide / kScale, panel, "rateusButtonClicked"), "Rate us");
}

} // namespace

void buildPromotionCorner(platform::Transform* parent) {
    GameObject* corner = node("Promotion", parent, {0.0f, -300.0f});
    platform::Transform* c = corner->transform();

    GameObject* more = tappable("MoreGamesBadgeButton", c, {420.0f, -120.0f}, kIcon);
    auto* badgeButton = more->addComponent<MoreGamesButtonManager>();
    more->addComponent<platform::Button>()->onClick.add(badgeButton, "MoreGamesButtonClicked");
    GameObject* badge = picture("Badge", more->transform(), {40.0f, 40.0f}, {44.0f, 44.0f}, "badge")->gameObject();
    badgeButton->notificationsCountLabel = label("Count", badge->transform(), {}, {40.0f, 40.0f});
    label("Label", more->transform(), {0.0f, -20.0f}, {90.0f, 50.0f}, "New Games");

    buildMoreGamesPanel(c);

    GameObject* banner = node("PromotionBanner", c, {0.0f, -120.0f});
    banner->addComponent<CheckIfInternet>();
    auto* cp = banner->addComponent<LoadCp>();
    cp->url = platform::Config::getString("promotionImageUrl");
    cp->Texturl = platform::Config::getString("promotionLinkTextUrl");
    GameObject* image = node("Image", banner->transform());
    auto* raw = image->addComponent<platform::RawImage>();
    raw->setSize({500.0f, 120.0f});
    image->addComponent<platform::TapCollider>();
    auto* click = image->addComponent<platform::Button>();
    click->onClick.add(cp, "OpenLink");
    click->setIsEnabled(false);
    picture("Frame", image->transform(), {}, {520.0f, 140.0f}, "banner_frame")->gameObject()->setActive(false);
    cp->YourRawImage = raw;

    GameObject* promos = node("CrossPromotion", c, {-420.0f, -120.0f});
    auto* cross = promos->addComponent<CrossPromotion>();
    GameObject* first = picture("Promotion1", promos->transform(), {}, {400.0f, 200.0f}, "promo_1")->gameObject();
    first->setActive(false);
    cross->AdsArray.emplace_back(first);

    GameObject* store = tappable("OtherGameButton", c, {-140.0f, -120.0f}, kIcon);
    store->addComponent<OpenUrlOnButtonClick>()->androidURL = platform::Config::getString("promotionPackageId");
    captioned(store, "Other Game");
    // Wide enough for its word, between the other game's and the like-us buttons.
    GameObject* link = tappable("PromotionLinkButton", c, {140.0f, -120.0f}, kPromotion);
    label("Label", link->transform(), {}, kPromotion, "Promotion");
    auto* promotion = link->addComponent<inGamePromotion>();
    link->addComponent<platform::Button>()->onClick.add(promotion, "crossPromotion", platform::Config::getString("promotionLink"));
    GameObject* like = tappable("LikeUsButton", c, {280.0f, -120.0f}, kIcon);
    like->addComponent<OpenScreenOnButtonClick>()->screen = "SubMenus/LikeUsMenu";
    captioned(like, "Like Us");
}

void registerPromotionWidgets() {
    const platform::TemplateRef rate = platform::makeTemplate("RateUsDialog", buildRateUsDialog);
    addTemplate("PrefabsContainer/RateUsDialogue", rate);
    addTemplate("SubMenus/RateUsDialog", rate);
    addTemplate("SubMenus/LikeUsMenu", "LikeUsMenu", buildLikeUsMenu);
}

} // namespace content

// The match scene's screens in play: the HUD root that the match driver shows, hides and
// destroys (bars, faces, labels, the round and clock, the opponent's bench, the weapon hint,
// the pin counter, the refill panels, the combo-shop and pause buttons, the joystick) and the
// overlays root (blood flashes, low power, the daily challenge's cash counter).
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/CashScript.hpp"
#include "match/HUDMenu.hpp"
#include "match/HudScript.hpp"
#include "match/InGameEffectsMenuManager.hpp"
#include "match/ScoreHUD.hpp"
#include "match/ScorerTimeHUD.hpp"
#include "platform/input/Joystick.hpp"
#include "platform/services/Config.hpp"
#include "platform/ui/TweenScale.hpp"
#include "state/GameConstants.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector2;
using namespace menu;

constexpr int kHudDepth = 0;
constexpr int kOverlayDepth = 15;
const Vector2 kBar{520.0f, 36.0f};
const Vector2 kSmallBar{420.0f, 18.0f};
const Vector2 kFace{110.0f, 110.0f};
const Vector2 kName{300.0f, 36.0f};
const Vector2 kCountry{200.0f, 36.0f};
const Vector2 kCaption{110.0f, 30.0f};
const Vector2 kSideButton{120.0f, 90.0f};
const Vector2 kDeveloperButton{110.0f, 60.0f};

platform::Sprite* filled(const std::string& name, platform::Transform* parent, Vector2 at, Vector2 size, bool fromRight = false) {
    platform::Sprite* s = picture(name, parent, at, size, "bar_" + name);
    s->fillDirection = platform::FillDirection::Horizontal;
    s->invert = fromRight;
    return s;
}

// A refill panel in an area of its own, standing closed at local (151, 0, 0), with what it
// sells, its price and its buy button; it slides to local (0, 0, 0) when opened. The area is
// drawn at two and a half times its own units and clips what it holds to where the open
// panel stands, so the closed panel, a whole panel's width aside, is not seen and takes no tap.
GameObject* refillPanel(const std::string& name, platform::Transform* parent, float y, HUDMenu* hud, const std::string& buy,
                        const std::string& what, int price) {
    constexpr float kScale = 2.5f;
    const Vector2 size = Vector2{360.0f, 200.0f} / kScale;
    GameObject* area = node(name + "Area", parent, {0.0f, y});
    area->transform()->setLocalScale({kScale, kScale, 1.0f});
    area->addComponent<platform::Panel>()->setClipRegion({0.0f, 0.0f}, size);
    GameObject* panel = node(name, area->transform());
    panel->transform()->setLocalPosition({HUDMenu::kPanelClosedX, 0.0f, 0.0f});
    picture("Background", panel->transform(), {}, size, "panel_" + name);
    label("Title", panel->transform(), Vector2{0.0f, 60.0f} / kScale, Vector2{320.0f, 46.0f} / kScale)->setText(what);
    label("Price", panel->transform(), Vector2{0.0f, 14.0f} / kScale, Vector2{320.0f, 40.0f} / kScale)
        ->setText("Price: " + std::to_string(price) + " coins");
    captioned(button("BuyButton", panel->transform(), Vector2{0.0f, -50.0f} / kScale, Vector2{200.0f, 70.0f} / kScale, hud, buy),
              "Buy");
    return panel;
}

} // namespace

// The HUD's layout, canvas points from the screen's centre: each fighter's block along the
// top (face at the edge, name and country over the life bar, the stamina and combo bars
// below it, a caption before each bar), the round and the time left under the pause button
// between them; down the left the tag button (the touch panel's), the refill and combo-shop
// buttons, then the joystick; down the right the opponent's bench and the developer buttons,
// then the attack buttons with the combo ring round the combo button (the touch panel's).
GameObject* buildMatchHud() {
    GameObject* hud = GameObject::create("HUD");
    hud->setTag("HUD");
    rootPanel(*hud, kHudDepth);
    auto* menu = hud->addComponent<HUDMenu>();
    platform::Transform* h = hud->transform();

    // The two fighters along the top.
    menu->ownFace1 = picture("OwnFace", h, {-885.0f, 465.0f}, kFace, "w_1");
    menu->playerNameLabel = label("PlayerName", h, {-560.0f, 518.0f}, kName);
    label("Team1Name", h, {-300.0f, 518.0f}, kCountry)->gameObject()->addComponent<HudScript>();
    label("PlayerLifeTitle", h, {-765.0f, 478.0f}, kCaption, "Life");
    menu->playerLifeBar = filled("PlayerLifeBar", h, {-450.0f, 478.0f}, kBar);
    label("PlayerStaminaTitle", h, {-765.0f, 440.0f}, kCaption, "Stamina");
    menu->playerSBar = filled("PlayerStaminaBar", h, {-500.0f, 440.0f}, kSmallBar);
    menu->oppFace1 = picture("OppFace", h, {885.0f, 465.0f}, kFace, "w_1");
    menu->enemyNameLabel = label("EnemyName", h, {560.0f, 518.0f}, kName);
    label("Team2Name", h, {300.0f, 518.0f}, kCountry)->gameObject()->addComponent<HudScript>();
    label("EnemyLifeTitle", h, {765.0f, 478.0f}, kCaption, "Life");
    menu->enemyLifeBar = filled("EnemyLifeBar", h, {450.0f, 478.0f}, kBar, true);
    label("EnemyStaminaTitle", h, {765.0f, 440.0f}, kCaption, "Stamina");
    menu->enemySBar = filled("EnemyStaminaBar", h, {500.0f, 440.0f}, kSmallBar, true);

    // The round, the time left (in the clock's half seconds) and the clock, under the pause
    // button.
    label("RoundTitle", h, {-60.0f, 400.0f}, kCaption, "Round");
    menu->roundNumberHUDLabel = label("RoundNumber", h, {60.0f, 400.0f}, {120.0f, 30.0f});
    label("RoundTimeTitle", h, {-75.0f, 365.0f}, {130.0f, 30.0f}, "Time left");
    menu->RoundTime = label("RoundTime", h, {85.0f, 365.0f}, {180.0f, 30.0f});
    GameObject* clock = label("MatchClock", h, {0.0f, 330.0f}, {160.0f, 30.0f})->gameObject();
    clock->addComponent<ScorerTimeHUD>();
    clock->addComponent<ScoreHUD>();

    // Low stamina: the heart beside the stamina bar pulses.
    GameObject* heart = picture("PlayerHeart", h, {-250.0f, 442.0f}, {28.0f, 28.0f}, "heart")->gameObject();
    auto* pulse = heart->addComponent<platform::TweenScale>();
    pulse->from = {1.0f, 1.0f, 1.0f};
    pulse->to = {1.3f, 1.3f, 1.0f};
    pulse->duration = 0.4f;
    pulse->style = platform::TweenStyle::PingPong;
    pulse->setEnabled(false);
    menu->playerHeart = heart;

    // The opponent's bench, under its face: one button per member (face, and two life images).
    GameObject* bench = node("EnemySubstituteButton", h, {885.0f, 300.0f});
    menu->enemySubstituteButton = bench;
    for (int k = 0; k < 2; ++k) {
        GameObject* member = node("EnemySub" + std::to_string(k), bench->transform(), {0.0f, -130.0f * static_cast<float>(k)});
        filled("LifeRefreshed", member->transform(), {0.0f, -60.0f}, {110.0f, 14.0f});
        picture("Face", member->transform(), {}, kFace, "w_1");
        filled("Life", member->transform(), {0.0f, -60.0f}, {110.0f, 14.0f});
        menu->enemySubButtons.emplace_back(member);
    }

    // The combo meter: the bar under the stamina bar with the combos left after it, and the
    // ring round the touch panel's combo button.
    label("PlayerComboTitle", h, {-765.0f, 410.0f}, kCaption, "Combo");
    menu->playerComboBar = filled("PlayerComboBar", h, {-500.0f, 410.0f}, kSmallBar);
    menu->playerComboBar->setFillAmount(0.0f);
    label("ComboRemainingTitle", h, {-210.0f, 410.0f}, {140.0f, 30.0f}, "Combos left");
    menu->playerComboRemaining = label("ComboRemaining", h, {-110.0f, 410.0f}, {40.0f, 30.0f});
    GameObject* circle = node("PlayerComboCircle", h);
    circle->transform()->setPosition({kComboButtonAt.x, kComboButtonAt.y, 0.0f});
    auto* ring = circle->addComponent<platform::Sprite>();
    ring->setSize({170.0f, 170.0f});
    ring->setSpriteName("combo_ring");
    ring->fillDirection = platform::FillDirection::Radial360;
    ring->setFillAmount(0.0f);
    menu->playerComboCircle = ring;

    menu->weaponArrow = picture("WeaponArrow", h, {0.0f, 250.0f}, {80.0f, 80.0f}, "weapon_arrow")->gameObject();
    GameObject* pin = label("PinCounter", h, {0.0f, 150.0f}, {200.0f, 200.0f})->gameObject();
    pin->setActive(false);
    menu->pinCounter = pin->getComponent<platform::Label>();
    GameObject* timesUp = label("RoundUpLabel", h, {0.0f, 50.0f}, {500.0f, 120.0f}, "Round Over")->gameObject();
    timesUp->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
    timesUp->setActive(false);
    menu->roundUpLabel = timesUp;

    // Down the left, under the tag button: the paid refills and the combo shop; the refill
    // panels slide in over the frozen match, the coins above them.
    captioned(button("EnergyGainButton", h, {-885.0f, 160.0f}, kSideButton, menu, "energyGainButtonClicked"), "Refill life");
    menu->staminaGainBtn = captioned(button("StaminaGainButton", h, {-755.0f, 160.0f}, kSideButton, menu, "staminaGainButtonClicked"),
                                     "Refill stamina");
    captioned(button("ComboShopButton", h, {-885.0f, 50.0f}, kSideButton, menu, "ComboSelectionMenu"), "Combo shop");
    GameObject* refills = node("Refills", h, {-300.0f, 0.0f});
    menu->energyWidget = refillPanel("EnergyWidget", refills->transform(), 100.0f, menu, "energyBuyButton",
                                     "Life +" + std::to_string(GameConstants::getPlayerEnergy), GameConstants::neededCoinsToBuyEnergy);
    menu->staminaWidget = refillPanel("StaminaWidget", refills->transform(), -150.0f, menu, "staminaBuyButton",
                                      "Stamina +" + std::to_string(GameConstants::getPlayerStamina),
                                      GameConstants::neededCoinsToBuyStamina);
    GameObject* coins = node("TotalCoinsWidget", h, {-300.0f, 250.0f});
    picture("CoinIcon", coins->transform(), {-150.0f, 0.0f}, {50.0f, 50.0f}, "coin");
    label("CoinsTitle", coins->transform(), {-45.0f, 0.0f}, {140.0f, 40.0f}, "Coins");
    menu->totalCoinsLabel = label("TotalCoins", coins->transform(), {95.0f, 0.0f}, {120.0f, 40.0f});
    menu->totalCoinsWidget = coins;
    menu->continueButtonWidget = captioned(button("ContinueButton", h, {0.0f, -300.0f}, {260.0f, 90.0f}, menu, "continueButton"),
                                           "Continue");

    // Developer buttons, under the opponent's bench and over the combo ring: the life up and
    // down by 5. A player's fight has them hidden; the configuration shows them to a developer.
    const bool developer = platform::Config::getBool("developerButtons");
    captioned(button("EnergyButton", h, {895.0f, -40.0f}, kDeveloperButton, menu, "energyButton"), "Life +5")->setActive(developer);
    captioned(button("StaminaButton", h, {895.0f, -120.0f}, kDeveloperButton, menu, "staminaButton"), "Life −5")->setActive(developer);

    // The HUD's pause button stands under the touch panel's, which is drawn and takes the
    // taps on that spot: the fight shows one pause button (this one has no face or caption).
    GameObject* pause = node("PauseButton", h);
    pause->transform()->setPosition({kPauseButtonAt.x, kPauseButtonAt.y, 0.0f});
    auto* pauseFace = pause->addComponent<platform::Sprite>();
    pauseFace->setSize({kPauseButtonSide, kPauseButtonSide});
    pauseFace->setAlpha(0.0f);
    pause->addComponent<platform::TapCollider>();
    auto* pauseScript = pause->addComponent<HudScript>();
    pause->addComponent<platform::Button>()->onClick.add(pauseScript, "pauseButtonClicked");

    GameObject* stick = GameObject::create("Joystick", h);
    auto* joystick = stick->addComponent<platform::Joystick>();
    joystick->centre = {220.0f, 220.0f};
    joystick->radius = 120.0f;
    menu->joystick = stick;
    return hud;
}

GameObject* buildMatchOverlays() {
    GameObject* root = GameObject::create("InGameEffects");
    rootPanel(*root, kOverlayDepth);
    auto* effects = root->addComponent<InGameEffectsMenuManager>();
    const auto overlay = [&](const std::string& name) {
        platform::Sprite* s = picture(name, root->transform(), {}, {1920.0f, 1080.0f}, "overlay_" + name);
        s->setAlpha(0.0f);
        s->gameObject()->setActive(false);
        return s->gameObject();
    };
    effects->ownPlayerBlood = overlay("OwnPlayerBlood");
    effects->opponentPlayerBlood = overlay("OpponentPlayerBlood");
    effects->ownPlayerLowPowerBlood = overlay("OwnPlayerLowPower");

    // The cash counter stays with the overlays, not the HUD, so its total outlives the HUD
    // the knock-out removes and reaches the reward dialog. It shows only where it stands when
    // slid in (below the opponent's bars, left of the bench), so slid out it is out of sight.
    GameObject* counter = node("CashCounter", root->transform(), {700.0f, 380.0f});
    auto* window = counter->addComponent<platform::Panel>();
    window->setDepth(kOverlayDepth);
    window->setClipRegion({0.0f, CashScript::kShownY}, {240.0f, 80.0f});
    auto* cash = counter->addComponent<CashScript>();
    GameObject* bg = node("CashBg", counter->transform(), {0.0f, CashScript::kHiddenY});
    picture("Background", bg->transform(), {}, {240.0f, 80.0f}, "cash_bg");
    label("Title", bg->transform(), {-65.0f, 0.0f}, {100.0f, 44.0f}, "Cash");
    cash->valueLabel = label("Value", bg->transform(), {50.0f, 0.0f}, {120.0f, 60.0f});
    cash->cashBg = bg;
    return root;
}

} // namespace content

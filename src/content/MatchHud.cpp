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
#include "platform/ui/TweenScale.hpp"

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
const Vector2 kIcon{100.0f, 100.0f};

platform::Sprite* filled(const std::string& name, platform::Transform* parent, Vector2 at, Vector2 size, bool fromRight = false) {
    platform::Sprite* s = picture(name, parent, at, size, "bar_" + name);
    s->fillDirection = platform::FillDirection::Horizontal;
    s->invert = fromRight;
    return s;
}

// A refill panel in an area of its own, standing closed at local (151, 0, 0), with its buy
// button; it slides to local (0, 0, 0) when opened. The area is drawn at two and a half
// times its own units and clips what it holds to where the open panel stands, so the closed
// panel, a whole panel's width aside, is not seen and takes no tap.
GameObject* refillPanel(const std::string& name, platform::Transform* parent, float y, HUDMenu* hud, const std::string& buy) {
    constexpr float kScale = 2.5f;
    const Vector2 size = Vector2{360.0f, 200.0f} / kScale;
    GameObject* area = node(name + "Area", parent, {0.0f, y});
    area->transform()->setLocalScale({kScale, kScale, 1.0f});
    area->addComponent<platform::Panel>()->setClipRegion({0.0f, 0.0f}, size);
    GameObject* panel = node(name, area->transform());
    panel->transform()->setLocalPosition({HUDMenu::kPanelClosedX, 0.0f, 0.0f});
    picture("Background", panel->transform(), {}, size, "panel_" + name);
    captioned(button("BuyButton", panel->transform(), Vector2{0.0f, -50.0f} / kScale, Vector2{200.0f, 70.0f} / kScale, hud, buy),
              "Buy");
    return panel;
}

} // namespace

GameObject* buildMatchHud() {
    GameObject* hud = GameObject::create("HUD");
    hud->setTag("HUD");
    rootPanel(*hud, kHudDepth);
    auto* menu = hud->addComponent<HUDMenu>();
    platform::Transform* h = hud->transform();

    // Top: the two fighters, their bars, faces and names; the round and the clock between.
    menu->ownFace1 = picture("OwnFace", h, {-880.0f, 460.0f}, kFace, "w_1");
    menu->playerLifeBar = filled("PlayerLifeBar", h, {-540.0f, 480.0f}, kBar);
    menu->playerSBar = filled("PlayerStaminaBar", h, {-590.0f, 440.0f}, kSmallBar);
    menu->playerNameLabel = label("PlayerName", h, {-540.0f, 520.0f}, {400.0f, 40.0f});
    menu->oppFace1 = picture("OppFace", h, {880.0f, 460.0f}, kFace, "w_1");
    menu->enemyLifeBar = filled("EnemyLifeBar", h, {540.0f, 480.0f}, kBar, true);
    menu->enemySBar = filled("EnemyStaminaBar", h, {590.0f, 440.0f}, kSmallBar, true);
    menu->enemyNameLabel = label("EnemyName", h, {540.0f, 520.0f}, {400.0f, 40.0f});
    // The team names under the bars (the combo bar stands under the human's stamina bar).
    label("Team1Name", h, {-540.0f, 360.0f}, {300.0f, 36.0f})->gameObject()->addComponent<HudScript>();
    label("Team2Name", h, {540.0f, 360.0f}, {300.0f, 36.0f})->gameObject()->addComponent<HudScript>();
    menu->roundNumberHUDLabel = label("RoundNumber", h, {0.0f, 500.0f}, {160.0f, 50.0f});
    menu->RoundTime = label("RoundTime", h, {0.0f, 450.0f}, {160.0f, 50.0f});
    GameObject* clock = label("MatchClock", h, {0.0f, 405.0f}, {160.0f, 36.0f})->gameObject();
    clock->addComponent<ScorerTimeHUD>();
    clock->addComponent<ScoreHUD>();

    GameObject* heart = picture("PlayerHeart", h, {-760.0f, 350.0f}, {60.0f, 60.0f}, "heart")->gameObject(); // beside the pause button
    auto* pulse = heart->addComponent<platform::TweenScale>();
    pulse->from = {1.0f, 1.0f, 1.0f};
    pulse->to = {1.3f, 1.3f, 1.0f};
    pulse->duration = 0.4f;
    pulse->style = platform::TweenStyle::PingPong;
    pulse->setEnabled(false);
    menu->playerHeart = heart;

    // The opponent's bench: one button per member (face, and two life images).
    GameObject* bench = node("EnemySubstituteButton", h, {880.0f, 300.0f});
    menu->enemySubstituteButton = bench;
    for (int k = 0; k < 2; ++k) {
        GameObject* member = node("EnemySub" + std::to_string(k), bench->transform(), {0.0f, -130.0f * static_cast<float>(k)});
        filled("LifeRefreshed", member->transform(), {0.0f, -60.0f}, {110.0f, 14.0f});
        picture("Face", member->transform(), {}, kFace, "w_1");
        filled("Life", member->transform(), {0.0f, -60.0f}, {110.0f, 14.0f});
        menu->enemySubButtons.emplace_back(member);
    }

    // The combo meter (bar and ring), the combos left and the combo shop. The ring stands
    // round the touch panel's combo button, above the attack buttons.
    GameObject* circle = node("PlayerComboCircle", h);
    circle->transform()->setPosition({1700.0f, 420.0f, 0.0f});
    auto* ring = circle->addComponent<platform::Sprite>();
    ring->setSize({160.0f, 160.0f});
    ring->setSpriteName("combo_ring");
    ring->fillDirection = platform::FillDirection::Radial360;
    ring->setFillAmount(0.0f);
    menu->playerComboCircle = ring;
    menu->playerComboBar = filled("PlayerComboBar", h, {-540.0f, 400.0f}, kSmallBar);
    menu->playerComboBar->setFillAmount(0.0f);
    menu->playerComboRemaining = label("ComboRemaining", h, {-300.0f, 400.0f}, {80.0f, 36.0f});
    captioned(button("ComboShopButton", h, {-880.0f, 120.0f}, kIcon, menu, "ComboSelectionMenu"), "Combos");

    menu->weaponArrow = picture("WeaponArrow", h, {0.0f, 300.0f}, {80.0f, 80.0f}, "weapon_arrow")->gameObject();
    GameObject* pin = label("PinCounter", h, {0.0f, 200.0f}, {200.0f, 200.0f})->gameObject();
    pin->setActive(false);
    menu->pinCounter = pin->getComponent<platform::Label>();
    GameObject* timesUp = label("RoundUpLabel", h, {0.0f, 100.0f}, {500.0f, 120.0f}, "Round Over")->gameObject();
    timesUp->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
    timesUp->setActive(false);
    menu->roundUpLabel = timesUp;

    // The paid refills: buttons on the left, panels that slide in over the frozen match.
    captioned(button("EnergyGainButton", h, {-880.0f, 250.0f}, kIcon, menu, "energyGainButtonClicked"), "Energy");
    menu->staminaGainBtn = captioned(button("StaminaGainButton", h, {-760.0f, 250.0f}, kIcon, menu, "staminaGainButtonClicked"),
                                     "Stamina");
    GameObject* refills = node("Refills", h, {-300.0f, 0.0f});
    menu->energyWidget = refillPanel("EnergyWidget", refills->transform(), 100.0f, menu, "energyBuyButton");
    menu->staminaWidget = refillPanel("StaminaWidget", refills->transform(), -150.0f, menu, "staminaBuyButton");
    GameObject* coins = node("TotalCoinsWidget", h, {0.0f, 330.0f});
    picture("CoinIcon", coins->transform(), {-70.0f, 0.0f}, {60.0f, 60.0f}, "coin");
    menu->totalCoinsLabel = label("TotalCoins", coins->transform(), {40.0f, 0.0f}, {160.0f, 50.0f});
    menu->totalCoinsWidget = coins;
    menu->continueButtonWidget = captioned(button("ContinueButton", h, {0.0f, -300.0f}, {260.0f, 90.0f}, menu, "continueButton"),
                                           "Continue");

    // Developer buttons, out of the joystick's and the attack buttons' way, wide enough for
    // their captions.
    captioned(button("EnergyButton", h, {893.0f, -60.0f}, {130.0f, 60.0f}, menu, "energyButton"), "Life +5");
    captioned(button("StaminaButton", h, {893.0f, -140.0f}, {130.0f, 60.0f}, menu, "staminaButton"), "Life −5");

    GameObject* pause = node("PauseButton", h, {-880.0f, 350.0f});
    pause->addComponent<platform::Sprite>()->setSize({80.0f, 80.0f});
    pause->addComponent<platform::TapCollider>();
    auto* pauseScript = pause->addComponent<HudScript>();
    pause->addComponent<platform::Button>()->onClick.add(pauseScript, "pauseButtonClicked");
    captioned(pause, "Pause");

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
    // the knock-out removes and reaches the reward dialog.
    GameObject* counter = node("CashCounter", root->transform(), {700.0f, 380.0f});
    auto* cash = counter->addComponent<CashScript>();
    GameObject* bg = node("CashBg", counter->transform(), {0.0f, CashScript::kHiddenY});
    picture("Background", bg->transform(), {}, {240.0f, 80.0f}, "cash_bg");
    cash->valueLabel = label("Value", bg->transform(), {30.0f, 0.0f}, {140.0f, 60.0f});
    cash->cashBg = bg;
    return root;
}

} // namespace content

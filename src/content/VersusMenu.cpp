// The versus screen (PrefabsContainer.VersusMenuPrefab, also "SubMenus/VersusMenu3d") with
// the opponents' stand and display slots, its captions, bars and buttons and the mode panel
// (whose knock-out tournament panel leads to the four-stage bracket); the turning holder
// of a 3D wrestler model (PrefabsContainer.ParentBoxerPrefab); the versus overlay
// (PrefabsContainer.DualClashMenu) and the overlay's opponent models
// ("Prefabs/Opponent/Opponent_" + team number).
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/ModeSelection.hpp"
#include "frontend/VersusMenuListener.hpp"
#include "match/DualClashMenuListener.hpp"
#include "match/SelectEnemyPlayerScript.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "platform/ui/TypewriterEffect.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kOverlayDepth = 15;
const platform::Vector2 kWide{320.0f, 100.0f};

void buildModePanel(platform::Transform* t);

void buildVersusMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    // The opponents' stand, where their models turn into place.
    GameObject* stand = node("OpponentStand", root.transform(), {420.0f, -60.0f});
    stand->setTag("OponentTeam");
    auto* screen = root.addComponent<SelectEnemyPlayerScript>();
    screen->enemiesTransforms = {{{360.0f, -80.0f, 0.0f}, {0.0f, 200.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                                 {{560.0f, -80.0f, 0.0f}, {0.0f, 160.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
    platform::Transform* t = root.transform();
    screen->team1Name = label("Team1Name", t, {-500.0f, 360.0f}, {420.0f, 70.0f});
    screen->_team1Name = canvasTwin(text("_Team1Name", t, {-500.0f, 360.0f}, {420.0f, 70.0f}));
    screen->team2Name = label("Team2Name", t, {500.0f, 360.0f}, {420.0f, 70.0f});
    screen->_team2Name = canvasTwin(text("_Team2Name", t, {500.0f, 360.0f}, {420.0f, 70.0f}));
    screen->team1Flag = picture("Team1Flag", t, {-500.0f, 290.0f}, {120.0f, 80.0f}, "");
    screen->team2Flag = picture("Team2Flag", t, {500.0f, 290.0f}, {120.0f, 80.0f}, "");
    screen->RankText = label("RankText", t, {420.0f, 220.0f}, {200.0f, 60.0f});
    screen->RankLabel = label("RankLabel", t, {600.0f, 220.0f}, {160.0f, 60.0f});

    // The opponents' strength bar and its value (empty until something fills them).
    GameObject* bar = node("StrengthSlider", t, {500.0f, -300.0f});
    auto* fill = picture("Foreground", bar->transform(), {}, {300.0f, 30.0f}, "bar_fill");
    fill->fillDirection = platform::FillDirection::Horizontal;
    auto* slider = bar->addComponent<platform::Slider>();
    slider->foreground = fill;
    slider->setValueSilently(0.0f);
    screen->strengthSlider = slider;
    auto* canvasFill = node("_StrengthSlider", t, {500.0f, -300.0f})->addComponent<platform::Image>();
    canvasFill->setSize({300.0f, 30.0f});
    screen->_strengthSlider = canvasTwin(canvasFill);
    screen->strengthVal = label("StrengthVal", t, {720.0f, -300.0f}, {120.0f, 50.0f});

    // The bottom row, left to right: buy, the two opponent changes, start.
    GameObject* change = node("PlayerChangeButtons", t, {180.0f, -430.0f});
    captioned(button("ChangePrimary", change->transform(), {-105.0f, 0.0f}, {190.0f, 80.0f}, screen, "randomPrimaryEnemy"), "Other Opponent");
    captioned(button("ChangeSecondary", change->transform(), {105.0f, 0.0f}, {190.0f, 80.0f}, screen, "randomSecondaryEnemy"), "Other Partner");
    screen->PlayerChangeButtons = change;
    captioned(button("BuyButton", t, {-170.0f, -430.0f}, {200.0f, 80.0f}, screen, "buyButtonClicked"), "Buy");
    captioned(button("StartButton", t, {720.0f, -430.0f}, kWide, screen, "startMatchButtonClicked"), "Start");
    captioned(button("BackButton", t, {-840.0f, 330.0f}, {110.0f, 110.0f}, screen, "backButtonClicked"), "Back");
    buildModePanel(t);
}

// The mode panel shows the mode being played: the quick match, the knock-out tournament or
// the world cup; in the other modes none of the three. The knock-out tournament's panel
// carries the versus screen's own component, which wakes with the panel (so only in the
// sudden-death mode): it names both countries, and its back button opens the four-stage
// bracket tournament.
void buildModePanel(platform::Transform* t) {
    GameObject* modes = node("ModePanel", t, {0.0f, 120.0f});
    auto* panel = modes->addComponent<ModeSelection>();
    GameObject* quick = label("QuickMode", modes->transform(), {}, {600.0f, 70.0f}, "Quick Match")->gameObject();
    GameObject* worldCup = label("WorldCupMode", modes->transform(), {}, {600.0f, 70.0f}, "World Cup")->gameObject();
    GameObject* tournament = node("TournamentMode", modes->transform());
    label("Title", tournament->transform(), {}, {600.0f, 70.0f}, "Knockout Tournament");
    auto* bracket = tournament->addComponent<VersusMenuListener>();
    bracket->team1Name = label("Team1Country", tournament->transform(), {-330.0f, 170.0f}, {200.0f, 50.0f});
    bracket->team2Name = label("Team2Country", tournament->transform(), {330.0f, 170.0f}, {200.0f, 50.0f});
    GameObject* back = button("TournamentButton", tournament->transform(), {0.0f, -100.0f}, {280.0f, 80.0f}, bracket, "backButtonClicked");
    label("Label", back->transform(), {}, {280.0f, 80.0f}, "Tournament");
    for (GameObject* g : {quick, worldCup, tournament}) g->setActive(false);
    panel->quickMode = quick;
    panel->tournamentMode = tournament;
    panel->worldCupMode = worldCup;
}

// The holder of a 3D wrestler model: its own animator (the model's controller comes from it)
// and the turn into place.
void buildParentBoxer(GameObject& root) {
    root.addComponent<platform::Animator>()->loadController("MenuEntrance");
    auto* turn = root.addComponent<platform::TweenRotation>();
    turn->duration = 0.4f;
    turn->ease = platform::Ease::EaseOutSine;
    turn->setEnabled(false);
}

void buildDualClashMenu(GameObject& root) {
    rootPanel(root, kOverlayDepth);
    auto* overlay = root.addComponent<DualClashMenuListener>();
    overlay->myPlayer = node("MyStand", root.transform(), {-420.0f, -60.0f});
    overlay->opponentPlayer = node("OpponentStand", root.transform(), {420.0f, -60.0f});
    overlay->ownTagTeam = node("OwnTagTeam", overlay->myPlayer->transform());
    platform::Label* caption = label("Description", root.transform(), {0.0f, 320.0f}, {800.0f, 120.0f});
    caption->gameObject()->addComponent<platform::TypewriterEffect>()->setEnabled(false);
    overlay->descriptionLabel = caption;
    GameObject* briefcase = picture("Briefcase", root.transform(), {0.0f, 320.0f}, {200.0f, 140.0f}, "briefcase")->gameObject();
    briefcase->setActive(false);
    overlay->briefcase = briefcase;
}

} // namespace

void registerVersusMenu() {
    const platform::TemplateRef versus = platform::makeTemplate("VersusMenuPrefab", buildVersusMenu);
    addTemplate("PrefabsContainer/VersusMenuPrefab", versus);
    addTemplate("SubMenus/VersusMenu3d", versus);
    addTemplate("PrefabsContainer/ParentBoxerPrefab", "ParentBoxerPrefab", buildParentBoxer);
    addTemplate("PrefabsContainer/DualClashMenu", "DualClashMenu", buildDualClashMenu);
    // The overlay's opponent models for every team number a mode can hand over (0 to 30):
    // a wrestler model in the overlay's colours.
    for (int n = 0; n <= 30; ++n) {
        const std::string wrestler = "PrefabsContainer/Wrestlers/" + std::to_string(n % kWrestlerTemplates);
        addTemplate("Prefabs/Opponent/Opponent_" + std::to_string(n), "Opponent_" + std::to_string(n),
                    [wrestler](GameObject& root) {
                        if (auto model = platform::Resources::loadTemplate(wrestler)) {
                            GameObject* body = platform::instantiate(model, root.transform());
                            body->setName("Body");
                        }
                        root.addComponent<platform::Animator>();
                    });
    }
}

} // namespace content

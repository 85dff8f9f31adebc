// The quick-match versus screen ("Menus/VersusMenu"): both teams' names and flags, the
// next button that starts the match once the draw is over, the match-length button, the
// back button and the mode panel with its three panels (quick match, knock-out tournament,
// world cup). The opponent's shorts go on the shared "OpponentShortsMaterial".
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/LooksMaterials.hpp"
#include "frontend/ModeSelection.hpp"
#include "frontend/OpenScreenOnButtonClick.hpp"
#include "frontend/VersusMenuListener.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/AudioSource.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kWide{320.0f, 100.0f};

void buildQuickVersusMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    root.addComponent<platform::AudioSource>();
    auto* versus = root.addComponent<VersusMenuListener>();
    platform::Transform* t = root.transform();
    versus->team1Name = label("Team1Name", t, {-500.0f, 300.0f}, {420.0f, 70.0f});
    versus->team2Name = label("Team2Name", t, {500.0f, 300.0f}, {420.0f, 70.0f});
    versus->team1Flag = picture("Team1Flag", t, {-500.0f, 160.0f}, {240.0f, 160.0f}, "");
    versus->team2Flag = picture("Team2Flag", t, {500.0f, 160.0f}, {240.0f, 160.0f}, "");
    picture("Versus", t, {0.0f, 160.0f}, {200.0f, 200.0f}, "vs");
    versus->swipeSound = platform::Resources::load<platform::AudioClip>("Sounds/Swipe");
    versus->opponentsShortsMaterial = LooksMaterials::get("OpponentShortsMaterial");

    GameObject* next = button("NextButton", t, {760.0f, -420.0f}, kWide, versus, "startMatchButtonClicked");
    label("Label", next->transform(), {}, kWide, "Play");
    versus->nextButton = next;
    GameObject* length = picture("MatchLengthButton", t, {380.0f, -420.0f}, kWide, "btn_MatchLength")->gameObject();
    length->addComponent<platform::TapCollider>();
    auto* opener = length->addComponent<OpenScreenOnButtonClick>();
    opener->screen = "Menus/PlayModeMenu";
    opener->closeOwnScreen = true;
    label("Label", length->transform(), {}, kWide, "Match length");
    captioned(button("BackButton", t, {-800.0f, 350.0f}, {110.0f, 110.0f}, versus, "backButtonClicked"), "Back");

    GameObject* modes = node("ModePanel", t, {0.0f, 370.0f});
    auto* panel = modes->addComponent<ModeSelection>();
    panel->quickMode = label("QuickMode", modes->transform(), {}, {600.0f, 70.0f}, "Quick Match")->gameObject();
    panel->tournamentMode = label("TournamentMode", modes->transform(), {}, {600.0f, 70.0f}, "Knockout Tournament")->gameObject();
    panel->worldCupMode = label("WorldCupMode", modes->transform(), {}, {600.0f, 70.0f}, "World Cup")->gameObject();
}

} // namespace

void registerQuickVersusMenu() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    platform::Resources::add<platform::AudioClip>("Sounds/Swipe",
                                                  platform::makeAudioClip("Swipe", 0.2f, Sound::Whoosh));
    addTemplate("Menus/VersusMenu", "VersusMenu", buildQuickVersusMenu);
}

} // namespace content

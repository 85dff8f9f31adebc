// The four-stage bracket tournament: its screen ("Menus/TorunamentLevelsMenu": the stage
// title, one row per stage, the arrow, next and back) and its match-end screen in the match
// scene ("SubMenus/MatchEndMenu_Tournament").
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "modes/TorunamentLevelsMenuManager.hpp"
#include "modes/TournamentMatchEndMenuManager.hpp"
#include "platform/core/Template.hpp"
#include "state/GameModeManager.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector2;
using namespace menu;

constexpr int kStages = 4;
const Vector2 kWide{360.0f, 100.0f};
const Vector2 kRowButton{300.0f, 90.0f}; // three side by side in the body
const Vector2 kIcon{110.0f, 110.0f};
const Vector2 kFlag{120.0f, 80.0f};
const Vector2 kLine{300.0f, 50.0f};
constexpr platform::Color kLockedPlate{0.09f, 0.11f, 0.17f, 1.0f};

// A group whose child 1 is its label (child 0 its icon).
void labelGroup(const std::string& name, platform::Transform* row, Vector2 at, const std::string& icon) {
    GameObject* g = node(name, row, at);
    picture("Icon", g->transform(), {-180.0f, 0.0f}, {50.0f, 50.0f}, icon);
    label("Label", g->transform(), {}, kLine);
}

void buildLevelsMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<TorunamentLevelsMenuManager>();
    platform::Transform* t = root.transform();
    // Below the header bar, which stands over the top of the screen.
    captioned(button("BackButton", t, {-840.0f, 330.0f}, kIcon, screen, "backButtonClicked"), "Back");
    screen->matchTitleLabel = label("MatchTitle", t, {0.0f, 330.0f}, {600.0f, 80.0f});
    // The table: what each column holds, then one row per stage.
    label("StageHeading", t, {-250.0f, 240.0f}, kLine, "Stage");
    label("CountryHeading", t, {100.0f, 240.0f}, kLine, "Country");
    label("SkillHeading", t, {450.0f, 240.0f}, kLine, "Skill");
    GameObject* rows = node("Stages", t);
    screen->tournamentTeamContainer = rows;
    for (int i = 0; i < kStages; ++i) {
        GameObject* row = node("Stage" + std::to_string(i), rows->transform(), {0.0f, 150.0f - 130.0f * static_cast<float>(i)});
        picture("Flag", row->transform(), {-500.0f, 0.0f}, kFlag, "");
        label("Title", row->transform(), {-250.0f, 0.0f}, kLine);
        labelGroup("Country", row->transform(), {100.0f, 0.0f}, "icon_country");
        labelGroup("Skill", row->transform(), {450.0f, 0.0f}, "icon_skill");
        // A stage not reached yet lies on a dark plate (drawn behind the row).
        platform::Sprite* cover = picture("Cover", row->transform(), {}, {1300.0f, 120.0f}, "stage_cover");
        cover->setColor(kLockedPlate);
        cover->setDepth(-1);
    }
    // The pointer at the current stage: a frame behind its flag that pulses.
    platform::Sprite* arrow = picture("Arrow", t, {-500.0f, 150.0f}, {170.0f, 120.0f}, "arrow");
    arrow->setDepth(-1);
    screen->arrowPointingCurrentMatch = arrow->gameObject();
    captioned(button("NextButton", t, {700.0f, -400.0f}, kWide, screen, "nextButtonClicked"), "Next");
}

void buildMatchEnd(GameObject& root) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    auto* screen = root.addComponent<TournamentMatchEndMenuManager>();
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize({1100.0f, 700.0f});
    platform::Transform* t = b->transform();
    screen->menuTitleLabel = label("Title", t, {0.0f, 270.0f}, {600.0f, 70.0f});
    screen->team1Sprite = picture("Team1Flag", t, {-300.0f, 120.0f}, kFlag, "");
    screen->team1Label = label("Team1", t, {-300.0f, 30.0f}, kLine);
    screen->team2Sprite = picture("Team2Flag", t, {300.0f, 120.0f}, kFlag, "");
    screen->team2Label = label("Team2", t, {300.0f, 30.0f}, kLine);
    label("GoalsTitle", t, {0.0f, 140.0f}, {200.0f, 50.0f}, "Score");
    screen->goalsLabel = label("Goals", t, {0.0f, 80.0f}, {200.0f, 60.0f});
    GameObject* next = button("NextButton", t, {350.0f, -220.0f}, kRowButton, screen, "nextMatchButtonClicked");
    picture("Face", next->transform(), {110.0f, 0.0f}, {50.0f, 50.0f}, "arrow"); // beside its caption, where it bobs
    captioned(next, "Next"); // after its face: the screen bobs its first child
    screen->nextMatchButton = next;
    captioned(button("RestartButton", t, {0.0f, -220.0f}, kRowButton, screen, "restartButtonClicked"), "Restart");
    captioned(button("QuitButton", t, {-350.0f, -220.0f}, kRowButton, screen, "QuitMatchButtonClicked"), "Quit");
    captioned(button("ShareButton", t, {480.0f, 280.0f}, kIcon, screen, "tellFriendButtonClicked"), "Share");
}

} // namespace

void registerBracketTournament() {
    addTemplate("Menus/TorunamentLevelsMenu", "TorunamentLevelsMenu", buildLevelsMenu);
    addTemplate("SubMenus/MatchEndMenu_Tournament", "MatchEndMenu_Tournament", buildMatchEnd);
}

} // namespace content

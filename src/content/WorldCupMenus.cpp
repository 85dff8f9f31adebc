// The world cup's screens: the group stage ("Menus/wcGroupStage"), the knock-outs
// ("Menus/wcKnockOuts"), the match result in the match scene ("SubMenus/WCMatchEndMenuManager")
// and its three dialogs: the final ("SubMenus/wcFinalDialog"), the loss ("SubMenus/wcLossMenu")
// and the rematch alert ("SubMenus/wcLooseAlert").
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/CountingLabelScript.hpp"
#include "modes/wcEndMatchSummary.hpp"
#include "modes/wcFinalDialogue.hpp"
#include "modes/wcGroupStage.hpp"
#include "modes/wcKnockOutStage.hpp"
#include "modes/wcLooseAlert.hpp"
#include "modes/wcLossMenuListener.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Slider.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kScreenDepth = 1;
constexpr int kResultDepth = 18; // over the match's screens, under the dialogs it opens
constexpr int kDialogDepth = 20;
const platform::Vector2 kWide{320.0f, 100.0f};
const platform::Vector2 kFlag{120.0f, 80.0f};
const platform::Vector2 kCell{120.0f, 60.0f};

// A group row: the flag, then wins, losses, draws, name and points.
GameObject* groupRow(const std::string& name, platform::Transform* parent, float y) {
    GameObject* row = node(name, parent, {0.0f, y});
    picture("Flag", row->transform(), {-380.0f, 0.0f}, kFlag, "");
    label("Wins", row->transform(), {-60.0f, 0.0f}, kCell);
    label("Losses", row->transform(), {60.0f, 0.0f}, kCell);
    label("Draws", row->transform(), {180.0f, 0.0f}, kCell);
    label("Name", row->transform(), {-220.0f, 0.0f}, {200.0f, 60.0f});
    label("Points", row->transform(), {300.0f, 0.0f}, kCell);
    return row;
}

void buildGroupStage(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<wcGroupStage>();
    platform::Transform* t = root.transform();
    screen->matchTitleLabel = label("MatchTitle", t, {0.0f, 390.0f}, {500.0f, 70.0f});
    GameObject* bar = node("MatchProgress", t, {0.0f, 335.0f});
    auto* fill = picture("Foreground", bar->transform(), {}, {500.0f, 30.0f}, "bar_fill");
    auto* progress = bar->addComponent<platform::Slider>();
    progress->foreground = fill;
    screen->matchProgressBar = progress;
    screen->progressPercentage = label("ProgressPercentage", t, {320.0f, 335.0f}, {120.0f, 50.0f});

    const char* panels[] = {"GroupA", "GroupB", "GroupC", "GroupD"};
    GameObject* groups[4];
    for (int g = 0; g < 4; ++g) groups[g] = node(panels[g], t, {0.0f, 0.0f});
    screen->gA = groups[0];
    screen->gB = groups[1];
    screen->gC = groups[2];
    screen->gD = groups[3];
    for (int r = 0; r < 4; ++r) {
        const float y = 170.0f - 110.0f * static_cast<float>(r);
        screen->wcGroupA[static_cast<std::size_t>(r)] = groupRow("Row" + std::to_string(r), groups[0]->transform(), y);
        screen->wcGroupB[static_cast<std::size_t>(r)] = groupRow("Row" + std::to_string(r), groups[1]->transform(), y);
    }
    GameObject* tabA = button("GroupATab", t, {-200.0f, 255.0f}, {220.0f, 80.0f}, screen, "groupA");
    GameObject* tabB = button("GroupBTab", t, {200.0f, 255.0f}, {220.0f, 80.0f}, screen, "groupB");
    screen->groupAButtonPressedState = picture("Pressed", tabA->transform(), {}, {220.0f, 80.0f}, "tab_pressed")->gameObject();
    screen->groupBButtonPressedState = picture("Pressed", tabB->transform(), {}, {220.0f, 80.0f}, "tab_pressed")->gameObject();

    button("NextButton", t, {600.0f, -430.0f}, kWide, screen, "nextButtonClicked");
    button("BackButton", t, {-800.0f, 350.0f}, {110.0f, 110.0f}, screen, "backButtonClicked");
    GameObject* reset = button("ResetButton", t, {-600.0f, -430.0f}, kWide, screen, "resetWorldCup");
    screen->resetCounter = label("Label", reset->transform(), {}, kWide);
}

// A knock-out slot: the flag with the wrestler's name beneath it.
platform::Sprite* knockOutSlot(const std::string& name, platform::Transform* parent, platform::Vector2 at) {
    platform::Sprite* flag = picture(name, parent, at, kFlag, "");
    label("Name", flag->transform(), {0.0f, -70.0f}, {260.0f, 50.0f});
    return flag;
}

void buildKnockOuts(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<wcKnockOutStage>();
    platform::Transform* t = root.transform();
    const platform::Vector2 semi[] = {{-700.0f, 250.0f}, {-700.0f, 50.0f}, {700.0f, 250.0f}, {700.0f, 50.0f}};
    for (std::size_t k = 0; k < 4; ++k) {
        screen->semiFinalist[k] = knockOutSlot("SemiFinalist" + std::to_string(k), t, semi[k]);
    }
    screen->Finalist[0] = knockOutSlot("Finalist0", t, {-300.0f, 150.0f});
    screen->Finalist[1] = knockOutSlot("Finalist1", t, {300.0f, 150.0f});
    screen->Winner = picture("Winner", t, {0.0f, 350.0f}, kFlag, "");
    screen->WinnerLabel = label("WinnerLabel", t, {0.0f, 270.0f}, {400.0f, 60.0f});
    screen->nextBtn = button("NextButton", t, {600.0f, -430.0f}, kWide, screen, "nextButtonClicked");
    button("BackButton", t, {-800.0f, 350.0f}, {110.0f, 110.0f}, screen, "backBtn");
}

void buildMatchResult(GameObject& root) {
    rootPanel(root, kResultDepth, kDialogBackdrop);
    auto* screen = root.addComponent<wcEndMatchSummary>();
    platform::Transform* t = root.transform();
    screen->bonusLabel = label("BonusLabel", t, {0.0f, 250.0f}, {500.0f, 70.0f});
    screen->coinsEarn = label("CoinsEarn", t, {0.0f, 150.0f}, {300.0f, 70.0f});
    screen->coinsEarn->gameObject()->addComponent<CountingLabelScript>();
    screen->team1Label = label("Team1Label", t, {-500.0f, 380.0f}, {300.0f, 60.0f});
    screen->team2Label = label("Team2Label", t, {500.0f, 380.0f}, {300.0f, 60.0f});
    screen->team1Sprite = picture("Team1Flag", t, {-500.0f, 300.0f}, kFlag, "");
    screen->team2Sprite = picture("Team2Flag", t, {500.0f, 300.0f}, kFlag, "");
    screen->nextMatchButton = button("NextButton", t, {450.0f, -350.0f}, kWide, screen, "nextMatchButtonClicked");
    screen->mainmenuButton = button("MainMenuButton", t, {-450.0f, -350.0f}, kWide, screen, "QuitMatchButtonClicked");
    screen->restartButton = button("RestartButton", t, {0.0f, -350.0f}, kWide, screen, "restartButtonClicked");
    screen->replayButton = button("ReplayButton", t, {0.0f, -200.0f}, kWide, screen, "showRecording");
}

// The three world-cup dialogs: a body that pops in with its message, OK and close.
template <class Dialog> GameObject* dialogBody(GameObject& root, Dialog* dialog) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize({900.0f, 560.0f});
    dialog->alertBoxBody = b;
    dialog->descriptionLabel = label("Message", b->transform(), {0.0f, 100.0f}, {780.0f, 200.0f});
    button("OkButton", b->transform(), {0.0f, -190.0f}, {240.0f, 90.0f}, dialog, "okButtonClicked");
    dialog->closeButton = button("CloseButton", b->transform(), {420.0f, 250.0f}, {80.0f, 80.0f}, dialog,
                                 "closeButtonClicked");
    return b;
}

void buildFinalDialog(GameObject& root) {
    auto* dialog = root.addComponent<wcFinalDialogue>();
    GameObject* b = dialogBody(root, dialog);
    dialog->coinLabel = label("Coins", b->transform(), {0.0f, -40.0f}, {200.0f, 60.0f});
    dialog->coinLabel->gameObject()->addComponent<CountingLabelScript>()->endingAnimation = true;
}

void buildLossMenu(GameObject& root) { dialogBody(root, root.addComponent<wcLossMenuListener>()); }

void buildLooseAlert(GameObject& root) { dialogBody(root, root.addComponent<wcLooseAlert>()); }

void add(const std::string& path, const std::string& name, void (*build)(GameObject&)) {
    platform::Resources::add<platform::Template>(path, platform::makeTemplate(name, build));
}

} // namespace

void registerWorldCupMenus() {
    add("Menus/wcGroupStage", "wcGroupStage", buildGroupStage);
    add("Menus/wcKnockOuts", "wcKnockOuts", buildKnockOuts);
    add("SubMenus/WCMatchEndMenuManager", "WCMatchEndMenuManager", buildMatchResult);
    add("SubMenus/wcFinalDialog", "wcFinalDialog", buildFinalDialog);
    add("SubMenus/wcLossMenu", "wcLossMenu", buildLossMenu);
    add("SubMenus/wcLooseAlert", "wcLooseAlert", buildLooseAlert);
}

} // namespace content

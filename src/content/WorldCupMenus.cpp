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
#include "platform/core/Template.hpp"
#include "platform/ui/Slider.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

constexpr int kResultDepth = 16; // a full screen over the match and its victory flourish, under the dialogs it opens
const platform::Vector2 kWide{320.0f, 100.0f};
// Shared by the table rows, the knock-out slots and the match result. A new height also affects
// the row pitch of 100 and the name's offset of -70, both chosen to clear a flag 80 high.
const platform::Vector2 kFlag{120.0f, 80.0f};
// The number columns stand 140 apart, so a cell 130 wide leaves a gap of 10. The name cell, 220
// wide around x -250, ends at -140, just short of the wins cell, which starts at -135.
const platform::Vector2 kCell{130.0f, 50.0f};
const platform::Vector2 kNameCell{220.0f, 50.0f};
// The group table's columns: flag, name, wins, losses, draws, points.
constexpr float kColumns[] = {-430.0f, -250.0f, -70.0f, 70.0f, 210.0f, 350.0f};
const platform::Vector2 kTab{240.0f, 70.0f};

// A group row: the flag, then wins, losses, draws, name and points.
GameObject* groupRow(const std::string& name, platform::Transform* parent, float y) {
    // The children are made in a different order from the one they are seen in: the name is made
    // fifth but stands second, at x -250. The kColumns index alone decides the place.
    GameObject* row = node(name, parent, {0.0f, y});
    picture("Flag", row->transform(), {kColumns[0], 0.0f}, kFlag, "");
    label("Wins", row->transform(), {kColumns[2], 0.0f}, kCell);
    label("Losses", row->transform(), {kColumns[3], 0.0f}, kCell);
    label("Draws", row->transform(), {kColumns[4], 0.0f}, kCell);
    label("Name", row->transform(), {kColumns[1], 0.0f}, kNameCell);
    label("Points", row->transform(), {kColumns[5], 0.0f}, kCell);
    return row;
}

void buildGroupStage(GameObject& root) {
    rootPanel(root, kScreenDepth);
    // Added before the widgets because the buttons take it as their target. They give its methods
    // by name as strings, so a method renamed in the class must be renamed here too.
    auto* screen = root.addComponent<wcGroupStage>();
    platform::Transform* t = root.transform();
    // Under the header bar: back, the next match and how many group matches are played.
    captioned(button("BackButton", t, {-840.0f, 330.0f}, {110.0f, 110.0f}, screen, "backButtonClicked"), "Back");
    screen->matchTitleLabel = label("MatchTitle", t, {0.0f, 350.0f}, {500.0f, 60.0f});
    label("ProgressTitle", t, {-370.0f, 290.0f}, {200.0f, 44.0f}, "Played");
    GameObject* bar = node("MatchProgress", t, {0.0f, 290.0f});
    auto* fill = picture("Foreground", bar->transform(), {}, {500.0f, 30.0f}, "bar_fill");
    auto* progress = bar->addComponent<platform::Slider>();
    // The slider draws nothing of its own here: it works on the picture made just above, which
    // therefore has to exist first.
    progress->foreground = fill;
    screen->matchProgressBar = progress;
    screen->progressPercentage = label("ProgressPercentage", t, {330.0f, 290.0f}, {120.0f, 50.0f});

    // The two group tabs; the chosen one stands in a frame (its pressed look, behind it).
    GameObject* tabA = button("GroupATab", t, {-150.0f, 210.0f}, kTab, screen, "groupA");
    GameObject* tabB = button("GroupBTab", t, {150.0f, 210.0f}, kTab, screen, "groupB");
    label("Label", tabA->transform(), {}, kTab, "Group A");
    label("Label", tabB->transform(), {}, kTab, "Group B");
    // Makes the frame 264 by 94 for a tab of 240 by 70, so 12 units show on each side. Depth -1
    // keeps it from covering the tab and its caption.
    const auto pressed = [](GameObject* tab) {
        platform::Sprite* look = picture("Pressed", tab->transform(), {}, kTab + platform::Vector2{24.0f, 24.0f}, "tab_pressed");
        look->setDepth(-1);
        return look->gameObject();
    };
    screen->groupAButtonPressedState = pressed(tabA);
    screen->groupBButtonPressedState = pressed(tabB);

    // The table: what each column holds, then the group's rows.
    const char* headings[][2] = {{"NameHeading", "Name"},     {"WinsHeading", "Wins"},   {"LossesHeading", "Losses"},
                                 {"DrawsHeading", "Draws"}, {"PointsHeading", "Points"}};
    // Column c + 1 skips the flag, which has no heading: c = 0 puts "Name" at x -250 and c = 4
    // puts "Points" at x 350. The bound must match the number of headings.
    for (int c = 0; c < 5; ++c) {
        label(headings[c][0], t, {kColumns[c + 1], 140.0f}, {c == 0 ? kNameCell.x : kCell.x, 40.0f}, headings[c][1]);
    }
    const char* panels[] = {"GroupA", "GroupB", "GroupC", "GroupD"};
    GameObject* groups[4];
    // The panels share one origin, so the rows of groups A and B lie exactly on top of each other.
    // Nothing is hidden here; only one group can be readable at a time.
    for (int g = 0; g < 4; ++g) groups[g] = node(panels[g], t, {0.0f, 0.0f});
    screen->gA = groups[0];
    screen->gB = groups[1];
    screen->gC = groups[2];
    screen->gD = groups[3];
    for (int r = 0; r < 4; ++r) {
        // Rows run downwards at y 70, -30, -130 and -230, which leaves 20 units between flags.
        const float y = 70.0f - 100.0f * static_cast<float>(r);
        // Both groups use the names "Row0" to "Row3"; only the parent panel tells them apart, so a
        // search by name must start from the right panel.
        screen->wcGroupA[static_cast<std::size_t>(r)] = groupRow("Row" + std::to_string(r), groups[0]->transform(), y);
        screen->wcGroupB[static_cast<std::size_t>(r)] = groupRow("Row" + std::to_string(r), groups[1]->transform(), y);
    }

    captioned(button("NextButton", t, {600.0f, -430.0f}, kWide, screen, "nextButtonClicked"), "Next");
    GameObject* reset = button("ResetButton", t, {-600.0f, -430.0f}, kWide, screen, "resetWorldCup");
    // Made without a text, unlike the fixed captions of the other buttons, and kept in a field so
    // that the screen can write it.
    screen->resetCounter = label("Label", reset->transform(), {}, kWide);
}

// A knock-out slot: the flag with the wrestler's name beneath it.
platform::Sprite* knockOutSlot(const std::string& name, platform::Transform* parent, platform::Vector2 at) {
    // The name is a child of the flag, so moving or hiding the flag takes the name along. Only the
    // flag is returned; the label is reached through it as "Name".
    platform::Sprite* flag = picture(name, parent, at, kFlag, "");
    label("Name", flag->transform(), {0.0f, -70.0f}, {260.0f, 50.0f});
    return flag;
}

void buildKnockOuts(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* screen = root.addComponent<wcKnockOutStage>();
    platform::Transform* t = root.transform();
    captioned(button("BackButton", t, {-840.0f, 330.0f}, {110.0f, 110.0f}, screen, "backBtn"), "Back");
    // The draw: the semi-finals at the sides, the final between them, the winner on top.
    label("SemiFinalTitle0", t, {-700.0f, 250.0f}, {300.0f, 50.0f}, "Semi Final");
    label("SemiFinalTitle1", t, {700.0f, 250.0f}, {300.0f, 50.0f}, "Semi Final");
    // Slots 0 and 1 are the left pair and 2 and 3 the right, upper one first. The final's y of 35
    // is the middle of each pair: (160 - 90) / 2.
    const platform::Vector2 semi[] = {{-700.0f, 160.0f}, {-700.0f, -90.0f}, {700.0f, 160.0f}, {700.0f, -90.0f}};
    for (std::size_t k = 0; k < 4; ++k) {
        screen->semiFinalist[k] = knockOutSlot("SemiFinalist" + std::to_string(k), t, semi[k]);
    }
    label("FinalTitle", t, {0.0f, 35.0f}, {200.0f, 50.0f}, "Final");
    screen->Finalist[0] = knockOutSlot("Finalist0", t, {-300.0f, 35.0f});
    screen->Finalist[1] = knockOutSlot("Finalist1", t, {300.0f, 35.0f});
    label("WinnerTitle", t, {0.0f, 330.0f}, {300.0f, 50.0f}, "Winner");
    // Not a knockOutSlot: the winner's name is a separate label beside the flag in the tree, so
    // hiding one leaves the other showing.
    screen->Winner = picture("Winner", t, {0.0f, 250.0f}, kFlag, "");
    screen->WinnerLabel = label("WinnerLabel", t, {0.0f, 175.0f}, {400.0f, 60.0f});
    screen->nextBtn = captioned(button("NextButton", t, {600.0f, -430.0f}, kWide, screen, "nextButtonClicked"), "Next");
}

void buildMatchResult(GameObject& root) {
    rootPanel(root, kResultDepth, kScreenBackdrop);
    auto* screen = root.addComponent<wcEndMatchSummary>();
    platform::Transform* t = root.transform();
    screen->bonusLabel = label("BonusLabel", t, {0.0f, 250.0f}, {500.0f, 70.0f});
    label("CoinsTitle", t, {-130.0f, 150.0f}, {200.0f, 60.0f}, "Coins");
    screen->coinsEarn = label("CoinsEarn", t, {80.0f, 150.0f}, {200.0f, 70.0f});
    // The counting script sits on the coin label's own object. Its endingAnimation keeps its
    // default here, while the final dialog turns it on.
    screen->coinsEarn->gameObject()->addComponent<CountingLabelScript>();
    // The teams' names and flags: nothing fills them, so they stay hidden (blank names and
    // flags of no country would say nothing).
    platform::Label* team1 = label("Team1Label", t, {-500.0f, 380.0f}, {300.0f, 60.0f});
    platform::Label* team2 = label("Team2Label", t, {500.0f, 380.0f}, {300.0f, 60.0f});
    platform::Sprite* flag1 = picture("Team1Flag", t, {-500.0f, 300.0f}, kFlag, "");
    platform::Sprite* flag2 = picture("Team2Flag", t, {500.0f, 300.0f}, kFlag, "");
    // The casts give the list a single element type; labels and sprites mixed as they are would
    // not compile in this loop.
    for (platform::Widget* unfilled : {static_cast<platform::Widget*>(team1), static_cast<platform::Widget*>(team2),
                                       static_cast<platform::Widget*>(flag1), static_cast<platform::Widget*>(flag2)}) {
        unfilled->gameObject()->setActive(false);
    }
    // The hidden widgets are still handed over, so the screen's fields refer to real objects and
    // showing one takes no more than activating it.
    screen->team1Label = team1;
    screen->team2Label = team2;
    screen->team1Sprite = flag1;
    screen->team2Sprite = flag2;
    screen->nextMatchButton = captioned(button("NextButton", t, {450.0f, -350.0f}, kWide, screen, "nextMatchButtonClicked"), "Next");
    // The captions do not always match the methods: "Main Menu" runs QuitMatchButtonClicked and
    // "Replay" runs showRecording.
    screen->mainmenuButton = captioned(button("MainMenuButton", t, {-450.0f, -350.0f}, kWide, screen, "QuitMatchButtonClicked"), "Main Menu");
    screen->restartButton = captioned(button("RestartButton", t, {0.0f, -350.0f}, kWide, screen, "restartButtonClicked"), "Restart");
    screen->replayButton = captioned(button("ReplayButton", t, {0.0f, -200.0f}, kWide, screen, "showRecording"), "Replay");
}

// The three world-cup dialogs: a body that pops in with its message, OK and close.
template <class Dialog> GameObject* dialogBody(GameObject& root, Dialog* dialog) {
    // Works for a Dialog class that has alertBoxBody, descriptionLabel and closeButton, and the
    // methods okButtonClicked and closeButtonClicked. The backdrop belongs to the root, not to the
    // body, so animating the body leaves it still.
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize({900.0f, 560.0f});
    dialog->alertBoxBody = b;
    dialog->descriptionLabel = label("Message", b->transform(), {0.0f, 100.0f}, {780.0f, 200.0f});
    captioned(button("OkButton", b->transform(), {0.0f, -190.0f}, {240.0f, 90.0f}, dialog, "okButtonClicked"), "OK");
    // The body reaches 450 to the right and 280 up, so this button of 80 at (420, 250) juts out 10
    // units over the corner.
    dialog->closeButton = captioned(button("CloseButton", b->transform(), {420.0f, 250.0f}, {80.0f, 80.0f}, dialog,
                                 "closeButtonClicked"), "✕");
    return b;
}

void buildFinalDialog(GameObject& root) {
    auto* dialog = root.addComponent<wcFinalDialogue>();
    // The shared body comes first because the coin row hangs on it. At y -40 the row fits between
    // the message, which ends at 0, and the OK button, which begins at -145.
    GameObject* b = dialogBody(root, dialog);
    label("CoinsTitle", b->transform(), {-110.0f, -40.0f}, {200.0f, 60.0f}, "Coins");
    dialog->coinLabel = label("Coins", b->transform(), {90.0f, -40.0f}, {200.0f, 60.0f});
    dialog->coinLabel->gameObject()->addComponent<CountingLabelScript>()->endingAnimation = true;
}

// Adds nothing to the shared body; the component passed in decides what OK and close do.
void buildLossMenu(GameObject& root) { dialogBody(root, root.addComponent<wcLossMenuListener>()); }

void buildLooseAlert(GameObject& root) { dialogBody(root, root.addComponent<wcLooseAlert>()); }

} // namespace

// Nothing is built here: the builders are only handed over. The first string is the path a
// template is loaded by, so it must match the callers' text exactly. Template and component names
// can differ: "wcKnockOuts" carries wcKnockOutStage.
void registerWorldCupMenus() {
    addTemplate("Menus/wcGroupStage", "wcGroupStage", buildGroupStage);
    addTemplate("Menus/wcKnockOuts", "wcKnockOuts", buildKnockOuts);
    addTemplate("SubMenus/WCMatchEndMenuManager", "WCMatchEndMenuManager", buildMatchResult);
    addTemplate("SubMenus/wcFinalDialog", "wcFinalDialog", buildFinalDialog);
    addTemplate("SubMenus/wcLossMenu", "wcLossMenu", buildLossMenu);
    addTemplate("SubMenus/wcLooseAlert", "wcLooseAlert", buildLooseAlert);
}

} // namespace content

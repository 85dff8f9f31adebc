// The match scene's dialogs and end screens, each a root of its own above the HUD: the pause
// menu, the round-break dialog, the knock-out summary, the points summary
// ("SubMenus/MatchSummary"), the match-end reward dialog, the tutorial's end dialog, the
// victory effect and the older team summary ("SubMenus/SummaryMenu").
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/CountingLabelScript.hpp"
#include "match/KOMatchEndMenuListener.hpp"
#include "match/MatchEndMenuManager.hpp"
#include "match/PauseMenuListener.hpp"
#include "match/QuickMatchEndMenuManager.hpp"
#include "match/RoundUpMenuListener.hpp"
#include "match/SummaryMenuManager.hpp"
#include "match/YouLoseDialogManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "screens/ScreenHandover.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector2;
using namespace menu;

// At 11 the effect stays below kDialogDepth (20), so the dialogs built through body() cover it
// when they open.
constexpr int kVictoryDepth = 11; // over the touch panel (10)
// Children are placed from the body's centre, so x runs from -550 to 550 and y from -380 to 380. A
// kButton at y -320 ends at -365, just inside the lower edge.
const Vector2 kBodySize{1100.0f, 760.0f};
const Vector2 kButton{260.0f, 90.0f};
const Vector2 kLine{500.0f, 50.0f};
const Vector2 kFlag{120.0f, 80.0f};

// Puts the root at the screen centre with its panel and backdrop, then hangs the sized Body from
// it. The returned Body is the parent for the dialog's widgets, so moving or scaling it takes all
// of them along while the backdrop stays put.
GameObject* body(GameObject& root) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize(kBodySize);
    return b;
}

// The wait before the summary's button leads on: a bar filling over its track, with a word
// over it on what the player waits for.
platform::ProgressBar* waitBar(const std::string& name, platform::Transform* parent, Vector2 at) {
    // The title stands 45 above the bar's centre: for a bar at y -60 it lands at -15. Its name is
    // the bar's name plus "Title", so the two siblings stay distinct.
    label(name + "Title", parent, {at.x, at.y + 45.0f}, {700.0f, 40.0f}, "Continue shows when the bar is full");
    // Starts empty. The caller must keep the returned bar in its summary's field, as nothing here
    // moves the value on.
    return bar(name, parent, at, {600.0f, 30.0f}, 0.0f);
}

// The listener is added before any widget because every button needs it as the click target.
// Handlers are given as text, so a method renamed in the listener is not caught here by the
// compiler.
void buildPauseMenu(GameObject& root) {
    auto* menu = root.addComponent<PauseMenuListener>();
    // Must come before the getComponent call below: body() is what adds the Panel, and without it
    // there would be none to dereference.
    GameObject* b = body(root);
    // Its backdrop dims the frozen match and stops the taps meant for it (the HUD's pause
    // button among them).
    root.getComponent<platform::Panel>()->setBackdrop(kDialogBackdrop, true);
    platform::Transform* t = b->transform();
    label("Title", t, {0.0f, 300.0f}, kLine, "PAUSED");
    // The four main buttons step down by 110 (160, 50, -60, -170). At 90 high they keep a gap of
    // 20.
    captioned(button("ResumeButton", t, {0.0f, 160.0f}, kButton, menu, "ResumeButtonClicked"), "Resume");
    captioned(button("RestartButton", t, {0.0f, 50.0f}, kButton, menu, "RestartButtonClicked"), "Restart");
    captioned(button("EndMatchButton", t, {0.0f, -60.0f}, kButton, menu, "EndMatchButtonClicked"), "End Match");
    captioned(button("QuitMatchButton", t, {0.0f, -170.0f}, kButton, menu, "QuitMatchConfirm"), "Quit Match");
    // A square of 120 gets a caption 114 wide and 72 high: captioned() takes 6 off the width and
    // caps the height, as 80% of 120 would be 96.
    captioned(button("MoreGamesButton", t, {-400.0f, -300.0f}, {120.0f, 120.0f}, menu, "MoreGamesButtonClicked"), "More Games");
    captioned(button("WatchVideoButton", t, {400.0f, -300.0f}, {120.0f, 120.0f}, menu, "WatchVideo"), "Watch Video");
    ScreenHandover::popIn(b); // on real time: the menu opens over the frozen match
}

// Builds the dialog's fixed headings with their words and leaves the labels for the round's
// figures without a key, handing those to the listener's fields to be filled.
void buildRoundUpMenu(GameObject& root) {
    auto* dialog = root.addComponent<RoundUpMenuListener>();
    GameObject* b = body(root);
    platform::Transform* t = b->transform();
    label("RoundTitle", t, {-60.0f, 320.0f}, {200.0f, 50.0f}, "Round");
    dialog->currentRoundLabel = label("CurrentRound", t, {80.0f, 320.0f}, {80.0f, 50.0f});
    dialog->team1Flag = picture("Team1Flag", t, {-400.0f, 220.0f}, kFlag, "");
    dialog->team2Flag = picture("Team2Flag", t, {400.0f, 220.0f}, kFlag, "");
    dialog->ownTeamLabel = label("OwnTeam", t, {-400.0f, 140.0f}, {360.0f, 50.0f});
    dialog->otherTeamLabel = label("OtherTeam", t, {400.0f, 140.0f}, {360.0f, 50.0f});
    // Each word serves twice, as part of the object names ("AttacksTitle", "PlayerAttacks",
    // "OpponentAttacks") and as the heading's localization key. Rewording one changes both.
    const char* rows[] = {"Attacks", "Landed", "Effectivity"};
    // Holds the addresses of the dialog's fields, so the loop assigns straight into them. This
    // array, the one below and rows must keep the same order: index 1 is "Landed", pSuccessHits
    // and aiSuccessHits.
    platform::Ref<platform::Label>* own[] = {&dialog->pTotHits, &dialog->pSuccessHits, &dialog->pEffectivity};
    platform::Ref<platform::Label>* other[] = {&dialog->aiTotHits, &dialog->aiSuccessHits, &dialog->aiEffectivity};
    for (int i = 0; i < 3; ++i) {
        // Gives y 40, -50 and -140 for the three rows, which leaves room for the button at -300.
        const float y = 40.0f - 90.0f * static_cast<float>(i);
        label(std::string(rows[i]) + "Title", t, {0.0f, y}, {300.0f, 50.0f}, rows[i]);
        *own[i] = label(std::string("Player") + rows[i], t, {-400.0f, y}, {200.0f, 50.0f});
        *other[i] = label(std::string("Opponent") + rows[i], t, {400.0f, y}, {200.0f, 50.0f});
    }
    // The handler starts with a small r here and with a capital in the pause menu. Each string
    // belongs to its own listener, so they are not interchangeable.
    captioned(button("ResumeButton", t, {0.0f, -300.0f}, kButton, dialog, "resumeButtonClicked"), "Resume");
}

// Names and flags of both sides, as the two summaries show them.
struct Sides {
    // The pointers are only carried from sides() to the builder, which copies them into its
    // summary's fields.
    platform::Label* ownName;
    platform::Label* otherName;
    platform::Sprite* ownFlag;
    platform::Sprite* otherFlag;
};
// Creates the four widgets under the given body and returns them, own side on the left at x -330
// and the other side at 330, each flag 80 above its name.
Sides sides(platform::Transform* t) {
    // The values follow the field order of Sides. Own and other have the same types, so swapping
    // two of them would still compile and show each side's data under the wrong half.
    return {label("OwnTeam", t, {-330.0f, 250.0f}, {360.0f, 50.0f}), label("OtherTeam", t, {330.0f, 250.0f}, {360.0f, 50.0f}),
            picture("OwnFlag", t, {-330.0f, 330.0f}, kFlag, ""), picture("OtherFlag", t, {330.0f, 330.0f}, kFlag, "")};
}

// Fills two sets of fields on the listener: the widgets that are drawn, and the canvas twins in
// the fields with a leading underscore, which stay disabled.
void buildKoMatchSummary(GameObject& root) {
    auto* summary = root.addComponent<KOMatchEndMenuListener>();
    GameObject* b = body(root);
    platform::Transform* t = b->transform();
    const Sides s = sides(t);
    summary->ownTeamLabel = s.ownName;
    summary->otherTeamLabel = s.otherName;
    summary->ownTeamSprite = s.ownFlag;
    summary->otherTeamSprite = s.otherFlag;
    // A parent of their own lets the twins reuse the names "OwnTeam", "OtherTeam" and "Results"
    // without clashing with the labels directly under the body.
    GameObject* canvas = node("Canvas", t);
    summary->_ownTeamLabel = canvasTwin(text("OwnTeam", canvas->transform(), {-330.0f, 190.0f}, {360.0f, 40.0f}));
    summary->_otherTeamLabel = canvasTwin(text("OtherTeam", canvas->transform(), {330.0f, 190.0f}, {360.0f, 40.0f}));
    summary->_results = canvasTwin(text("Results", canvas->transform(), {0.0f, 20.0f}, {700.0f, 40.0f}));
    summary->results = label("Results", t, {0.0f, 90.0f}, {700.0f, 60.0f});
    // The wait is held in two forms, this visible bar and the canvas image below. Both fields are
    // set, so the listener has an object behind each.
    summary->adProgressBar = waitBar("AdProgressBar", t, {0.0f, -60.0f});
    // Built by hand because the widget helpers make sprites, labels and texts but no Image.
    // canvasTwin() is a template, so it accepts this type as well and returns the same pointer.
    auto* image = node("AdProgressImage", canvas->transform(), {0.0f, -100.0f})->addComponent<platform::Image>();
    image->setSize({600.0f, 20.0f});
    image->setSprite("bar_fill");
    summary->_adProgressBar = canvasTwin(image);
    // Hidden until the bar is full, from the first frame on.
    summary->continueButton = captioned(button("ContinueButton", t, {0.0f, -220.0f}, kButton, summary, "QuitMatchButtonClicked"),
                                        "Continue");
    // Switching off the whole object takes its caption along, since that is a child. The field
    // keeps hold of the button so that it can be switched on again.
    summary->continueButton->setActive(false);
    captioned(button("RestartButton", t, {-380.0f, -300.0f}, kButton, summary, "restartButtonClicked"), "Restart");
    captioned(button("TellFriendButton", t, {380.0f, -300.0f}, kButton, summary, "tellFriendButtonClicked"), "Tell a Friend");
}

// Builds a table of rounds with one column per side, and below it the totals, the result line and
// three buttons.
void buildMatchSummary(GameObject& root) {
    auto* summary = root.addComponent<MatchEndMenuManager>();
    GameObject* b = body(root);
    platform::Transform* t = b->transform();
    const Sides s = sides(t);
    summary->ownTeamLabel = s.ownName;
    summary->otherTeamLabel = s.otherName;
    summary->ownTeamSprite = s.ownFlag;
    summary->otherTeamSprite = s.otherFlag;
    // One row per round of the longest match (30 in sudden death).
    GameObject* rows = node("Rounds", t, {0.0f, 170.0f});
    // Rows go downwards in steps of 24 from y 170: Round1 at 170, Round2 at 146. Labels 22 high
    // leave 2 between rows.
    for (int i = 0; i < 30; ++i) {
        // Names count from 1 and the lists from 0, so "Round5" is index 4.
        GameObject* row = node("Round" + std::to_string(i + 1), rows->transform(), {0.0f, -24.0f * static_cast<float>(i)});
        // The three lists grow together, one entry each per pass, so one index means the same
        // round in all of them. Skipping an entry in one list would shift every later round.
        summary->playerPointsLabel.emplace_back(label("PlayerPoints", row->transform(), {-330.0f, 0.0f}, {160.0f, 22.0f}));
        summary->AIPointsLabel.emplace_back(label("AIPoints", row->transform(), {330.0f, 0.0f}, {160.0f, 22.0f}));
        // The row is the parent of both point labels, so hiding this one object hides the round on
        // both sides.
        summary->Hidelables.emplace_back(row);
    }
    label("TotalPointsTitle", t, {0.0f, -200.0f}, {240.0f, 50.0f}, "Points");
    summary->totalPlayerPointsLabel = label("TotalPlayerPoints", t, {-330.0f, -200.0f}, {200.0f, 50.0f});
    summary->totalAIPointsLabel = label("TotalAIPoints", t, {330.0f, -200.0f}, {200.0f, 50.0f});
    summary->results = label("Results", t, {0.0f, -250.0f}, {700.0f, 50.0f});
    // Continue runs the handler named for quitting the match, as it does in the knock-out summary.
    captioned(button("ContinueButton", t, {0.0f, -320.0f}, kButton, summary, "QuitMatchButtonClicked"), "Continue");
    captioned(button("RestartButton", t, {-380.0f, -320.0f}, kButton, summary, "restartButtonClicked"), "Restart");
    captioned(button("TellFriendButton", t, {380.0f, -320.0f}, kButton, summary, "tellFriendButtonClicked"), "Tell a Friend");
}

void buildRewardDialog(GameObject& root) {
    auto* dialog = root.addComponent<QuickMatchEndMenuManager>();
    GameObject* b = body(root);
    platform::Transform* t = b->transform();
    dialog->winBonusLabel = label("WinBonus", t, {0.0f, 260.0f}, {500.0f, 60.0f});
    picture("CoinIcon", t, {-240.0f, 140.0f}, {70.0f, 70.0f}, "coin");
    label("CoinsTitle", t, {-110.0f, 140.0f}, {180.0f, 60.0f}, "Coins");
    // Kept in a local because it is needed twice: its object carries the counting script, and the
    // label itself goes to the dialog.
    platform::Label* coins = label("Coins", t, {70.0f, 140.0f}, {200.0f, 70.0f});
    // Added to the label's own object, so the script and the label it sits with can be reached
    // from each other through that object.
    auto* count = coins->gameObject()->addComponent<CountingLabelScript>();
    count->endingAnimation = true;
    dialog->coinLabel = coins;
    // The Canvas node is made in place because this dialog has a single twin to put under it.
    dialog->_coinsLabe = canvasTwin(text("Coins", node("Canvas", t)->transform(), {40.0f, 80.0f}, {200.0f, 40.0f}));
    // Groups the word and the figure under one object, so that the dialog can show or hide the
    // whole bonus line through bonusWidget.
    GameObject* bonus = node("BonusWidget", t, {0.0f, 0.0f});
    label("Title", bonus->transform(), {-120.0f, 0.0f}, {200.0f, 50.0f}, "Cash");
    dialog->bonusLabel = label("Bonus", bonus->transform(), {80.0f, 0.0f}, {160.0f, 50.0f});
    dialog->bonusWidget = bonus;
    captioned(button("ResumeButton", t, {-300.0f, -200.0f}, kButton, dialog, "ResumeButtonClicked"), "Resume");
    captioned(button("EndMatchButton", t, {0.0f, -200.0f}, kButton, dialog, "EndMatchButtonClicked"), "End Match");
    // The only button here the dialog keeps a reference to; the others are reached just through
    // their clicks.
    dialog->restartButton = captioned(button("RestartButton", t, {300.0f, -200.0f}, kButton, dialog, "RestartButtonClicked"),
                                      "Restart");
    // The handler names in this row are spelled differently from the pause menu's. They are passed
    // as text, so copying the other spelling would ask this dialog for another method.
    captioned(button("MoreGamesButton", t, {-300.0f, -320.0f}, {120.0f, 120.0f}, dialog, "MoreGamesButtonCLicked"), "More Games");
    captioned(button("WatchVideoButton", t, {300.0f, -320.0f}, {120.0f, 120.0f}, dialog, "Watch_Video"), "Watch Video");
}

// Does not use body(): it needs a smaller box, a body that takes taps itself, and a depth of 21,
// which puts it over the dialogs at 20.
void buildYouLoseDialog(GameObject& root) {
    rootPanel(root, kDialogDepth + 1, kDialogBackdrop);
    auto* dialog = root.addComponent<YouLoseDialogManager>();
    // The description label below is created without a key, so these lines are the only wording
    // given to the dialog here.
    dialog->descriptionText = {"Well fought! Every match makes your wrestler stronger.",
                               "Win matches to earn coins, then buy combos and train in the gym."};
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize({900.0f, 500.0f});
    // The collider and the button sit on the body itself, making the whole box a tap target
    // besides the OK and close buttons, which have colliders of their own.
    b->addComponent<platform::TapCollider>();
    b->addComponent<platform::Button>()->onClick.add(dialog, "ChangeMassage");
    dialog->alertBoxBody = b;
    dialog->descriptionLabel = label("Description", b->transform(), {0.0f, 60.0f}, {780.0f, 200.0f});
    GameObject* ok = button("OkButton", b->transform(), {0.0f, -170.0f}, {220.0f, 80.0f}, dialog, "okButtonClicked");
    // A plain label over the full 220 x 80. captioned() would shrink it to 214 x 64 and copy the
    // button's depth to it.
    label("Label", ok->transform(), {}, {220.0f, 80.0f}, "OK");
    // Fits the corner exactly: 410 + 40 is half of the 900 width and 210 + 40 is half of the 500
    // height.
    captioned(button("CloseButton", b->transform(), {410.0f, 210.0f}, {80.0f, 80.0f}, dialog, "closeButtonClicked"), "✕");
}

// The winner's flourish over the ring and its controls, under the screens that follow.
void buildVictoryEffect(GameObject& root) {
    // No backdrop is passed, so the match stays visible undimmed around the picture.
    rootPanel(root, kVictoryDepth);
    // Spans the full screen width. With the root at 540 its centre is at y 840, so it covers 640
    // to 1040.
    picture("Confetti", root.transform(), {0.0f, 300.0f}, {1920.0f, 400.0f}, "victory_confetti");
}

void buildSummaryMenu(GameObject& root) {
    auto* summary = root.addComponent<SummaryMenuManager>();
    GameObject* b = body(root);
    summary->background = b;
    platform::Transform* t = b->transform();
    summary->title = label("Title", t, {0.0f, 320.0f}, kLine);
    // The names, scores and flags go under this node, while the title, bar and button hang from
    // the body. Hiding content therefore leaves those three in place.
    GameObject* content = node("Content", t);
    platform::Transform* c = content->transform();
    summary->name_team1 = label("NameTeam1", c, {-330.0f, 200.0f}, {300.0f, 50.0f});
    summary->name_team2 = label("NameTeam2", c, {330.0f, 200.0f}, {300.0f, 50.0f});
    summary->goals_team1 = label("GoalsTeam1", c, {-330.0f, 100.0f}, {100.0f, 60.0f});
    summary->goals_team2 = label("GoalsTeam2", c, {330.0f, 100.0f}, {100.0f, 60.0f});
    summary->flag_team1 = picture("FlagTeam1", c, {-330.0f, 270.0f}, kFlag, "");
    summary->flag_team2 = picture("FlagTeam2", c, {330.0f, 270.0f}, kFlag, "");
    summary->content = content;
    summary->adProgressBar = waitBar("AdProgressBar", t, {0.0f, -100.0f});
    summary->adProgressBar->setValueSilently(0.0f);
    captioned(button("ContinueButton", t, {0.0f, -250.0f}, kButton, summary, "continueButtonClicked"), "Continue");
}

} // namespace

// Hands over a path, a template name and a builder for each screen. The last part of each path
// equals the template name, while builder names may differ, as with buildRewardDialog.
void registerMatchScreens() {
    addTemplate("PrefabsContainer/PauseMenu", "PauseMenu", buildPauseMenu);
    addTemplate("PrefabsContainer/RoundUpScoringMenu", "RoundUpScoringMenu", buildRoundUpMenu);
    addTemplate("PrefabsContainer/KoMatchSummary", "KoMatchSummary", buildKoMatchSummary);
    addTemplate("SubMenus/MatchSummary", "MatchSummary", buildMatchSummary);
    addTemplate("PrefabsContainer/QuickMatchEndMenuManager", "QuickMatchEndMenuManager", buildRewardDialog);
    addTemplate("PrefabsContainer/youLoseMenu", "youLoseMenu", buildYouLoseDialog);
    addTemplate("PrefabsContainer/VictoryEffect", "VictoryEffect", buildVictoryEffect);
    addTemplate("SubMenus/SummaryMenu", "SummaryMenu", buildSummaryMenu);
}

} // namespace content

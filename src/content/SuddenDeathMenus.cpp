// The sudden-death ladder: its screen ("Menus/SuddenDeathTournament": eight slots with flag,
// highlight, name and lock, the status line, the matches won and the cup), its match-end
// screen in the match scene ("SubMenus/KOMatchEndMenuManager") and its final dialog in the
// victory scene ("SubMenus/koFinalDialog").
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/CountingLabelScript.hpp"
#include "modes/SuddenDeathTournamentScript.hpp"
#include "modes/TournamentPostMatchSummary.hpp"
#include "modes/koFinalDialogueListener.hpp"
#include "platform/core/Template.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vector2;
using namespace menu;

const Vector2 kWide{360.0f, 100.0f};
const Vector2 kIcon{110.0f, 110.0f};
const Vector2 kSlotFlag{150.0f, 100.0f};
const Vector2 kBodySize{1000.0f, 640.0f};
const Vector2 kRowButton{280.0f, 90.0f}; // three side by side in a body

void buildLadder(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* ladder = root.addComponent<SuddenDeathTournamentScript>();
    platform::Transform* t = root.transform();
    // Under the header bar: back, the run's status line and the matches won.
    captioned(button("BackButton", t, {-840.0f, 330.0f}, kIcon, ladder, "backButtonClicked"), "Back");
    ladder->message = label("Message", t, {-60.0f, 330.0f}, {900.0f, 60.0f});
    label("WonTitle", t, {580.0f, 330.0f}, {200.0f, 50.0f}, "WON");
    ladder->totalKOTeamsLabel = label("Won", t, {720.0f, 330.0f}, {100.0f, 50.0f});
    // Two rows of four: match 1 at the top left, match 8 at the bottom right; each slot has
    // its flag (the highlight a frame behind it), the opponent's name, the lock over the flag
    // and which match it is.
    for (int i = 0; i < SuddenDeathTournamentScript::kSlots; ++i) {
        const Vector2 at{-600.0f + 400.0f * static_cast<float>(i % 4), 140.0f - 320.0f * static_cast<float>(i / 4)};
        GameObject* slot = node("Slot" + std::to_string(i), t, at);
        auto* flag = picture("Flag", slot->transform(), {}, kSlotFlag, "");
        picture("Highlight", flag->transform(), {}, {170.0f, 120.0f}, "flag_highlight")->setDepth(-1);
        ladder->flags.emplace_back(flag);
        ladder->playerNames.emplace_back(label("Name", slot->transform(), {0.0f, -85.0f}, {300.0f, 50.0f}));
        ladder->locked.emplace_back(picture("Lock", slot->transform(), {}, {80.0f, 80.0f}, "lock")->gameObject());
        label("Match", slot->transform(), {0.0f, 95.0f}, {300.0f, 40.0f})->setText("Match " + std::to_string(i + 1));
    }
    ladder->cup = picture("Cup", t, {0.0f, -400.0f}, {160.0f, 160.0f}, "cup")->gameObject();
    captioned(button("NextButton", t, {700.0f, -400.0f}, kWide, ladder, "nextButtonClicked"), "Next");
}

GameObject* body(GameObject& root) {
    rootPanel(root, kDialogDepth, kDialogBackdrop);
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize(kBodySize);
    return b;
}

// A coin count that counts up to what the screen pays, after the word for it.
platform::Label* coinCount(platform::Transform* parent, Vector2 at) {
    label("CoinsTitle", parent, {at.x - 120.0f, at.y}, {200.0f, 60.0f}, "Coins");
    platform::Label* coins = label("Coins", parent, {at.x + 90.0f, at.y}, {200.0f, 70.0f});
    coins->gameObject()->addComponent<CountingLabelScript>();
    return coins;
}

void buildMatchEnd(GameObject& root) {
    auto* screen = root.addComponent<TournamentPostMatchSummary>();
    GameObject* b = body(root);
    platform::Transform* t = b->transform();
    label("Title", t, {0.0f, 250.0f}, {700.0f, 70.0f}, "KNOCKOUT");
    screen->bonusLabel = label("Bonus", t, {0.0f, 130.0f}, {600.0f, 60.0f});
    screen->coinLabel = coinCount(t, {0.0f, 30.0f});
    screen->nextMatchButton = captioned(button("NextButton", t, {320.0f, -200.0f}, kRowButton, screen, "nextMatchButtonClicked"), "Next");
    screen->mainmenuButton = captioned(button("MainMenuButton", t, {-320.0f, -200.0f}, kRowButton, screen, "QuitMatchButtonClicked"), "Main Menu");
    screen->restartButton = captioned(button("RestartButton", t, {0.0f, -200.0f}, kRowButton, screen, "restartButtonClicked"), "Restart");
    captioned(button("ShareButton", t, {-420.0f, 250.0f}, kIcon, screen, "tellFriendButtonClicked"), "Share");
    captioned(button("ReplayButton", t, {420.0f, 250.0f}, kIcon, screen, "showRecording"), "Replay");
}

void buildFinalDialog(GameObject& root) {
    auto* dialog = root.addComponent<koFinalDialogueListener>();
    GameObject* b = body(root);
    dialog->alertBoxBody = b;
    platform::Transform* t = b->transform();
    dialog->descriptionLabel = label("Message", t, {0.0f, 120.0f}, {800.0f, 160.0f});
    dialog->coinLabel = coinCount(t, {0.0f, -40.0f});
    captioned(button("OkButton", t, {0.0f, -220.0f}, {240.0f, 90.0f}, dialog, "okButtonClicked"), "OK");
    captioned(button("CloseButton", t, {460.0f, 280.0f}, {80.0f, 80.0f}, dialog, "closeButtonClicked"), "✕");
}

} // namespace

void registerSuddenDeathMenus() {
    addTemplate("Menus/SuddenDeathTournament", "SuddenDeathTournament", buildLadder);
    addTemplate("SubMenus/KOMatchEndMenuManager", "KOMatchEndMenuManager", buildMatchEnd);
    addTemplate("SubMenus/koFinalDialog", "koFinalDialog", buildFinalDialog);
}

} // namespace content

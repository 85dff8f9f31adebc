/*
 * Draws, restores and shows the briefcase bracket, and leads from it to the next match. Start
 * settles an abandoned match, loads the progress, restores or draws the opponents' rows and then
 * fills one column per stage reached. Each column draws from the one before and sets the selected
 * enemies, so the columns must run in order and the last one decides the next opponent. Draws are
 * kept in PlayerPrefs under flags whose value 2 means "drawn"; a stored draw that fails its check
 * is made again. The next button starts the match or, after a loss, offers a reset.
 */
#include "modes/ClashModeMenuListener.hpp"

#include <algorithm>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Json.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ClashConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

using platform::PlayerPrefs;

namespace {

constexpr int kLowestWrestler = 1;
constexpr int kHighestWrestler = 12;

void openScreen(const char* path) { platform::instantiate(platform::Resources::loadTemplate(path)); }

// Row 3, slot 1 is stored under "ClashPlayers_3_1"; changing this form would orphan brackets
// already saved.
std::string clashPlayerKey(int row, int slot) {
    return "ClashPlayers_" + std::to_string(row) + "_" + std::to_string(slot);
}

bool isWrestler(int n) { return n >= kLowestWrestler && n <= kHighestWrestler; }

// A stored draw entry, or -1 when the key is absent.
int storedDraw(const std::string& key) { return PlayerPrefs::hasKey(key) ? PlayerPrefs::getInt(key, -1) : -1; }

} // namespace

// The clamp keeps each slot index inside the two-entry rows: a TotalPlayers of 0 counts as 1, and
// 4 counts as 2.
int ClashModeMenuListener::slots() const { return std::clamp(GameConstants::TotalPlayers, 1, kSlots); }

std::array<int, ClashModeMenuListener::kSlots> ClashModeMenuListener::ownTeam() const {
    // In a one-a-side bracket the second entry stays 0, which is no wrestler number; loops bounded
    // by slots() do not reach it.
    std::array<int, kSlots> own{};
    for (int k = 0; k < slots(); ++k) own[static_cast<std::size_t>(k)] = GameConstants::GetSelectedPlayer(k);
    return own;
}

// Valid here means not in the player's own team; the range 1 to 12 is checked apart, by
// isWrestler.
bool ClashModeMenuListener::IsPlayerValid(int n) const {
    for (int j = 0; j < slots(); ++j) {
        if (GameConstants::GetSelectedPlayer(j) == n) return false;
    }
    return true;
}

int ClashModeMenuListener::GenerateNewPlayerNumber() const {
    // The upper bound is exclusive, hence the + 1. Redrawing until the number is valid comes to an
    // end because the player's team rules out at most two of the twelve. Only that team is ruled
    // out, so a wrestler can turn up in several rows.
    int n = platform::Random::range(kLowestWrestler, kHighestWrestler + 1);
    while (!IsPlayerValid(n)) n = platform::Random::range(kLowestWrestler, kHighestWrestler + 1);
    return n;
}

void ClashModeMenuListener::showHeader(bool on) {
    if (platform::GameObject* header = headerMenu.get()) {
        header->setActive(on);
    } else {
        platform::Log::info(std::string("The briefcase bracket has no header bar to ") + (on ? "show" : "hide"));
    }
}

void ClashModeMenuListener::Start() {
    // The header bar is tagged "Header"; it is hidden while the bracket is open.
    headerMenu = platform::GameObject::findWithTag("Header");
    showHeader(false);
    MenuManager::state = MenuManager::MenuState::CLASH_MENU;
    GameConstants::mode = GameConstants::GameMode::CLASHMODE;
    // Has to precede the load and the columns: an abandoned match adds to the count, so a stored 0
    // becomes 1 and the second column opens as well.
    ClashConstants::settleUnfinishedClashMatch();
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    myTeams[0] = ownTeam();
    if (PlayerPrefs::getInt("ClashModeStarted", 0) == 2) {
        for (int row = 1; row < kRows; ++row) {
            for (int k = 0; k < slots(); ++k) {
                int n = PlayerPrefs::getInt(clashPlayerKey(row, k), 0);
                // The player may have picked another team since the draw. If wrestler 5 is now the
                // player's, a stored 5 is replaced and the new number stored, while the other
                // entries stay as they were.
                if (!isWrestler(n) || !IsPlayerValid(n)) {
                    platform::Log::warning("The bracket's stored wrestler " + clashPlayerKey(row, k) + " = " +
                                           std::to_string(n) + " is not an opponent: drawn again");
                    n = GenerateNewPlayerNumber();
                    PlayerPrefs::setInt(clashPlayerKey(row, k), n);
                }
                myTeams[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = n;
            }
        }
    } else {
        SelectEnemyPlayers();
        // Set after the rows have been stored, so the flag does not vouch for rows that were never
        // written.
        PlayerPrefs::setInt("ClashModeStarted", 2);
        PlayerPrefs::save();
    }
    // The count picks the columns: 0 fills the first, 1 adds the qualifiers, 2 or more adds the
    // finalists. finalContender reads the rows that super8 leaves in randomTop8Array1, so it
    // cannot run without it.
    super16();
    if (ClashConstants::matchNumber > 0) super8();
    if (ClashConstants::matchNumber > 1) finalContender();

    platform::JsonValue data = platform::JsonValue::object();
    data["MatchNo"] = ClashConstants::matchNumber;
    platform::Analytics::logEvent("Knockout", data);
    ControllerScript::team1 = GameConstants::mySelectedTeam;

    ClashConstants::clashLoadtournamentStaticVariablesValue();
    // Three results end the bracket. The count grows on a loss too, so the winner's box depends on
    // lastMatchWinbyMe and not on the count.
    if (ClashConstants::matchNumber >= 3) {
        const bool mine = ClashConstants::lastMatchWinbyMe;
        showTeam(Winner, _Winner, mine ? ownTeam() : myTeams[14]);
        if (platform::Label* label = WinnerLabel.get()) label->setText(mine ? "YOU" : "AI");
        // With no match left to start, the button goes; nextButtonClicked makes the same test for
        // itself.
        platform::destroy(nextBtn);
    }
}

void ClashModeMenuListener::SelectEnemyPlayers() {
    // Row 0 is left out because it holds the player's own team, set in Start.
    for (int row = 1; row < kRows; ++row) {
        for (int k = 0; k < slots(); ++k) {
            const int n = GenerateNewPlayerNumber();
            myTeams[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = n;
            PlayerPrefs::setInt(clashPlayerKey(row, k), n);
        }
        PlayerPrefs::save();
    }
}

void ClashModeMenuListener::showTeam(const platform::Ref<platform::GameObject>& box,
                                     const platform::Ref<platform::GameObject>& canvasBox,
                                     const std::array<int, kSlots>& team) const {
    // Fills a sprite box, a picture box or both; an empty reference or a missing child is skipped,
    // so a column may have only one kind. In a one-a-side bracket the second child keeps the look
    // it had.
    for (int k = 0; k < slots(); ++k) {
        const int n = team[static_cast<std::size_t>(k)];
        if (!isWrestler(n)) {
            platform::Log::warning("The bracket has no wrestler " + std::to_string(n) + " to show");
            continue;
        }
        if (platform::GameObject* b = box.get()) {
            if (platform::Transform* slot = b->transform()->child(k)) {
                if (auto* sprite = slot->gameObject()->getComponent<platform::Sprite>()) {
                    sprite->setSpriteName("w_" + std::to_string(n));
                    sprite->setColor(platform::Color::white());
                }
            }
        }
        if (platform::GameObject* b = canvasBox.get()) {
            if (platform::Transform* slot = b->transform()->child(k)) {
                if (auto* image = slot->gameObject()->getComponent<platform::Image>()) {
                    // Sprite names carry the wrestler number itself, but the avatar list counts
                    // from 0: wrestler 12 is "w_12" and entry 11. When the list is too short the
                    // old picture stays and only its colour is set.
                    const auto face = static_cast<std::size_t>(n - 1);
                    if (face < avatars.size()) image->setSprite(avatars[face]);
                    image->setColor(platform::Color::white());
                }
            }
        }
    }
}

void ClashModeMenuListener::setOpponents(int row) const {
    for (int k = 0; k < slots(); ++k) {
        // The enemy selection counts from 0 while the rows count from 1, so wrestler 12 is stored
        // as 11. The player's selection, by contrast, is used in this class as 1 to 12, without a
        // shift.
        GameConstants::SetSelectedEnemy(k, myTeams[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] - 1);
    }
}

void ClashModeMenuListener::super16() {
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    for (std::size_t i = 0; i < 8; ++i) showTeam(S16[i], _S16[i], myTeams[i]);
    // In the first match the player, row 0, meets row 1.
    setOpponents(1);
    ClashConstants::clashSavetournamentStaticVariablesValue();
}

void ClashModeMenuListener::super8() {
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    bool drawn = PlayerPrefs::getInt("SelectedTop8", 0) == 2;
    if (drawn) {
        for (int i = 1; i < 8 && drawn; ++i) {
            const int row = storedDraw("ClashTop8_" + std::to_string(i));
            // Qualifier i must come from the pair of rows 2i and 2i + 1: for i = 2 a stored 4 or 5
            // passes, while 7 or an absent key (-1) fails. The first failure ends the loop and all
            // seven are drawn again.
            drawn = row == 2 * i || row == 2 * i + 1;
            if (drawn) randomTop8Array1[static_cast<std::size_t>(i)] = row;
        }
        if (!drawn) platform::Log::warning("The bracket's stored qualifiers are not whole: drawn again");
    }
    if (!drawn) {
        for (int i = 1; i < 8; ++i) {
            // The upper bound is exclusive, so i = 3 gives row 6 or 7. All seven entries are
            // needed, though the boxes show only the first four, because finalContender reads as
            // far as entry 7.
            const int row = platform::Random::range(2 * i, 2 * i + 2);
            randomTop8Array1[static_cast<std::size_t>(i)] = row;
            PlayerPrefs::setInt("ClashTop8_" + std::to_string(i), row);
        }
        PlayerPrefs::setInt("SelectedTop8", 2);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        showTeam(qualifiers[i], _qualifiers[i], myTeams[static_cast<std::size_t>(randomTop8Array1[i])]);
    }
    // The loop has put row 0 in the first box, since entry 0 is never drawn; this call replaces it
    // according to the latest result and so must follow the loop.
    showTeam(qualifiers[0], _qualifiers[0], ClashConstants::lastMatchWinbyMe ? ownTeam() : myTeams[1]);
    // The second match is against the winner of rows 2 and 3.
    setOpponents(randomTop8Array1[1]);
    // Saves the store, which also makes the draw and its flag set above durable.
    ClashConstants::clashSavetournamentStaticVariablesValue();
}

void ClashModeMenuListener::finalContender() {
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    bool drawn = PlayerPrefs::getInt("SelectedTop4", 0) == 2;
    if (drawn) {
        for (int i = 1; i < 4 && drawn; ++i) {
            const int row = storedDraw("ClashTop4_" + std::to_string(i));
            // A finalist must be one of the two qualifiers it came from. If super8 has just drawn
            // new ones, a stored finalist that is no longer among them fails here and is drawn
            // again too.
            drawn = row == randomTop8Array1[static_cast<std::size_t>(2 * i)] ||
                    row == randomTop8Array1[static_cast<std::size_t>(2 * i + 1)];
            if (drawn) randomTop4Array1[static_cast<std::size_t>(i)] = row;
        }
        if (!drawn) platform::Log::warning("The bracket's stored finalists are not whole: drawn again");
    }
    if (!drawn) {
        for (int i = 1; i < 4; ++i) {
            // Here r is a place among the qualifiers, not a row. For i = 1 it is 2 or 3; with
            // qualifiers 5 and 6 in those places, r = 3 makes row 6 the finalist, so the player's
            // last opponent always comes from rows 4 to 7.
            const int r = platform::Random::range(2 * i, 2 * i + 2);
            const int row = randomTop8Array1[static_cast<std::size_t>(r)];
            randomTop4Array1[static_cast<std::size_t>(i)] = row;
            PlayerPrefs::setInt("ClashTop4_" + std::to_string(i), row);
        }
        PlayerPrefs::setInt("SelectedTop4", 2);
    }
    finalist = randomTop4Array1[1];
    // Keeps the stored finalist in step with the draw: it is rewritten when the flag is missing or
    // a new draw has changed the row.
    if (PlayerPrefs::getInt("SelectedTop1", 0) != 2 || PlayerPrefs::getInt("Finalist", -1) != finalist) {
        PlayerPrefs::setInt("Finalist", finalist);
        PlayerPrefs::setInt("SelectedTop1", 2);
    }
    const auto& opponent = myTeams[static_cast<std::size_t>(finalist)];
    showTeam(Finalist[0], _Finalist[0], opponent);
    showTeam(Finalist[1], _Finalist[1], opponent);
    // Replaces the opponent that was put in the first box above, so it has to come last.
    showTeam(Finalist[0], _Finalist[0], ClashConstants::lastMatchWinbyMe ? ownTeam() : myTeams[1]);
    setOpponents(finalist);
    ClashConstants::clashSavetournamentStaticVariablesValue();
}

// The semi-final column: no opening fills it.
void ClashModeMenuListener::super4() {
    ClashConstants::clashLoadtournamentStaticVariablesValue();
    for (int i = 1; i < 4; ++i) {
        // Unlike the draw in finalContender this one is not stored, so each call may choose other
        // rows, and it writes over randomTop4Array1.
        randomTop4Array1[static_cast<std::size_t>(i)] =
            randomTop8Array1[static_cast<std::size_t>(platform::Random::range(2 * i, 2 * i + 2))];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        showTeam(semiFinalist[i], {}, myTeams[static_cast<std::size_t>(randomTop4Array1[i])]);
    }
    showTeam(semiFinalist[0], {}, ClashConstants::lastMatchWinbyMe ? ownTeam() : myTeams[1]);
    setOpponents(randomTop4Array1[2]);
    ClashConstants::clashSavetournamentStaticVariablesValue();
}

void ClashModeMenuListener::nextButtonClicked() {
    if (ClashConstants::matchNumber >= 3) {
        platform::Log::warning("The briefcase bracket is over: no match is left");
        return;
    }
    // The player goes on only after a win or before any match. The opponents were stored when the
    // columns were filled, so the versus screen needs nothing more from here.
    if (ClashConstants::lastMatchWinbyMe) {
        MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
        openScreen("SubMenus/VersusMenu3d");
        // Start hid the header bar, so each way out of the bracket turns it on again before
        // closing.
        showHeader(true);
        ScreenHandover::closeRoot(*this);
        return;
    }
    // After a loss the screen stays open beneath the dialog; the reset happens only on confirming,
    // and closing the dialog keeps the bracket as it is.
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &ClashModeMenuListener::AlertDialogConfirmButtonClicked);
    AlertDialogManager::descriptionText = "you have been knockedout of tournament.Reset tournament and play again.";
    AlertDialogManager::shouldShowCoinWidget = false;
    AlertDialogManager::enableCloseButton = true;
    openScreen("SubMenus/AlertDialog");
}

void ClashModeMenuListener::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    // Clears the progress and the draw flags, so the next opening of the bracket draws new
    // opponents.
    ClashConstants::clashResetTournament();
    showHeader(true);
    openScreen("Menus/MainMenu");
    ScreenHandover::closeRoot(*this);
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                               &ClashModeMenuListener::AlertDialogConfirmButtonClicked);
}

void ClashModeMenuListener::backBtn() {
    showHeader(true);
    openScreen("Menus/MainMenu");
    // Leaving a finished bracket clears it; one still under way, say with a count of 1, is kept
    // and shown again at the next opening.
    if (ClashConstants::matchNumber >= 3) ClashConstants::clashResetTournament();
    ScreenHandover::closeRoot(*this);
}

// Resets the progress and draw flags only: the boxes on the open screen keep showing the old
// bracket until it is opened again.
void ClashModeMenuListener::clashResetButton() { ClashConstants::clashResetTournament(); }

// Records a win without a match being played; the new column appears at the next opening.
void ClashModeMenuListener::WinMatch() { ClashConstants::winClashMatch(); }

void ClashModeMenuListener::OnDestroy() {
    // The event is static and outlives this screen, so a subscription left by an unconfirmed
    // dialog would otherwise point to a destroyed object.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                               &ClashModeMenuListener::AlertDialogConfirmButtonClicked);
}

const platform::MethodTable& ClashModeMenuListener::methods() const {
    // Built once and shared. AlertDialogConfirmButtonClicked can be reached by name here as well
    // as through the dialog's event.
    static const auto table = platform::MethodTable::of<ClashModeMenuListener>({
        {"nextButtonClicked", &ClashModeMenuListener::nextButtonClicked},
        {"backBtn", &ClashModeMenuListener::backBtn},
        {"AlertDialogConfirmButtonClicked", &ClashModeMenuListener::AlertDialogConfirmButtonClicked},
        {"clashResetButton", &ClashModeMenuListener::clashResetButton},
        {"WinMatch", &ClashModeMenuListener::WinMatch},
    });
    return table;
}

/*
 * Runs the career hub: it shows how far both tournaments have come and takes the player into one
 * of them. Start loads each run's saved state before reading its counters. A tournament button
 * goes straight in when the entry flag is 1; otherwise askFee subscribes an unlock handler to the
 * fee dialog's static confirm event, and that handler pays through payFee before entering. Every
 * way out opens the next screen first and then closes this one.
 */
#include "modes/CareerMenuListener.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/MatchFeeDialogListener.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace {
void openResource(const std::string& path) { platform::instantiate(platform::Resources::loadTemplate(path)); }
} // namespace

void CareerMenuListener::Start() {
    MenuManager::state = MenuManager::MenuState::CAREER_MENU;
    GameConstants::LoadSuddenDeathTournament();
    // The counter names the match to play next, so the matches behind the player are one fewer: 4
    // gives 3 won, a bar at 3 * 0.125 = 0.375 and the text "3/8".
    const int won = GameConstants::suddenDeathMatchNumber - 1;
    if (platform::ProgressBar* bar = KOMatchProgress.get()) bar->setValue(static_cast<float>(won) * 0.125f);
    if (platform::Label* label = totalKOteamsLabel.get()) label->setText(std::to_string(won) + "/8");

    GameConstants::wcLoadtournamentStaticVariablesValue();
    // Group and knockout matches are counted apart and summed for a run of five: 3 group matches
    // and 1 knockout match give 4, a bar at 0.8 and the text "4/5".
    const int played = GameConstants::wcMatchNumber + GameConstants::wcknockoutMatch;
    if (platform::ProgressBar* bar = wcMatchprogress.get()) bar->setValue(static_cast<float>(played) / 5.0f);
    if (platform::Label* label = wcTotalMatchesPlayedLabel.get()) label->setText(std::to_string(played) + "/5");

    // The progress widgets show only while their tournament's entry flag is 1, the same test that
    // lets its button skip the fee.
    if (platform::GameObject* widget = KoProgressWidget.get()) widget->setActive(GameConstants::isKO_Unlocked() == 1);
    if (platform::GameObject* widget = WcProgressWidget.get()) widget->setActive(GameConstants::isWC_Unlocked() == 1);
}

void CareerMenuListener::enterSuddenDeath() {
    // Both mode statics are set before the tournament screen is created, so its start code already
    // finds the new mode; keep the two in step.
    GameConstants::mode = GameConstants::GameMode::SUDDEN_DEATH;
    GameModeManager::mode = GameModeManager::GameMode::SUDDEN_DEATH;
    openResource("Menus/SuddenDeathTournament");
    ScreenHandover::closeRoot(*this);
}

void CareerMenuListener::enterWorldCup() {
    GameConstants::mode = GameConstants::GameMode::WORLDCUP;
    GameModeManager::mode = GameModeManager::GameMode::WORLDCUP;
    openResource("Menus/wcGroupStage");
    ScreenHandover::closeRoot(*this);
}

void CareerMenuListener::askFee(int fee, int prize, int reward, void (CareerMenuListener::*handler)()) {
    // The event is static and the handler stays on it when the dialog goes away unconfirmed, so an
    // earlier subscription is dropped before the new one is added.
    MatchFeeDialogListener::AlertDialogConfirmButtonClicked.remove(this, handler);
    MatchFeeDialogListener::AlertDialogConfirmButtonClicked.add(this, handler);
    // The dialog takes its texts from statics, which therefore have to be filled before it is
    // instantiated below.
    MatchFeeDialogListener::descriptionText = std::to_string(fee);
    MatchFeeDialogListener::winningPrizeValue = std::to_string(prize);
    MatchFeeDialogListener::rewardValue = std::to_string(reward);
    MatchFeeDialogListener::enableCloseButton = true;
    openResource("SubMenus/EntryFeeDialog");
}

bool CareerMenuListener::payFee(int fee, void (*unlock)(int)) {
    const int balance = GameConstants::getCoins();
    // A balance equal to the fee is enough. With a fee of 500 and 300 coins, neededCoins becomes
    // 200, nothing is taken, and the caller must not enter the tournament.
    if (balance < fee) {
        GameConstants::neededCoins = fee - balance;
        InsufficientAmountDialogListener::descriptionText = "Insufficient Coins";
        openResource("SubMenus/InsufficientAmoutDialog");
        return false;
    }
    unlock(1);
    // The call is given the new total, not the amount to take away: 800 coins and a fee of 500
    // pass 300.
    GameConstants::updateCoins(balance - fee);
    ScreenHandover::refreshHeader();
    return true;
}

void CareerMenuListener::KnockOutButtonClicked() {
    if (GameConstants::isKO_Unlocked() == 1) {
        enterSuddenDeath();
        return;
    }
    askFee(GameConstants::suddenDeathTournamentEntryFees, GameConstants::coinsToWinSuddenDeathTournament,
           GameConstants::totalCoinEarnKOMatchWin, &CareerMenuListener::KOUnlockMethodCalled);
}

void CareerMenuListener::KOUnlockMethodCalled() {
    // Unsubscribed before paying, whatever the outcome, so a later confirm on the shared event
    // does not charge again. After a failed payment the player stays in the hub, and the
    // tournament button subscribes afresh.
    MatchFeeDialogListener::AlertDialogConfirmButtonClicked.remove(this, &CareerMenuListener::KOUnlockMethodCalled);
    if (payFee(GameConstants::suddenDeathTournamentEntryFees, &GameConstants::koUnlock)) enterSuddenDeath();
}

void CareerMenuListener::ChampionShipButtonClicked() {
    if (GameConstants::isWC_Unlocked() == 1) {
        enterWorldCup();
        return;
    }
    askFee(GameConstants::wcTournamentEntryFees, GameConstants::coinsToWinCup, GameConstants::totalCoinEarnWCMatchWin,
           &CareerMenuListener::wcUnlockMethodCalled);
}

void CareerMenuListener::wcUnlockMethodCalled() {
    MatchFeeDialogListener::AlertDialogConfirmButtonClicked.remove(this, &CareerMenuListener::wcUnlockMethodCalled);
    if (payFee(GameConstants::wcTournamentEntryFees, &GameConstants::wcUnlock)) enterWorldCup();
}

void CareerMenuListener::BackButtonClicked() {
    openResource("Menus/MainMenu");
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& CareerMenuListener::methods() const {
    // Built once, on the first call, and shared by all instances; each string is the name under
    // which its handler can be found.
    static const auto table = platform::MethodTable::of<CareerMenuListener>({
        {"KnockOutButtonClicked", &CareerMenuListener::KnockOutButtonClicked},
        {"KOUnlockMethodCalled", &CareerMenuListener::KOUnlockMethodCalled},
        {"ChampionShipButtonClicked", &CareerMenuListener::ChampionShipButtonClicked},
        {"wcUnlockMethodCalled", &CareerMenuListener::wcUnlockMethodCalled},
        {"BackButtonClicked", &CareerMenuListener::BackButtonClicked},
    });
    return table;
}

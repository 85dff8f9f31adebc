/*
 * Books a finished sudden-death match as soon as its screen starts, then leads on to the next
 * match, the menu or a replay for coins. Start writes the result to the store but leaves the match
 * number in memory at n; nextMatchButtonClicked moves that on later, and quitting takes the same
 * path. A replay goes from restartButtonClicked through the alert dialog's static confirm event to
 * AlertDialogConfirmButtonClicked, which charges the price and puts back the two stored values
 * Start had read before overwriting them. If the balance is short, the insufficient-amount dialog
 * opens instead.
 */
#include "modes/TournamentPostMatchSummary.hpp"

#include <string>

#include "frontend/MenuManager.hpp"
#include "match/CountingLabelScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

// Gives the amount to the label as text and to the counter on the same object as its end value;
// without a counter the label just shows the amount. A lost match passes 0.
void TournamentPostMatchSummary::showCoins(int coins) {
    platform::Label* label = coinLabel.get();
    if (!label) {
        platform::Log::warning("TournamentPostMatchSummary on " + name() + " has no coin label");
        return;
    }
    label->setText(std::to_string(coins));
    if (auto* counter = label->gameObject()->getComponent<CountingLabelScript>()) counter->endingValue = coins;
}

void TournamentPostMatchSummary::Start() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnGameOver;
    isRestartButtonClicked = false;
    const int n = GameConstants::suddenDeathMatchNumber;
    const bool won = GameConstants::winner == GameConstants::Winner::PLAYER;
    const platform::PlayerPrefs::SaveTogether together;
    // Both old values are read before the two setInt calls below overwrite them, so that a paid
    // replay can restore them. The upper bound is one past the last match because that is what the
    // last win stores: 9 with eight matches.
    matchNumberBefore_ = GameConstants::storedInRange("SuddenDeathMatchNumber", 1, 1, GameConstants::suddenDeathTotalMatches + 1);
    runAliveBefore_ = GameConstants::storedInRange("isSuddenMatchWinner", 1, 0, 1);
    platform::PlayerPrefs::setInt("isSuddenMatchWinner", won ? 1 : 0);
    // Only the store moves on here; suddenDeathMatchNumber stays at n. After a win in match 3 the
    // store holds 4 and memory 3, so a paid replay has just the store to put back, and
    // nextMatchButtonClicked can still add the 1 in memory.
    platform::PlayerPrefs::setInt("SuddenDeathMatchNumber", won ? n + 1 : n);
    GameConstants::recordAMatchComplete();
    if (!won) {
        if (platform::GameObject* next = nextMatchButton.get()) next->setActive(false);
        showCoins(0);
        if (platform::Label* label = bonusLabel.get()) label->setKey("match loss");
    } else {
        isPlayerWonMatch = true;
        if (platform::GameObject* next = nextMatchButton.get()) next->setActive(true);
        GameConstants::recordAMatchWon();
        // The - 10 makes the first match pay the bare base: with a base of 20, n = 1 gives 20 and
        // n = 4 gives 20 + 40 - 10 = 50.
        const int reward = GameConstants::coinsToWinSuddenDeathMatch + 10 * n - 10;
        platform::Log::info("Win Bonus: " + std::to_string(reward));
        showCoins(reward);
        if (platform::Label* label = bonusLabel.get()) label->setKey("reward");
        // The eighth win also pays the ladder's prize, which the final dialog then shows: the
        // prize belongs to the win that ends the ladder, so they are saved together.
        const bool ladderWon = n == GameConstants::suddenDeathTotalMatches;
        GameConstants::updateCoins(GameConstants::balanceAfter(reward +
                                   (ladderWon ? GameConstants::coinsToWinSuddenDeathTournament : 0)));
        // The gym dialog, if there is one, is told only after the new balance has been booked.
        if (platform::GameObject* gym = platform::GameObject::findWithTag("PlayerGymDialog")) gym->sendMessage("updateCoins");
    }
    platform::Localization::reload();
    // A won ladder has nothing to replay, so the menu and restart buttons go and the next button
    // leads on to the victory scene. A loss in the last match keeps them, as won is part of the
    // test.
    if (n == GameConstants::suddenDeathTotalMatches && won) {
        platform::Log::info("//////////////-condition true");
        if (mainmenuButton) platform::destroy(mainmenuButton);
        if (restartButton) platform::destroy(restartButton);
    }
}

// Both events are static and outlive this screen, so a dialog left unanswered must not keep a
// handler into a destroyed object.
void TournamentPostMatchSummary::OnDestroy() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
        this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
    platform::Log::info("Removed From Listener");
}

// Brings memory level with what Start stored: after a win in match 3 the number becomes 4 here,
// the value already on disk. After a loss the number stays and only the winner flag drops to 0.
void TournamentPostMatchSummary::nextMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
    if (isPlayerWonMatch) {
        GameConstants::isSuddenMatchWinner = 1;
        GameConstants::suddenDeathMatchNumber += 1;
    } else {
        GameConstants::isSuddenMatchWinner = 0;
    }
    platform::PlayerPrefs::setInt("isSuddenMatchWinner", GameConstants::isSuddenMatchWinner);
    GameConstants::saveSuddenDeathTournament();
    // With eight matches, a win in the eighth makes the number 9 and opens the victory scene.
    // After an earlier win or a loss the menu scene loads, with the menu state set above.
    if (GameConstants::suddenDeathMatchNumber == GameConstants::suddenDeathTotalMatches + 1 &&
        GameConstants::isSuddenMatchWinner == 1) {
        ControllerScript::LoadVictoryMenuScene();
    } else {
        ControllerScript::LoadMainMenuScene();
    }
    ScreenHandover::closeRoot(*this);
}

// Quitting after a win does not forfeit it, since nextMatchButtonClicked still advances the
// ladder.
void TournamentPostMatchSummary::QuitMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    nextMatchButtonClicked();
}

void TournamentPostMatchSummary::restartButtonClicked() {
    isRestartButtonClicked = true;
    // Removing before adding keeps a single subscription however often the button is pressed; with
    // two, one confirmation would run the handler twice and could charge twice.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
    AlertDialogManager::descriptionText = "restart match?";
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = true;
    AlertDialogManager::coinText = std::to_string(GameConstants::coinsToRestartSuddenDeathMatch);
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/AlertDialog"));
}

void TournamentPostMatchSummary::AlertDialogConfirmButtonClicked() {
    const int price = GameConstants::coinsToRestartSuddenDeathMatch;
    const int balance = GameConstants::getCoins();
    // A balance equal to the price is enough and leaves 0. With 30 coins and a price of 50,
    // neededCoins becomes 20 and nothing is charged.
    if (balance < price) {
        GameConstants::neededCoins = price - balance;
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
            this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(
            this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
        // The restart request ends here: the player has to press restart again, which subscribes
        // anew.
        AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
        InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
        AlertDialogManager::enableCloseButton = true;
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/InsufficientAmoutDialog"));
        return;
    }
    platform::Log::info("onclick Event recieved in button listener");
    {
        // The charge and the match taken back (the same match n, the run as it was) in one save.
        const platform::PlayerPrefs::SaveTogether together;
        GameConstants::updateCoins(balance - price);
        if (isRestartButtonClicked) {
            platform::PlayerPrefs::setInt("SuddenDeathMatchNumber", matchNumberBefore_);
            platform::PlayerPrefs::setInt("isSuddenMatchWinner", runAliveBefore_);
        }
    }
    platform::Log::info("2: " + std::to_string(GameConstants::getCoins()));
    // The SaveTogether object went out of scope with its block, so the charge and the restored
    // result are saved before the game scene loads.
    if (isRestartButtonClicked) restartMatchForCoins();
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
    platform::Log::info("Removed From Listener");
}

void TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked() {
    platform::Log::info("Event Count: ");
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
        this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
}

void TournamentPostMatchSummary::restartMatchForCoins() { ControllerScript::LoadGamePlayScene(); }

void TournamentPostMatchSummary::tellFriendButtonClicked() {}

void TournamentPostMatchSummary::showRecording() { GameConstants::showRecording(); }

const platform::MethodTable& TournamentPostMatchSummary::methods() const {
    static const auto table = platform::MethodTable::of<TournamentPostMatchSummary>({
        {"nextMatchButtonClicked", &TournamentPostMatchSummary::nextMatchButtonClicked},
        {"QuitMatchButtonClicked", &TournamentPostMatchSummary::QuitMatchButtonClicked},
        {"restartButtonClicked", &TournamentPostMatchSummary::restartButtonClicked},
        {"AlertDialogConfirmButtonClicked", &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked},
        {"insufficientDialogConfirmButtonClicked", &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked},
        {"restartMatchForCoins", &TournamentPostMatchSummary::restartMatchForCoins},
        {"tellFriendButtonClicked", &TournamentPostMatchSummary::tellFriendButtonClicked},
        {"showRecording", &TournamentPostMatchSummary::showRecording},
    });
    return table;
}

/*
 * Ends a world-cup match in one pass and offers the ways on from it. Start sets the result texts
 * and the winning team, then countAndBook copies the counters and the table into lastBooking,
 * moves one counter and, in the group stage, books points for both groups; only after that can
 * Start tell whether this was the final and its prize is due. A paid restart works back from the
 * same record: prizeToTakeBack corrects the balance, takeBackLastMatch restores the copy and the
 * match is loaded again. wcMatchNumber counts the group matches up to 3, wcknockoutMatch the
 * knock-out matches up to 2.
 */
#include "modes/wcEndMatchSummary.hpp"

#include "frontend/MenuManager.hpp"
#include "match/CountingLabelScript.hpp"
#include "modes/wcFinalDialogue.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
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
#include "state/GameModeManager.hpp"

// The source of the simulated results' random numbers, replaceable from outside so that the draws
// can be fixed. If it is empty, draw falls back to platform::Random.
std::function<int(int, int)> wcEndMatchSummary::randomRange;
// The cup as it stood before the last counted match, plus the prize that match paid. Being static,
// it outlives the screen that made it; when it is empty, takeBackLastMatch can only step a counter
// back.
std::optional<wcEndMatchSummary::Booking> wcEndMatchSummary::lastBooking;

void wcEndMatchSummary::resetStatics() {
    randomRange = [](int a, int b) { return platform::Random::range(a, b); };
    lastBooking.reset();
}

namespace {
const bool registered = platform::Statics::add(&wcEndMatchSummary::resetStatics);

using Winner = GameConstants::Winner;

void openScreen(const char* path) { platform::instantiate(platform::Resources::loadTemplate(path)); }

std::string ownCountry() { return ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam); }

int draw(int a, int b) {
    return wcEndMatchSummary::randomRange ? wcEndMatchSummary::randomRange(a, b) : platform::Random::range(a, b);
}

// A simulated result worth v points: 3 a win by knock-out, 2 a win, 1 a draw, 0 a loss.
void giveSimulated(tournamentTeam& team, int v) {
    // A knock-out win is booked as a win and a draw, so that the columns add up to the points: 2
    // for the win and 1 for the draw make 3. giveWin does the same for the played match.
    if (v == 3) {
        platform::Log::debug("dual ko points");
        team.win += 1;
        team.draw += 1;
    } else if (v == 2) {
        team.win += 1;
    } else if (v == 1) {
        team.draw += 1;
    } else {
        team.lose += 1;
    }
    team.pointss += v;
}

void giveWin(tournamentTeam& team) {
    team.pointss += GameConstants::wcMatchWinPoints;
    team.win += 1;
    // A knock-out earns the draw's points on top of the win's, and raises the draw column to
    // match.
    if (GameConstants::winStatus == GameConstants::WinStatus::KO) {
        team.pointss += GameConstants::wcMatchDrawPoints;
        team.draw += 1;
    }
}

void giveLoss(tournamentTeam& team) {
    team.pointss += GameConstants::wcMatchLosePoints;
    team.lose += 1;
}
} // namespace

// Orders by points, ascending: 5 against 3 gives 1, 3 against 5 gives -1, and equal points give 0
// whatever the other columns hold.
int wcEndMatchSummary::sortPlayerStatsSpeed(const tournamentTeam& a, const tournamentTeam& b) {
    if (a.pointss > b.pointss) return 1;
    if (a.pointss < b.pointss) return -1;
    return 0;
}

// The match end is one save: the counters, the coins and the cup (its numbers, its table and
// its files) reach the disk together, so a kill leaves the match either not ended (it is
// played again and paid once) or ended, never paid with the cup still before it.
void wcEndMatchSummary::Start() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnGameOver;
    const platform::PlayerPrefs::SaveTogether together;
    GameConstants::recordAMatchComplete();
    std::string bonus;
    if (GameConstants::winner != Winner::PLAYER) {
        if (platform::GameObject* next = nextMatchButton.get()) next->setActive(false);
        ControllerScript::winningTeam = ControllerScript::getTeamNameInt(ControllerScript::team2);
        bonus = "match loss";
    } else {
        isPlayerWonMatch = true;
        if (platform::GameObject* next = nextMatchButton.get()) next->setActive(true);
        bonus = "reward";
        ControllerScript::winningTeam = ControllerScript::getTeamNameInt(ControllerScript::team1);
    }
    // Has to follow the branches above, which set winningTeam.
    GameConstants::wcSaveWinningTeam();
    if (platform::Label* label = bonusLabel.get()) {
        label->setText(bonus);
        label->setKey(bonus);
        platform::Localization::reload();
    }
    int coins = GameConstants::coinsEarnWCMatchLose;
    // The draw is tested before the win, so a match flagged as drawn pays the draw's coins and is
    // not counted as won, whatever winner says.
    if (ControllerScript::matchDraw) {
        coins = GameConstants::coinsEarnWCMatchDraw;
    } else if (isPlayerWonMatch) {
        GameConstants::recordAMatchWon();
        coins = GameConstants::coinsEarnWCMatchWin;
    }
    if (platform::Label* label = coinsEarn.get()) {
        label->setText(std::to_string(coins));
        if (auto* count = label->gameObject()->getComponent<CountingLabelScript>()) count->endingValue = coins;
    }
    dispayStoreItemDialog();
    // Must run before the prize test and the semi-final test below, as both read the lastBooking
    // it fills.
    countAndBook();
    // The final's result also pays the cup's prize, which the final dialog shows.
    int prize = 0;
    if (lastBooking && lastBooking->knockoutMatch == 1 && GameConstants::wcknockoutMatch == 2) {
        // The old counter at 1 and the new one at 2 single out the match that was just counted as
        // the final; a later match past the schedule has no booking and pays no prize. The amount
        // is kept in the booking so that a replay can deduct it.
        prize = wcFinalDialogue::prize();
        lastBooking->prize = prize;
    }
    GameConstants::updateCoins(GameConstants::balanceAfter(coins + prize));
    if (isPlayerWonMatch) {
        if (platform::GameObject* gym = platform::GameObject::findWithTag("PlayerGymDialog")) {
            gym->sendMessage("updateCoins");
        }
    }
    // A won final leaves no replay and no plain way to the menu; the next button leads to the
    // victory scene.
    if (GameConstants::wcknockoutMatch == 2 && GameConstants::winner == Winner::PLAYER) {
        platform::destroy(mainmenuButton);
        platform::destroy(restartButton);
    }
    ControllerScript::displayRateUsDialog();
    // A lost semi-final is offered its rematch at once.
    if (lastBooking && lastBooking->matchNumber == 3 && lastBooking->knockoutMatch == 0 && !isPlayerWonMatch) {
        openScreen("SubMenus/wcLooseAlert");
    }
}

// The counter moves only over the matches the cup has: three group matches, then (started
// from the knock-out screen) the semi-final and the final. A match past them counts nothing.
void wcEndMatchSummary::countAndBook() {
    // The copy has to be taken before a counter or a team changes. Teams are copied by value, and
    // a null entry becomes an empty team so that the indices still line up when the table is
    // restored.
    Booking before{GameConstants::wcMatchNumber, GameConstants::wcknockoutMatch, {}};
    for (const auto& team : GameConstants::wcPlayingTeams) {
        before.table.push_back(team ? *team : tournamentTeam{});
    }
    if (GameConstants::wcMatchNumber < 3) {
        // The counter goes up first because bookGroupPoints uses the new number to pick the round:
        // the first match turns 0 into 1 and so takes the first row of the simulated results.
        GameConstants::wcMatchNumber += 1;
        bookGroupPoints();
    } else if (GameModeManager::mode != GameModeManager::GameMode::WORLDCUP && GameConstants::wcknockoutMatch < 2) {
        GameConstants::wcknockoutMatch += 1;
        platform::Log::debug("Saved: " + std::to_string(GameConstants::wcknockoutMatch));
    } else {
        // Dropping the old booking keeps the prize and semi-final tests in Start from judging this
        // match by an earlier one.
        lastBooking.reset();
        platform::Log::warning("A world-cup match outside the cup's schedule: nothing is counted");
        return;
    }
    lastBooking = std::move(before);
    // Saved last, so that the counter and the points booked for it are written together.
    GameConstants::wcSavetournamentStaticVariablesValue();
}

void wcEndMatchSummary::bookGroupPoints() {
    auto& table = GameConstants::wcPlayingTeams;
    // The loops below index entries 0 to 7 directly, so a shorter table must stop here. The match
    // has been counted by then; only the points are left out.
    if (table.size() < 8) {
        platform::Log::warning("The world cup's table is not whole: no group points are booked");
        return;
    }
    const std::string own = ownCountry();
    const std::string opponent = GameConstants::tournamentOppenentTeam;
    // A draw is excluded here because winner alone does not rule it out.
    const bool won = GameConstants::winner == Winner::PLAYER && !ControllerScript::matchDraw;
    for (std::size_t i = 0; i < 4; ++i) {
        tournamentTeam& team = *table[i];
        if (team.name != own && team.name != opponent) continue;
        const bool mine = team.name == own;
        if (!mine) team.alreadyPlayedWithHost = true; // the opponent is used up once its match is booked
        if (ControllerScript::matchDraw) {
            team.pointss += GameConstants::wcMatchDrawPoints;
            team.draw += 1;
        } else if (won == mine) {
            giveWin(team);
        } else {
            giveLoss(team);
        }
    }

    // Indexed by round, variant and place in the second group, with the points giveSimulated
    // expects. Each row holds two wins and two losses, as two matches would give. In round 2 with
    // r = 0, table[4] and table[5] get 0, table[6] gets 3 and table[7] gets 2.
    static const int groupB[3][2][4] = {
        {{0, 2, 0, 3}, {2, 0, 0, 2}},
        {{0, 0, 3, 2}, {0, 2, 2, 0}},
        {{0, 2, 0, 2}, {0, 0, 2, 2}},
    };
    const int r = draw(0, 2);
    const int m = GameConstants::wcMatchNumber;
    for (std::size_t i = 4; i < 8; ++i) {
        tournamentTeam& team = *table[i];
        if (team.name == own || team.name == opponent) continue;
        // The test on m and r keeps both indices inside the table; outside those ranges the value
        // is 0.
        const int v = (m >= 1 && m <= 3 && (r == 0 || r == 1)) ? groupB[m - 1][r][i - 4] : 0;
        giveSimulated(team, v);
    }

    int pair[4];
    for (int& p : pair) p = draw(0, 3);
    // The two teams of the first group that did not meet the player are taken to have met each
    // other: a first draw of 0 gives the win to the later one in the table, any other draw to the
    // earlier one.
    const int values[2] = {pair[0] == 0 ? 0 : 2, pair[0] == 0 ? 2 : 0};
    int next = 0;
    // The limit on next keeps values from being read past its end if the names leave more than two
    // teams over.
    for (std::size_t i = 0; i < 4 && next < 2; ++i) {
        tournamentTeam& team = *table[i];
        if (team.name == own || team.name == opponent) continue;
        giveSimulated(team, values[next++]);
    }
}

// Gives 0 both without a booking and for a match that was not the final. Ask before
// takeBackLastMatch, which clears the booking.
int wcEndMatchSummary::prizeToTakeBack() { return lastBooking ? lastBooking->prize : 0; }

void wcEndMatchSummary::takeBackLastMatch() {
    if (lastBooking) {
        auto& table = GameConstants::wcPlayingTeams;
        if (lastBooking->table.size() == table.size()) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                // Values are copied into the existing team objects, so pointers to them held
                // elsewhere stay valid.
                if (table[i]) *table[i] = lastBooking->table[i];
            }
        } else {
            platform::Log::warning("The world cup's table changed since the match: only its count is taken back");
        }
        GameConstants::wcMatchNumber = lastBooking->matchNumber;
        GameConstants::wcknockoutMatch = lastBooking->knockoutMatch;
        // A booking serves once; kept, it could restore the same old table over later results.
        lastBooking.reset();
        return;
    }
    // Without a booking only a counter steps back and the table stays as it is: 3 group matches
    // and 1 knock-out match become 3 and 0, 2 group matches become 1, and 0 stays 0.
    if (GameConstants::wcMatchNumber == 3 && GameConstants::wcknockoutMatch >= 1) {
        GameConstants::wcknockoutMatch -= 1;
    } else if (GameConstants::wcMatchNumber > 0) {
        GameConstants::wcMatchNumber -= 1;
    }
}

// The match was already counted in Start, so this only saves and picks the way out: the victory
// scene once the final has been played, otherwise the menu scene in its career state.
void wcEndMatchSummary::nextMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    GameConstants::wcSavetournamentStaticVariablesValue();
    if (GameConstants::wcknockoutMatch == 2) {
        ControllerScript::LoadVictoryMenuScene();
    } else {
        MenuManager::state = MenuManager::MenuState::CAREER_MENU;
        ControllerScript::LoadMainMenuScene();
    }
    ScreenHandover::closeRoot(*this);
}

// After the final, quitting opens the final dialog over the current scene instead of loading the
// victory scene.
void wcEndMatchSummary::QuitMatchButtonClicked() {
    platform::Time::setTimeScale(1.0f);
    if (GameConstants::wcknockoutMatch != 2) {
        GameConstants::wcSavetournamentStaticVariablesValue();
        MenuManager::state = MenuManager::MenuState::CAREER_MENU;
        ControllerScript::LoadMainMenuScene();
        return;
    }
    openScreen("SubMenus/wcFinalDialog");
    ScreenHandover::closeRoot(*this);
}

void wcEndMatchSummary::restartButtonClicked() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
    AlertDialogManager::descriptionText = "restart match?";
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = true;
    // The price shown is the same constant that AlertDialogConfirmButtonClicked charges.
    AlertDialogManager::coinText = std::to_string(GameConstants::coinsToRestartwcMatch);
    openScreen("SubMenus/AlertDialog");
}

void wcEndMatchSummary::AlertDialogConfirmButtonClicked() {
    // A replayed final pays its prize again when it ends: the one paid goes back first.
    const int balance = GameConstants::getCoins() - prizeToTakeBack();
    // The shortage is measured without the final's prize: with 500 coins, 300 of them prize, and a
    // price of 250, the balance counts as 200 and 50 are still needed.
    const int price = GameConstants::coinsToRestartwcMatch;
    // Unsubscribed before either outcome, so this confirmation cannot run again until restart is
    // pressed once more.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
    if (balance < price) {
        GameConstants::neededCoins = price - balance;
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(
            this, &wcEndMatchSummary::insufficientDialogConfirmButtonClicked);
        InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
        openScreen("SubMenus/InsufficientAmoutDialog");
        return;
    }
    platform::Log::info("onclick Event recieved in button listener");
    // The charge and the taken-back match reach the disk in one save of the store.
    platform::PlayerPrefs::setInt("COINS_KEY", balance - price);
    takeBackLastMatch();
    GameConstants::wcSavetournamentStaticVariablesValue();
    // Comes after the coins, the counters and the table are written and before the scene changes,
    // so the replay starts from a saved state.
    platform::PlayerPrefs::save();
    // The coins went straight to the store above, so the header is told separately to show them.
    ScreenHandover::refreshHeader();
    ControllerScript::LoadGamePlayScene();
}

void wcEndMatchSummary::insufficientDialogConfirmButtonClicked() {
    platform::Log::info("Event Count: ");
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
        this, &wcEndMatchSummary::insufficientDialogConfirmButtonClicked);
}

void wcEndMatchSummary::showRecording() { GameConstants::showRecording(); }
void wcEndMatchSummary::tellFriendButtonClicked() {}
void wcEndMatchSummary::AlertDialogDeductCoinsConfirmButonClicked() {}
void wcEndMatchSummary::AlertDialogDeductCoinsCancelButtonClicked() {}
void wcEndMatchSummary::dispayStoreItemDialog() {}

// Unlike the next and quit buttons, this leaves for the main menu state rather than the career
// one.
void wcEndMatchSummary::AlertDialogCancelButtonClicked() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    GameConstants::wcSavetournamentStaticVariablesValue();
    ControllerScript::LoadMainMenuScene();
}

std::string wcEndMatchSummary::TournamentWinners(const tournamentTeamList& teams) {
    std::string text = "Winners are ";
    // An empty list or a null last entry gives the bare prefix, which also protects the reads of
    // back() below.
    if (teams.empty() || !teams.back()) return text;
    const int best = teams.back()->pointss;
    text += teams.back()->name;
    for (std::size_t i = 0; i + 1 < teams.size(); ++i) {
        if (!teams[i] || teams[i]->pointss != best) break;
        text += ", " + teams[i]->name;
    }
    return text;
}

std::string wcEndMatchSummary::FindWinner() const { return TournamentWinners(GameConstants::wcPlayingTeams); }

// The alert dialog's event is static and outlives the screen, so its handlers are taken off before
// the object goes.
void wcEndMatchSummary::OnDestroy() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(
        this, &wcEndMatchSummary::AlertDialogDeductCoinsConfirmButonClicked);
}

// Built on the first call and shared by all instances. The confirm handlers for the restart and
// for the coin shortage are not listed; they are reached through the dialogs' events.
const platform::MethodTable& wcEndMatchSummary::methods() const {
    static const auto table = platform::MethodTable::of<wcEndMatchSummary>({
        {"nextMatchButtonClicked", &wcEndMatchSummary::nextMatchButtonClicked},
        {"QuitMatchButtonClicked", &wcEndMatchSummary::QuitMatchButtonClicked},
        {"restartButtonClicked", &wcEndMatchSummary::restartButtonClicked},
        {"showRecording", &wcEndMatchSummary::showRecording},
        {"tellFriendButtonClicked", &wcEndMatchSummary::tellFriendButtonClicked},
        {"AlertDialogCancelButtonClicked", &wcEndMatchSummary::AlertDialogCancelButtonClicked},
        {"AlertDialogDeductCoinsConfirmButonClicked", &wcEndMatchSummary::AlertDialogDeductCoinsConfirmButonClicked},
        {"AlertDialogDeductCoinsCancelButtonClicked", &wcEndMatchSummary::AlertDialogDeductCoinsCancelButtonClicked},
    });
    return table;
}

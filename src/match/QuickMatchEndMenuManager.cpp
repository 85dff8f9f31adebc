/*
 * Start does the accounting as the dialog opens, and the buttons afterwards only choose how to
 * leave. Two flags keep repeated calls harmless: settled_ stops the bracket result from being
 * recorded twice, and left_ lets only the first leaving action through. Resume, end and the
 * alert's confirmation use the combos up and go to the main menu, while restart keeps them and
 * loads the match again.
 */
#include "match/QuickMatchEndMenuManager.hpp"

#include "match/MatchHooks.hpp"
#include <string>

#include "match/CashScript.hpp"
#include "match/CountingLabelScript.hpp"
#include "match/KOMatchEndMenuListener.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/GoogleAllAds.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ClashConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/ManagerConstants.hpp"

using platform::Log;

namespace {
void text(const platform::Ref<platform::Label>& l, const std::string& t) {
    if (l) l->setText(t);
}
} // namespace

void QuickMatchEndMenuManager::Awake() {
    if (platform::GameObject* hud = platform::GameObject::findWithTag("HUD")) hud->setActive(false);
}

// The match end is one save: the career unlock of a won map level, the counters, the coins,
// the bracket's result and the combos used up reach the disk together, so a kill leaves the
// match either not ended or ended, never paid without its progress or counted twice.
void QuickMatchEndMenuManager::Start() {
    // Declared first because its scope must span all the writes of Start; a write moved above it
    // would not belong to the joint save.
    const platform::PlayerPrefs::SaveTogether together;
    if (GameConstants::winner == GameConstants::Winner::PLAYER && GameConstants::mode == GameConstants::GameMode::MAP_MATCH) {
        KOMatchEndMenuListener::writeCareerUnlock();
    }
    GameConstants::recordAMatchComplete();
    const bool daily = GameConstants::mode == GameConstants::GameMode::DAILY_CHALLENGE;
    // The label or its counting script may be absent; count is then null and only the plain texts
    // are set.
    CountingLabelScript* count = coinLabel ? coinLabel->getComponent<CountingLabelScript>() : nullptr;
    if (GameConstants::winner == GameConstants::Winner::PLAYER) {
        ManagerConstants::winner = ManagerConstants::Winner::PLAYER;
        text(winBonusLabel, "reward");
        GameConstants::recordAMatchWon();
        GameConstants::updateCoins(GameConstants::balanceAfter(GameConstants::CoinsEarnQuickMatchWin));
        const std::string won = std::to_string(GameConstants::CoinsEarnQuickMatchWin);
        if (count) count->endingValue = GameConstants::CoinsEarnQuickMatchWin;
        text(coinLabel, won);
        if (_coinsLabe) _coinsLabe->setText(won);
        if (daily) {
            // A counter that never started or went with its screen has collected nothing.
            const int cash = CashScript::collected();
            text(bonusLabel, std::to_string(cash));
            // The cash is paid on top of the win coins: with 40 for the win and 15 collected, the
            // player gains 55 in two steps.
            GameConstants::updateCoins(GameConstants::balanceAfter(cash));
        }
    } else {
        if (count) count->endingValue = 0;
        ManagerConstants::winner = ManagerConstants::Winner::AI;
        text(coinLabel, "0");
        if (_coinsLabe) _coinsLabe->setText("0");
        text(winBonusLabel, "match loss");
        if (daily) {
            // Must precede the payment below, which reads collected(), so that the reset comes
            // first on a loss.
            if (CashScript* cash = CashScript::instance.get()) cash->cashValue = 0;
            text(bonusLabel, "0");
            GameConstants::updateCoins(GameConstants::balanceAfter(CashScript::collected()));
        }
    }
    // Only the daily challenge has a bonus to show; the other modes hide the widget, having left
    // its label unset.
    if (!daily && bonusWidget) bonusWidget->setActive(false);
    checkMoneyIntheBankMode();
    // The slots as leaving will leave them; the lists keep the combos for a restart.
    GameConstants::SaveCombosUsedUp();
    // A tutorial match offers no restart. Clearing the flag afterwards lets the dialog of a later
    // match show the button again.
    if (GameConstants::tutorialStarted) {
        if (restartButton) restartButton->setActive(false);
        GameConstants::tutorialStarted = false;
    }
}

void QuickMatchEndMenuManager::OnDestroy() {
    Log::info("Removed From Listener");
    // The event belongs to AlertDialogManager, not to this dialog, so a handler still in it would
    // outlive its object.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &QuickMatchEndMenuManager::AlertDialogConfirmButtonClicked);
}

// Leaves as QuitMatch does, with an interstitial ad requested at the end. A second click finds
// left_ set and does nothing, so neither the combos nor the scene load are handled twice.
void QuickMatchEndMenuManager::ResumeButtonClicked() {
    if (left_) return;
    left_ = true;
    GameConstants::RemoveAllCombos();
    MatchHooks::setMenuState(MenuStates::MenuState::MAIN_MENU);
    ControllerScript::LoadMainMenuScene();
    ScreenHandover::closeRoot(*this);
    GoogleAllAds::interstitialAd("the match-end dialog's resume");
}

void QuickMatchEndMenuManager::EndMatchButtonClicked() {
    if (left_) return;
    // Start has normally settled the bracket already, and settled_ makes this call do nothing
    // then. left_ is not set here because QuitMatch tests it and would return at once.
    checkMoneyIntheBankMode();
    QuitMatch();
}

// Unlike the menu exits this does not call RemoveAllCombos, since the replay needs the lists that
// Start left untouched.
void QuickMatchEndMenuManager::RestartButtonClicked() {
    if (left_) return;
    left_ = true;
    {
        // The replay is the match again: its combos are not used up yet and a bracket match
        // is settled when the replay ends (the counters and coins of this one are kept).
        const platform::PlayerPrefs::SaveTogether together;
        GameConstants::SaveDataToJson();
        // settled_ is tested first, so outside the bracket mode nothing is taken back. It drops to
        // false only when the result really was withdrawn; otherwise the match still counts as
        // settled.
        if (settled_ && ClashConstants::takeBackLastResult()) settled_ = false;
    }
    ControllerScript::LoadGamePlayScene();
    GoogleAllAds::interstitialAd("the match-end dialog's restart");
}

void QuickMatchEndMenuManager::MoreGamesButtonCLicked() {
    // Only a state is set here, and only while there is a UI; without one the click has no effect.
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnMoreGames;
}

void QuickMatchEndMenuManager::Watch_Video() {
    // Marks the reward as a match-end one before the rewarded state is raised. This part is set
    // even without a UI.
    GameConstants::rewardCurrentState = GameConstants::AdRewardStates::MatchEnd;
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnRewarded;
}

void QuickMatchEndMenuManager::showRecording() { GameConstants::showRecording(); }

// Records the bracket result at most once per settlement and ignores the other modes. Both Start
// and the end button call it, and settled_ is raised before the result is written, so the second
// call returns early.
void QuickMatchEndMenuManager::checkMoneyIntheBankMode() {
    if (GameConstants::mode != GameConstants::GameMode::CLASHMODE || settled_) return;
    settled_ = true;
    if (GameConstants::winner == GameConstants::Winner::PLAYER) {
        ClashConstants::winClashMatch();
    } else {
        ClashConstants::looseClashMatch();
    }
}

// Shared exit of the end button and the alert's confirmation; whichever arrives second is stopped
// by left_.
void QuickMatchEndMenuManager::QuitMatch() {
    if (left_) return;
    left_ = true;
    GameConstants::RemoveAllCombos();
    MatchHooks::setMenuState(MenuStates::MenuState::MAIN_MENU);
    ControllerScript::LoadMainMenuScene();
    ScreenHandover::closeRoot(*this);
}

void QuickMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
    Log::info("onclick Event recieved in button listener");
    QuitMatch();
}

// Maps names to handlers, built once on first use. The strings must match their callers letter for
// letter, so "MoreGamesButtonCLicked" keeps its unusual capital. QuitMatch and
// checkMoneyIntheBankMode are left out and cannot be reached by name through this table.
const platform::MethodTable& QuickMatchEndMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<QuickMatchEndMenuManager>({
        {"ResumeButtonClicked", &QuickMatchEndMenuManager::ResumeButtonClicked},
        {"EndMatchButtonClicked", &QuickMatchEndMenuManager::EndMatchButtonClicked},
        {"RestartButtonClicked", &QuickMatchEndMenuManager::RestartButtonClicked},
        {"MoreGamesButtonCLicked", &QuickMatchEndMenuManager::MoreGamesButtonCLicked},
        {"Watch_Video", &QuickMatchEndMenuManager::Watch_Video},
        {"showRecording", &QuickMatchEndMenuManager::showRecording},
        {"AlertDialogConfirmButtonClicked", &QuickMatchEndMenuManager::AlertDialogConfirmButtonClicked},
    });
    return table;
}

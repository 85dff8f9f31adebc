/*
 * Follows a match by polling its globals and singletons after each frame and writes a time-stamped
 * line when a followed value changes. The members remember what was last seen or already told, so
 * a lasting condition does not repeat its line on every frame. Control passes through phases: the
 * warm-up, the bell, the fight with its hits, tags, props and knock-outs, and, once a result text
 * exists, the way out through summary and reward dialog until the menu scene ends the report.
 */
#include "FightReport.hpp"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "match/CameraScript.hpp"
#include "match/EntranceMover.hpp"
#include "match/LevelManager.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

namespace {

// One decimal for the lives: 42.26 becomes "42.3". snprintf cuts a longer text to fit the buffer
// instead of running past it.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// Without a default label a compiler can warn about an enumerator that has no case; the "?" after
// the switch answers for values outside the list.
const char* winnerName(GameConstants::Winner w) {
    switch (w) {
    case GameConstants::Winner::PLAYER: return "PLAYER";
    case GameConstants::Winner::AI: return "AI";
    case GameConstants::Winner::DRAW: return "DRAW";
    }
    return "?";
}

const char* statusName(GameConstants::WinStatus s) {
    switch (s) {
    case GameConstants::WinStatus::KO: return "KO";
    case GameConstants::WinStatus::POINTS: return "POINTS";
    case GameConstants::WinStatus::FORFIET: return "FORFIET";
    case GameConstants::WinStatus::TIMEOUT: return "TIMEOUT";
    case GameConstants::WinStatus::NONE: return "NONE";
    }
    return "?";
}

// The texts keep the enumerators' exact spelling, so a state in the report can be searched for in
// the code as it stands.
const char* cameraStateName(LevelManager::GameCameraState s) {
    using S = LevelManager::GameCameraState;
    switch (s) {
    case S::PLAYING: return "PLAYING";
    case S::OPPONENT_RECIEVING_UPPER_CUT_RIGHT: return "OPPONENT_RECIEVING_UPPER_CUT_RIGHT";
    case S::OPPONENT_RECIEVING_UPPER_CUT_LEFT: return "OPPONENT_RECIEVING_UPPER_CUT_LEFT";
    case S::ENEMY_DEATH: return "ENEMY_DEATH";
    case S::OWN_DEATH: return "OWN_DEATH";
    case S::ENEMY_FOCUS: return "ENEMY_FOCUS";
    case S::OWN_FOCUS: return "OWN_FOCUS";
    case S::ROUND_BREAK: return "ROUND_BREAK";
    case S::FAR_FOCUS: return "FAR_FOCUS";
    case S::NEAR_FOCUS: return "NEAR_FOCUS";
    case S::Movement_Focus: return "Movement_Focus";
    case S::Chair_Focus: return "Chair_Focus";
    }
    return "?";
}

// Two decimals, unlike number(): a time scale of 0.25 would lose its last digit with one.
std::string scale(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

} // namespace

// Each step has its own flag and is written once. Nothing is told before the warm-up screen has
// been seen, and the hand-over needs the announcement first and the screen gone after it, so a
// screen that has not come up yet is not mistaken for a finished warm-up.
void FightReport::warmUp() {
    // Once the warm-up has handed over there is nothing more to follow (and no screen to
    // look for every frame).
    if (handedOver_) return;
    const auto* screen = platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>();
    if (screen && !warmUpSeen_) {
        warmUpSeen_ = true;
        line(std::string("warm-up: portraits and captions, entrance by ") + EntranceMover::modeName(GameConstants::entranceMode) +
             " (career level " + std::to_string(GameConstants::MapLevelNo) + ")");
    }
    if (!warmUpSeen_ || handedOver_) return;
    if (const EntranceMover* mover = EntranceMover::instance.get()) {
        if (mover->startMovePlayer && !playersWalk_) {
            playersWalk_ = true;
            line("entrance: the player's team walks in");
        }
        if (mover->enemy && mover->enemy->activeSelf() && !opponentsShown_) {
            opponentsShown_ = true;
            line("entrance: the opponents come on, the camera on them");
        }
        if (mover->startMoveEnemy && !opponentsWalk_) {
            opponentsWalk_ = true;
            line("entrance: the opponents walk in");
        }
    }
    if (CameraScript::isGameStarted && !announced_) {
        announced_ = true;
        line("warm-up: the fight is announced, the entrances end");
    }
    // Tested after the announcement, so both lines can come in the same frame, in this order, if
    // the screen is already gone.
    if (announced_ && !screen) {
        handedOver_ = true;
        line("warm-up: the bell, the match driver takes over");
    }
}

// Writes each change of camera state and measures the slow-down during ENEMY_DEATH. If that state
// begins at scale 1.00 and later frames show 0.40, 0.20 and 0.60, the line written when the state
// changes reports 0.20.
void FightReport::camera() {
    const int now = static_cast<int>(LevelManager::cameraState);
    const float timeScale = platform::Time::timeScale();
    // Must come before the early return, because the time scale can move while the camera state
    // stays the same.
    if (slowingDown_) lowestScale_ = std::min(lowestScale_, timeScale);
    if (now == cameraState_) return;
    cameraState_ = now;
    const auto state = LevelManager::cameraState;
    if (slowingDown_ && state != LevelManager::GameCameraState::ENEMY_DEATH) {
        slowingDown_ = false;
        line("camera: the knock-out slow-down reached " + scale(lowestScale_) + " and ends");
    }
    line(std::string("camera: ") + cameraStateName(state) + " (time scale " + scale(timeScale) + ")");
    // The minimum restarts from the present scale, so a lower value from an earlier slow-down
    // cannot leak into this one.
    if (state == LevelManager::GameCameraState::ENEMY_DEATH) {
        slowingDown_ = true;
        lowestScale_ = timeScale;
    }
}

// Stamps with matchTime_ rather than reading the clock, so afterFrame has to refresh that first.
// The number is padded to seven characters to keep the texts aligned: 12.34 gives "[  12.34 s] ".
void FightReport::line(const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7.2f s] ", static_cast<double>(matchTime_));
    out_ << stamp << text << "\n";
}

// Runs on each frame after the result until the menu scene is active. It looks objects up by name
// or path and needs no LevelManager, so it still works when that instance is gone.
void FightReport::followTheWayOut() {
    using platform::GameObject;
    if (!summarySeen_) {
        for (const char* summary : {"KoMatchSummary", "MatchSummary"}) {
            if (GameObject::find(summary)) {
                summarySeen_ = true;
                line(std::string("summary: ") + (summary[0] == 'K' ? "the knock-out summary" : "the points summary"));
            }
        }
    }
    // The payment is the balance now minus the one stored at the bell: 500 then and 650 now gives
    // 150 coins paid.
    if (!paid_ && GameObject::find("QuickMatchEndMenuManager/Body/Coins")) {
        paid_ = true;
        line("reward dialog: " + std::to_string(GameConstants::getCoins() - coinsAtStart_) + " coins paid (balance " +
             std::to_string(GameConstants::getCoins()) + "), matches played " +
             std::to_string(GameConstants::totalNumberOfMatchesPlayed()) + ", won " +
             std::to_string(GameConstants::totalNumberOfMatchesWon()));
    }
    if (platform::SceneManager::activeSceneName() == "MainMenuScene") {
        // A slow-down that no later camera state has closed gets its closing line here, because
        // finished_ stops all further polling.
        if (slowingDown_) {
            slowingDown_ = false;
            line("camera: the knock-out slow-down reached " + scale(lowestScale_) + " and ends with the match");
        }
        finished_ = true;
        line("menu scene: the fight is over");
    }
}

namespace {
// The comparison is exact: a blend value between two settings does not count as a prop attack, nor
// does a missing animator.
bool weaponBlend(const platform::Animator* a) {
    if (!a) return false;
    const float blend = a->getFloat("AttackBlend");
    return blend == static_cast<float>(GameConstants::Chair_Attack) || blend == static_cast<float>(GameConstants::Table_Attack);
}

// The fallback text matters for the throw lines, which test focusWeapon but not whether the prop
// reference is still set.
std::string propName(const platform::Ref<platform::GameObject>& prop) { return prop ? prop->name() : std::string("a prop"); }
} // namespace

// Writes on the frame where a condition turns true. The flags follow the condition back to false
// as well, so a second tag or pick-up is told again. The two parameters say whether a hit was
// counted on this very frame.
void FightReport::tagsAndProps(bool playerLanded, bool opponentLanded) {
    const LevelManager* lm = LevelManager::lInstance.get();
    // The human's swap: from the model change on, member "current" goes out, "selected" comes in.
    const bool swap = lm && lm->substitute;
    if (swap && !playerSwap_) {
        line("player tags out: member " + std::to_string(GameConstants::CurrentActivePlayer) + " goes out, member " +
             std::to_string(GameConstants::SelectedSubstitute) + " comes in");
    }
    playerSwap_ = swap;
    const bool tag = GameConstants::enemyInSubstitute;
    if (tag && !opponentTag_) {
        line("opponent tags out: member " + std::to_string(GameConstants::Enemy_CurrentActive) + " goes out, member " +
             std::to_string(GameConstants::Enemy_SelectedSubstitute) + " comes in");
    }
    opponentTag_ = tag;

    const ChairController* chair = ChairController::_instance.get();
    const AiWeaponController* weapons = AiWeaponController::_instance.get();
    if (GameConstants::weaponEnabled && !playerHolds_ && chair && chair->pickupChair) line("player picks up " + propName(chair->pickupChair));
    // Holding needs both the flag and the prop reference. If the flag is set a frame before the
    // reference, this stays false and the pick-up line waits until the prop can be named.
    playerHolds_ = GameConstants::weaponEnabled && chair && chair->pickupChair;
    if (GameConstants::enemyWeaponEnabled && !opponentHolds_ && weapons && weapons->pickupChair) {
        line("opponent picks up " + propName(weapons->pickupChair));
    }
    opponentHolds_ = GameConstants::enemyWeaponEnabled && weapons && weapons->pickupChair;
    const bool playerThrows = chair && chair->focusWeapon;
    if (playerThrows && !playerThrow_) line("player throws " + propName(chair->pickupChair));
    playerThrow_ = playerThrows;
    const bool opponentThrows = weapons && weapons->focusWeapon;
    if (opponentThrows && !opponentThrow_) line("opponent throws " + propName(weapons->pickupChair));
    opponentThrow_ = opponentThrows;

    const playerAnimation* human = playerAnimation::Share.get();
    const AiAnimation* opponent = AiAnimation::Share.get();
    // The landed hit is put down to a prop when the attacker's blend stands at the chair or table
    // value on the frame the hit is counted.
    if (playerLanded && human && weaponBlend(human->animator.get())) line("the player's prop hits the opponent");
    if (opponentLanded && opponent && weaponBlend(opponent->animator.get())) line("the opponent's prop hits the player");
}

// Each stage is told once. ladderTaken_ is shared by both sides, so only the first one to take the
// ladder gets a line.
void FightReport::briefcase() {
    // The briefcase finale: the ladder taken after the knock-out, set up and climbed, the
    // briefcase grabbed at the top, by whichever side is still standing.
    if (GameConstants::mode != GameConstants::GameMode::CLASHMODE) return;
    const LevelManager* lm = LevelManager::lInstance.get();
    if (!lm) return;
    if (GameConstants::pickedLadder && !ladderTaken_) {
        ladderTaken_ = true;
        line("briefcase: the player takes the ladder");
    }
    const AiMovement* opponent = AiMovement::_instance.get();
    // The opponent counts as having the ladder once his after-death sequence is enabled and
    // death_MoveToWeapon is no longer set.
    if (opponent && opponent->enableAfterDeath && !opponent->death_MoveToWeapon && !ladderTaken_) {
        ladderTaken_ = true;
        line("briefcase: the opponent takes the ladder");
    }
    const playerMovement* human = playerMovement::_instance.get();
    const bool playerClimbs = human && human->moveUp;
    const bool opponentClimbs = opponent && opponent->moveUp;
    if ((playerClimbs || opponentClimbs) && !climbing_) {
        climbing_ = true;
        line(std::string("briefcase: the ladder stands, the ") + (playerClimbs ? "player" : "opponent") + " climbs");
    }
    if (!lm->briefcaseTakenBy.empty() && !grabbed_) {
        grabbed_ = true;
        // Any text other than "player" is reported as the opponent.
        line("briefcase: the " + std::string(lm->briefcaseTakenBy == "player" ? "player" : "opponent") + " grabs the briefcase");
    }
}

// Call it once after each frame. The order inside matters: the time is refreshed before anything
// writes a line, the camera is followed before the decided_ branch so that it goes on after the
// result, and the fight checks wait until both sides have left the warm-up.
void FightReport::afterFrame() {
    if (finished_) return;
    // Stamps count the match's time, also for the way out once the menus are loading.
    if (platform::SceneManager::activeSceneName() == "Wrestling_Match") matchTime_ = platform::Time::timeSinceLevelLoad();
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm && lm->knockOutUnderWay()) camera();
    if (decided_) {
        followTheWayOut();
        return;
    }
    if (!lm) return;
    warmUp();
    if (!started_) {
        // Both sides must have left WARM_UP; while either is still in it, the checks below are
        // skipped.
        if (AiScript::enemyCurrentState == AiScript::enemyState::WARM_UP) return;
        if (playerCombat::playerCurrentState == playerCombat::playerState::WARM_UP) return;
        started_ = true;
        // The balance is stored before the fight can pay anything, as the base for the reward
        // line.
        coinsAtStart_ = GameConstants::getCoins();
        line("bell: the fight starts");
    }
    if (lm->currentRound != round_) {
        round_ = lm->currentRound;
        line("round " + std::to_string(round_));
    }
    const auto lives = [] {
        return " (lives: player " + number(GameConstants::playerLife) + ", opponent " + number(GameConstants::enemyLife) +
               ")";
    };
    // Counters are compared, not events: if the total goes from 3 to 5 between two calls, one line
    // with "(5)" is written.
    if (LevelManager::playerTotalHits > playerHits_) {
        playerHits_ = LevelManager::playerTotalHits;
        line("player attacks (" + std::to_string(playerHits_) + ")");
    }
    if (LevelManager::enemyTotalHits > enemyHits_) {
        enemyHits_ = LevelManager::enemyTotalHits;
        line("opponent attacks (" + std::to_string(enemyHits_) + ")");
    }
    // Kept in a variable because playerLanded_ is updated just below, after which the comparison
    // would be false for tagsAndProps.
    const bool playerLandedNow = LevelManager::playerSuccessfulHits > playerLanded_;
    if (playerLandedNow) {
        playerLanded_ = LevelManager::playerSuccessfulHits;
        line("player lands a hit (" + std::to_string(playerLanded_) + ")" + lives());
    }
    const bool enemyLandedNow = LevelManager::enemySuccessfulHits > enemyLanded_;
    if (enemyLandedNow) {
        enemyLanded_ = LevelManager::enemySuccessfulHits;
        line("opponent lands a hit (" + std::to_string(enemyLanded_) + ")" + lives());
    }
    tagsAndProps(playerLandedNow, enemyLandedNow);
    briefcase();
    // Life also goes through a guard, which counts no landed hit.
    if (GameConstants::playerLife < playerLife_ - 0.001f || GameConstants::enemyLife < enemyLife_ - 0.001f) {
        // A drop from 80 to 78.5 with no opponent hit counted on this frame is told as a block.
        // The 0.001 margin ignores tiny float differences, and a drop to zero is left to the
        // knock-out check.
        if (GameConstants::playerLife < playerLife_ - 0.001f && !enemyLandedNow && GameConstants::playerLife > 0.0f) {
            line("player blocks" + lives());
        }
        playerLife_ = GameConstants::playerLife;
        enemyLife_ = GameConstants::enemyLife;
    }
    if (GameConstants::isPlayerDead && !playerDown_) {
        playerDown_ = true;
        line("knock-out: the player is down" + lives());
    }
    if (GameConstants::isEnemyDead && !enemyDown_) {
        enemyDown_ = true;
        line("knock-out: the opponent is down" + lives());
    }
    // The pin is read from the opponent's animator alone, whichever side is pinning. enemyDown_
    // tells who does it, so this has to stay after the knock-out checks above.
    if (!pinned_) {
        const AiAnimation* anim = AiAnimation::Share.get();
        const platform::Animator* animator = anim ? anim->animator.get() : nullptr;
        if (animator && animator->getBool("Pin")) {
            pinned_ = true;
            line(std::string("pin: ") + (enemyDown_ ? "the player pins the opponent" : "the opponent pins the player"));
        }
    }
    // The count is told once the game is marked finished, and only if a pin was seen before.
    if (pinned_ && !counted_ && lm->gameFinished) {
        counted_ = true;
        line("count: 1, 2, 3");
    }
    // A non-empty result text ends the fight phase: from the next call on, decided_ sends control
    // to followTheWayOut. The hits read as landed out of attempted, so 7/12 means 12 attacks of
    // which 7 landed.
    if (!lm->matchResults.empty()) {
        decided_ = true;
        line(std::string("result: ") + winnerName(GameConstants::winner) + " by " + statusName(GameConstants::winStatus) +
             " - " + lm->matchResults + " (hits: player " + std::to_string(LevelManager::playerSuccessfulHits) + "/" +
             std::to_string(LevelManager::playerTotalHits) + ", opponent " +
             std::to_string(LevelManager::enemySuccessfulHits) + "/" + std::to_string(LevelManager::enemyTotalHits) + ")");
    }
}

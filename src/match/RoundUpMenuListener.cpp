/*
 * Runs the dialog between rounds. Start freezes the match flags, remembers the round number and
 * works out each side's percentage. The resume click then takes one of three ways out: a result
 * already written opens the summary at once, a finished last round waits in a routine for the
 * result, and otherwise camera, fighters and sound go back into play. Each way ends in
 * ScreenHandover::closeRoot, and resumed_ lets only the first click count.
 */
#include "match/RoundUpMenuListener.hpp"

#include <string>

#include "match/LevelManager.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Localization.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"

using platform::Log;
using Status = GameConstants::WinStatus;

namespace {
void text(const platform::Ref<platform::Label>& l, const std::string& t) {
    if (l) l->setText(t);
}
void flag(const platform::Ref<platform::Sprite>& s, int team) {
    if (s) s->setSpriteName(ControllerScript::getTeamNameInt(team));
}
// Only a time-out or a knock-out counts as a result; with any other winStatus the match is taken
// as still undecided.
bool decided() { return GameConstants::winStatus == Status::TIMEOUT || GameConstants::winStatus == Status::KO; }
} // namespace

void RoundUpMenuListener::Start() {
    GameConstants::isRoundOver = true;
    GameConstants::canPlay = false;
    // Kept for the later click, so that resumeButtonClicked judges the round shown here even if
    // currentRound has moved on.
    round_ = GameConstants::currentRound;
    text(currentRoundLabel, std::to_string(round_));
    flag(team1Flag, ControllerScript::team1);
    flag(team2Flag, ControllerScript::team2);
    text(ownTeamLabel, GameConstants::getPlayerName());
    if (otherTeamLabel) {
        const std::string name = ControllerScript::getPlayerNameInt(ControllerScript::team2);
        otherTeamLabel->setText(name);
        // The key follows the text before the reload, so a refresh by key looks up this name and
        // not an earlier key.
        otherTeamLabel->setKey(name);
        platform::Localization::reload();
    }
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        text(pTotHits, std::to_string(lm->plTotalHitsPerRound));
        text(pSuccessHits, std::to_string(lm->plSuccessHitsPerRound));
        // Whole-number percentage, cut and not rounded: 7 landed of 12 gives 700 / 12 = 58.
        // Multiplying first matters, as 7 / 12 alone would be 0. Without attacks the division is
        // skipped and the stored value is shown.
        if (lm->plTotalHitsPerRound > 0) lm->plEffectivityPerRound = lm->plSuccessHitsPerRound * 100 / lm->plTotalHitsPerRound;
        text(pEffectivity, std::to_string(lm->plEffectivityPerRound) + "%");
        text(aiTotHits, std::to_string(lm->aiTotalHitsPerRound));
        text(aiSuccessHits, std::to_string(lm->aiSuccessHitsPerRound));
        if (lm->aiTotalHitsPerRound > 0) lm->aiEffectivityPerRound = lm->aiSuccessHitsPerRound * 100 / lm->aiTotalHitsPerRound;
        text(aiEffectivity, std::to_string(lm->aiEffectivityPerRound) + "%");
    } else {
        Log::warning("RoundUpMenuListener: there is no match driver to read the round from");
    }
    if (SoundEffectManager* sound = SoundEffectManager::instance()) {
        sound->playBellSoundClip();
        sound->stopCrowdSoundBG();
    }
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->play();
}

void RoundUpMenuListener::resumeButtonClicked() {
    // A second click during the wait for the result would otherwise start a second routine and
    // open a second summary.
    if (resumed_) return;
    resumed_ = true;
    GameConstants::isRoundOver = false;
    GameConstants::canPlay = true;
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm) {
        // Start has already copied the figures into the labels, so they can be cleared here for
        // the next round to count from 0.
        lm->plTotalHitsPerRound = lm->plSuccessHitsPerRound = lm->plEffectivityPerRound = 0;
        lm->aiTotalHitsPerRound = lm->aiSuccessHitsPerRound = lm->aiEffectivityPerRound = 0;
    }
    if (decided()) {
        openSummary();
        return;
    }
    // The last round has timed out but the driver writes the result only a second after the
    // time-out: the summary opens as soon as it is in, rather than the match going on.
    if (lm && round_ >= LevelManager::roundsPerGame) {
        // Only the children are hidden. This object stays active because it is the one running the
        // routine.
        for (int i = 0; i < transform()->childCount(); ++i) transform()->child(i)->gameObject()->setActive(false);
        startRoutine(summaryWhenDecided());
        return;
    }
    // Both fighters return to idle here and their "impact" animation is stopped below, so a hit
    // under way at the time-out is not carried into the next round.
    LevelManager::cameraState = LevelManager::GameCameraState::PLAYING;
    playerCombat::playerCurrentState = playerCombat::playerState::idle;
    AiScript::enemyCurrentState = AiScript::enemyState::IDLE;
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playCrowdSoundBG();
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->stop();
    OpponentHooks::stopAnimation("impact");
    if (playerAnimation* human = playerAnimation::Share.get()) human->stopAnimation("impact");
    ScreenHandover::closeRoot(*this);
}

platform::Routine RoundUpMenuListener::summaryWhenDecided() {
    co_await platform::waitUntil([] { return decided(); });
    openSummary();
}

// The game is marked as ended before the summary is built, so whatever runs while it is built
// already finds the flag set. The dialog closes last, once its successor exists.
void RoundUpMenuListener::openSummary() {
    GameConstants::isGameEnded = true;
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/MatchSummary"));
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& RoundUpMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<RoundUpMenuListener>({
        {"resumeButtonClicked", &RoundUpMenuListener::resumeButtonClicked},
        {"startRecording", &RoundUpMenuListener::startRecording},
    });
    return table;
}

/*
 * Swaps the sound and notes the visible controls in Awake, freezes time in Start, and then waits
 * for one button to end the pause. Resume, end, restart and quit share the left_ latch, so the
 * first of them wins and later presses do nothing. Those that go back to or reload the fight set
 * the time scale to 1 themselves. The ad and video buttons only set state and leave the menu open.
 */
#include "match/PauseMenuListener.hpp"

#include "match/HUDMenu.hpp"
#include "match/MatchEndRoute.hpp"
#include "match/MatchHooks.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/GoogleAllAds.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"

// The noting has to happen here, while the creating button has not yet hidden anything; done
// later, each control would be recorded as hidden and resume would bring none back.
void PauseMenuListener::Awake() {
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->stopCrowdSoundBG();
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->play();
    // The pause buttons create the menu before they hide the controls: what shows now is
    // what the resume gives back (a tag-out, the pin or the briefcase finale may have hidden
    // some of them).
    if (HUDMenu* hud = HUDMenu::Share.get()) controls_.push_back({hud->joystick, hud->joystick && hud->joystick->activeSelf()});
    if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) {
        // activeSelf() reads the object's own flag, the same one that setActive() writes on
        // resume, so a hidden parent does not distort the record. A missing object is noted as not
        // shown.
        for (const auto& g : {panel->ActionButtons, panel->pauseButton}) controls_.push_back({g, g && g->activeSelf()});
    }
}

void PauseMenuListener::Start() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnPause;
    // Scaled time stops for the whole game, so timers fed by deltaTime stand still until a handler
    // sets the scale back.
    platform::Time::setTimeScale(0.0f);
}

void PauseMenuListener::OnDestroy() {
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &PauseMenuListener::AlertDialogConfirmButtonClicked);
}

void PauseMenuListener::ResumeButtonClicked() {
    if (left_) return;
    // Latched before any other work, so a second press, or a press on another exit button, cannot
    // run a second exit.
    left_ = true;
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playCrowdSoundBG();
    if (BackgroundMusicController* music = BackgroundMusicController::instance()) music->stop();
    platform::Time::setTimeScale(1.0f);
    for (const Control& c : controls_) {
        // Restores the recorded state instead of showing everything: a joystick hidden before the
        // pause stays hidden. Objects destroyed in the meantime are skipped.
        if (c.object) c.object->setActive(c.shown);
    }
    ScreenHandover::closeRoot(*this);
    GoogleAllAds::interstitialAd("the pause menu's resume");
}

void PauseMenuListener::EndMatchButtonClicked() {
    if (left_) return;
    left_ = true;
    GoogleAllAds::interstitialAd("the pause menu's end");
    GameConstants::RemoveAllCombos();
    // The menu scene opens on this state, so it must be set before the scene is loaded. The
    // tutorial flag is cleared as well, since a later knock-out summary would otherwise still go
    // to the tutorial dialog.
    MatchHooks::setMenuState(MenuStates::MenuState::LINEUP_MENU);
    GameConstants::tutorialStarted = false;
    ControllerScript::LoadMainMenuScene();
    ScreenHandover::closeRoot(*this);
}

void PauseMenuListener::RestartButtonClicked() {
    if (left_) return;
    left_ = true;
    // The time scale is global and would carry over into the reloaded match, which would then
    // start frozen.
    platform::Time::setTimeScale(1.0f);
    ControllerScript::LoadGamePlayScene();
    GoogleAllAds::interstitialAd("the pause menu's restart");
}

void PauseMenuListener::QuitMatchConfirm() {
    if (left_) return;
    left_ = true;
    // Winner and status are both set before open(), so an end screen that reads them while being
    // created already finds the loss.
    GameConstants::winner = GameConstants::Winner::AI;
    // The match is over: readers of the status see a forfeit, not a match still running.
    GameConstants::winStatus = GameConstants::WinStatus::FORFIET;
    MatchEndRoute::open(MatchEndRoute::From::PauseQuit);
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &PauseMenuListener::AlertDialogConfirmButtonClicked);
    // The match stays frozen behind the end screen, which runs its own animations on
    // unscaled time.
    ScreenHandover::closeRoot(*this);
}

// Goes through QuitMatchConfirm, so the confirm event and a direct quit share the latch and count
// once.
void PauseMenuListener::AlertDialogConfirmButtonClicked() { QuitMatchConfirm(); }

void PauseMenuListener::MoreGamesButtonClicked() {
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnMoreGames;
}

void PauseMenuListener::WatchVideo() {
    // The reward state is noted even without a UI object; only the ad placement below depends on
    // one. It records that the video was asked for from the pause menu.
    GameConstants::rewardCurrentState = GameConstants::AdRewardStates::Pause;
    if (ScreenHandover::hasUI()) AdConstants::currentState = AdConstants::States::OnRewarded;
}

const platform::MethodTable& PauseMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<PauseMenuListener>({
        {"ResumeButtonClicked", &PauseMenuListener::ResumeButtonClicked},
        {"EndMatchButtonClicked", &PauseMenuListener::EndMatchButtonClicked},
        {"RestartButtonClicked", &PauseMenuListener::RestartButtonClicked},
        {"QuitMatchConfirm", &PauseMenuListener::QuitMatchConfirm},
        {"AlertDialogConfirmButtonClicked", &PauseMenuListener::AlertDialogConfirmButtonClicked},
        {"MoreGamesButtonClicked", &PauseMenuListener::MoreGamesButtonClicked},
        {"WatchVideo", &PauseMenuListener::WatchVideo},
    });
    return table;
}

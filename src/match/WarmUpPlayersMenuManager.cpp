/*
 * Runs the warm-up as a chain of delayed calls by name: Start fills the screen, looks up the
 * wrestlers and schedules either startGame or focusEnemyPlayer, which itself schedules startGame,
 * and startGame schedules DestroySelf. The skip button enters this chain at startGame, so an
 * earlier timer can still be pending at that point. The flags started_ and handedOver_ let
 * startGame and DestroySelf do their work once per screen.
 */
#include "match/WarmUpPlayersMenuManager.hpp"

#include "match/CameraScript.hpp"
#include "match/EntranceCamera.hpp"
#include "match/EntranceMover.hpp"
#include "match/LevelManager.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AdConstants.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"

using platform::GameObject;
using platform::Log;

namespace {
// An empty reference is skipped, so callers can pass objects that a template lacks or a tag search
// did not find.
void show(const platform::Ref<GameObject>& g, bool on) {
    if (g) g->setActive(on);
}

// The portrait picture of a wrestler number, or "" (with a log line) for a number the
// screen has no picture for.
std::string picture(const std::vector<std::string>& avatars, int n) {
    if (n >= 0 && n < static_cast<int>(avatars.size())) return avatars[static_cast<std::size_t>(n)];
    Log::warning("WarmUpPlayersMenuManager: no portrait for wrestler " + std::to_string(n));
    return "";
}
} // namespace

void WarmUpPlayersMenuManager::Awake() {
    show(fightLabel, false);
    Play_EntranceAudios();
    LevelManager::cameraState = LevelManager::GameCameraState::PLAYING;
}

void WarmUpPlayersMenuManager::Play_EntranceAudios() {
    auto* source = getComponent<platform::AudioSource>();
    if (!source || entranceClips.empty()) return;
    // The result indexes the list directly; the check for an empty list above keeps the range from
    // being empty.
    source->clip = entranceClips[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(entranceClips.size())))];
    // The clip is assigned even with the sound off; only playback depends on the setting.
    if (ControllerScript::isSoundOn()) source->play();
}

void WarmUpPlayersMenuManager::showPortraits() {
    for (int s = 0; s < GameConstants::TotalPlayers; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const int own = GameConstants::GetSelectedPlayer(s);
        // Enemy selections are stored one below the wrestler number: a stored 4 becomes sprite
        // "w_5" and avatars[5], while the own selection is used unshifted.
        const int opponent = GameConstants::GetSelectedEnemy(s) + 1;
        // The four lists are checked separately for length and empty entries, so a screen may hold
        // fewer portraits than TotalPlayers.
        if (slot < playerAvatars.size() && playerAvatars[slot]) playerAvatars[slot]->setSpriteName("w_" + std::to_string(own));
        if (slot < _playerAvatar.size() && _playerAvatar[slot]) _playerAvatar[slot]->setSprite(picture(avatars, own));
        if (slot < enemyAvatars.size() && enemyAvatars[slot]) enemyAvatars[slot]->setSpriteName("w_" + std::to_string(opponent));
        if (slot < _enemyAvatar.size() && _enemyAvatar[slot]) _enemyAvatar[slot]->setSprite(picture(avatars, opponent));
    }
}

void WarmUpPlayersMenuManager::findWrestlers() {
    // Objects are found by tag only while active: the wrestlers are shown for the search.
    show(MainPlayers, true);
    // Hiding the entrance models keeps that group out of the tag search, so neither wrestler can
    // be taken from it.
    show(EntrancePlayers, false);
    ownPlayer = GameObject::findWithTag("MyPlayer");
    if (!ownPlayer) {
        Log::error("No own player found");
        ownPlayer = GameObject::findWithTag("MyPlayer");
    }
    enemyPlayer = GameObject::findWithTag("OponentTeam");
    // The groups are swapped back once both references are held; they stay usable because hiding
    // an object does not destroy it.
    show(MainPlayers, false);
    show(EntrancePlayers, true);
}

void WarmUpPlayersMenuManager::Start() {
    platform::Time::setTimeScale(1.0f);
    showPortraits();

    std::string name = GameConstants::getPlayerName();
    // A stored name of "Name" counts as not chosen.
    if (name == "Name") name = "You";
    if (OwnPlayerName) OwnPlayerName->setText(name);
    if (_OwnPlayerName) _OwnPlayerName->setText(name);
    const std::string opponents = ControllerScript::getPlayerNameInt(ControllerScript::team2);
    if (OpponentName) OpponentName->setKey(opponents);
    if (_OpponentName) _OpponentName->setText(opponents);
    platform::Localization::reload();
    if (OwnPlayerFlag) OwnPlayerFlag->setSpriteName(ControllerScript::getTeamNameInt(GameConstants::mySelectedTeam));
    if (OpponentFlag) OpponentFlag->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team2));

    // Both groups must be known before findWrestlers, which toggles them. Without a level manager,
    // MainPlayers keeps the value it already had.
    if (LevelManager* lm = LevelManager::lInstance.get()) MainPlayers = lm->playerManager;
    EntrancePlayers = GameObject::findWithTag("EntrancePlayers");
    findWrestlers();
    joyStick = GameObject::findWithTag("Joystick");
    // The reference is fetched before hiding and kept, since a hidden joystick could not be found
    // by tag when DestroySelf wants to show it.
    show(joyStick, false);
    show(enemyPlayer, false);
    show(OpponentContainer, false);

    if (EntranceCamera* camera = EntranceCamera::instance.get()) camera->invoke("ChangeTheDistance", kPullAway);
    // Level 1 goes straight to startGame at 14.3 s; level 2 reaches focusEnemyPlayer at 23 s and
    // startGame at 23 + 23 = 46 s.
    if (GameConstants::MapLevelNo < 2) {
        invoke("startGame", kShortWarmUp);
    } else {
        invoke("focusEnemyPlayer", kOpponentEntrance);
    }
}

// Turns the entrance over to the opponents. It clears the camera's changeDistance before
// scheduling the next ChangeTheDistance 10 s later, which is 33 s after Start on the timed path.
void WarmUpPlayersMenuManager::focusEnemyPlayer() {
    EntranceCamera* camera = EntranceCamera::instance.get();
    if (camera) camera->changeDistance = false;
    if (EntranceMover* mover = EntranceMover::instance.get()) mover->AnimateEnemy();
    show(OpponentContainer, true);
    show(OwnPlayerContainer, false);
    show(enemyPlayer, true);
    show(ownPlayer, false);
    LevelManager::cameraState = LevelManager::GameCameraState::ENEMY_FOCUS;
    if (camera) camera->invoke("ChangeTheDistance", kPullAway);
    invoke("startGame", kOpponentEntrance);
}

// Shows the group and then both fighters, because Start and focusEnemyPlayer also hide fighters
// individually and showing the group alone would leave those off.
void WarmUpPlayersMenuManager::showWrestlers() {
    show(MainPlayers, true);
    show(ownPlayer, true);
    show(enemyPlayer, true);
}

void WarmUpPlayersMenuManager::startGame() {
    // A skip shortly before a scheduled start would start the fight twice.
    if (started_) return;
    started_ = true;
    show(OwnPlayerContainer, false);
    show(OpponentContainer, false);
    // The entrance camera lets go of the match's focus objects before the staging goes.
    if (EntranceCamera* camera = EntranceCamera::instance.get()) camera->stopForFight();
    if (EntrancePlayers) platform::destroy(EntrancePlayers);
    showWrestlers();
    CameraScript::isGameStarted = true;
    GameConstants::isGameStarted = true;
    OpponentHooks::enableHitAfter(4.0f);
    if (GameObject::findWithTag("UI")) AdConstants::currentState = AdConstants::States::OnPlaying;
    if (fightLabel) {
        fightLabel->setActive(true);
        // The label is activated first and then grows from zero to its own size over one second.
        platform::Tween::scaleFrom(fightLabel.get(), {{"x", 0}, {"y", 0}, {"z", 0}, {"Time", 1}});
    }
    show(startButton, false);
    LevelManager::cameraState = LevelManager::GameCameraState::PLAYING;
    playerCombat::playerCurrentState = playerCombat::playerState::idle;
    OpponentHooks::stopAnimation("entry");
    if (playerAnimation* human = playerAnimation::Share.get()) human->stopAnimation("entry");
    OpponentHooks::gameStarted();
    // Leaves the announcement up for two seconds before the whole screen is removed.
    invoke("DestroySelf", 2.0f);
}

void WarmUpPlayersMenuManager::DestroySelf() {
    if (handedOver_) return;
    handedOver_ = true;
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playBellSoundClip();
    showWrestlers();
    show(joyStick, true);
    // This "startGame" is a message to the object tagged "LevelManager", not a call of the method
    // of the same name here.
    if (GameObject* driver = GameObject::findWithTag("LevelManager")) driver->sendMessage("startGame");
    // Destroying the root removes the whole hierarchy above and below this object, so it comes
    // after the hand-over.
    platform::destroy(transform()->root()->gameObject());
}

// The wrestlers are shown even if the fight has already started, since only startGame checks
// started_.
void WarmUpPlayersMenuManager::startMatchButtonClicked() {
    showWrestlers();
    startGame();
}

const platform::MethodTable& WarmUpPlayersMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<WarmUpPlayersMenuManager>({
        {"Play_EntranceAudios", &WarmUpPlayersMenuManager::Play_EntranceAudios},
        {"focusEnemyPlayer", &WarmUpPlayersMenuManager::focusEnemyPlayer},
        {"startGame", &WarmUpPlayersMenuManager::startGame},
        {"DestroySelf", &WarmUpPlayersMenuManager::DestroySelf},
        {"startMatchButtonClicked", &WarmUpPlayersMenuManager::startMatchButtonClicked},
    });
    return table;
}

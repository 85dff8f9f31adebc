#include "match/WarmUpPlayersMenuManager.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Time.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"

using platform::GameObject;
using platform::MessageOptions;

void WarmUpPlayersMenuManager::Start() {
    platform::Time::setTimeScale(1.0f);
    LevelManager::cameraState = LevelManager::GameCameraState::PLAYING;
    if (GameConstants::MapLevelNo < 2) {
        invoke("startGame", kShortWarmUp);
    } else {
        invoke("focusEnemyPlayer", kOpponentEntrance);
    }
}

void WarmUpPlayersMenuManager::focusEnemyPlayer() {
    LevelManager::cameraState = LevelManager::GameCameraState::ENEMY_FOCUS;
    invoke("startGame", kOpponentEntrance);
}

void WarmUpPlayersMenuManager::startGame() {
    AiScript* ai = AiScript::instance.get();
    if (ai) ai->invoke("enableHit", 4.0f);
    LevelManager::cameraState = LevelManager::GameCameraState::PLAYING;
    playerCombat::playerCurrentState = playerCombat::playerState::idle;
    if (AiAnimation* opponent = AiAnimation::Share.get()) opponent->stopAnimation("entry");
    if (playerAnimation* human = playerAnimation::Share.get()) human->stopAnimation("entry");
    if (ai) ai->GameStarted();
    invoke("DestroySelf", 2.0f);
}

void WarmUpPlayersMenuManager::DestroySelf() {
    if (handedOver_) return;
    handedOver_ = true;
    if (GameObject* sound = GameObject::findWithTag("SoundEffectManager")) {
        sound->sendMessage("playBellSoundClip", {}, MessageOptions::DontRequireReceiver);
    }
    if (GameObject* driver = GameObject::findWithTag("LevelManager")) driver->sendMessage("startGame");
    platform::destroy(gameObject());
}

void WarmUpPlayersMenuManager::startMatchButtonClicked() { startGame(); }

const platform::MethodTable& WarmUpPlayersMenuManager::methods() const {
    static const auto table = platform::MethodTable::of<WarmUpPlayersMenuManager>({
        {"focusEnemyPlayer", &WarmUpPlayersMenuManager::focusEnemyPlayer},
        {"startGame", &WarmUpPlayersMenuManager::startGame},
        {"DestroySelf", &WarmUpPlayersMenuManager::DestroySelf},
        {"startMatchButtonClicked", &WarmUpPlayersMenuManager::startMatchButtonClicked},
    });
    return table;
}

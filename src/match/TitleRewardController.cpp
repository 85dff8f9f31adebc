/*
 * Runs the briefcase from locked to match end as a chain of timed calls. StartedGame arms the
 * collider, OnTriggerEnter accepts one touch and passes it to take, and from then on invoke drives
 * the rest: AssignPosition 0.5 s after the touch, MoveDownPlayer or MoveDownEnemy at 1 s, EndGame
 * at 4 s. The winner is recorded in LevelManager's briefcaseTakenBy at the touch, well before
 * MoneyInBank_Completed is called.
 */
#include "match/TitleRewardController.hpp"

#include "match/LevelManager.hpp"
#include "match/SoundEffectManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;
using platform::Log;

platform::Ref<TitleRewardController> TitleRewardController::instance;

void TitleRewardController::resetStatics() { instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&TitleRewardController::resetStatics);

// The forward tilt of the climb goes; heading and roll stay.
void standUpright(const platform::Ref<GameObject>& who) {
    if (!who) return;
    const platform::Vector3 e = who->transform()->localEulerAngles();
    who->transform()->setLocalEulerAngles({0.0f, e.y, e.z});
}
} // namespace

void TitleRewardController::Awake() {
    // A second briefcase does not replace the live instance but still prepares its own collider.
    if (!instance) instance = this;
    thiscollider = getComponent<platform::BoxCollider>();
    if (thiscollider) {
        thiscollider->setEnabled(false);
    } else {
        Log::warning("TitleRewardController: the briefcase has no box collider: it cannot be taken");
    }
}

void TitleRewardController::StartedGame() { invoke("EnableCollider", 30.0f); }

void TitleRewardController::EnableCollider() {
    if (thiscollider) thiscollider->setEnabled(true);
}

void TitleRewardController::OnTriggerEnter(platform::Collider& other) {
    // The collider stays on until the briefcase is in the hand: only the first touch counts.
    if (taken_) return;
    const std::string& tag = other.gameObject()->tag();
    // A collider with a tag other than the three tested here is ignored and leaves the briefcase
    // free.
    if (tag == "PlayerCollider") {
        take("ChairGrip", "player", "MoveDownPlayer");
        if (playerAnimation* anim = playerAnimation::Share.get()) anim->stopAnimation("Climb");
        if (LevelManager* lm = LevelManager::lInstance.get()) standUpright(lm->player);
    } else if (tag == "EnemyCollider" || tag == "OponentTeam") {
        take("EnemyChairGrip", "enemy", "MoveDownEnemy");
        // The opponent's climb is ended through an animator switch, the player's through
        // stopAnimation; both then lose their forward tilt.
        if (platform::Ref<platform::Animator> animator = OpponentHooks::animator()) animator->setBool("Climb", false);
        if (LevelManager* lm = LevelManager::lInstance.get()) standUpright(lm->enemy);
    }
}

void TitleRewardController::take(const char* grip, const char* takenBy, const char* moveDown) {
    taken_ = true;
    // Looked up now and used half a second later by AssignPosition, which only warns if the tag
    // found nothing.
    chairGrip = GameObject::findWithTag(grip);
    if (LevelManager* lm = LevelManager::lInstance.get()) lm->briefcaseTakenBy = takenBy;
    invoke("AssignPosition", 0.5f);
    invoke(moveDown, 1.0f);
}

void TitleRewardController::AssignPosition() {
    if (chairGrip) {
        // Parent first: the local position is measured from the parent, so zero then puts the
        // briefcase exactly on the grip.
        transform()->setParent(chairGrip->transform());
        transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    } else {
        Log::warning("TitleRewardController: no hand grip to hold the briefcase");
    }
    // Turned off even when no grip was found, since taken_ already bars another winner.
    if (thiscollider) thiscollider->setEnabled(false);
}

// Shared part of both descents; other is the wrestler who did not take the briefcase. The ladder's
// shift and the wrestler's turn use each object's own axes: 1.2 units along negative x, and a
// quarter turn about y.
void TitleRewardController::climbDown(GameObject* other) {
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm && lm->ladder) lm->ladder->transform()->translate({-1.2f, 0.0f, 0.0f}, platform::Space::Self);
    if (other) other->transform()->rotate({0.0f, 1.0f, 0.0f}, -90.0f, platform::Space::Self);
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playBellSoundClip();
    invoke("EndGame", 3.0f);
}

void TitleRewardController::MoveDownPlayer() {
    if (playerMovement* movement = playerMovement::_instance.get()) {
        movement->moveUp = false;
        movement->moveDown = true;
    }
    LevelManager* lm = LevelManager::lInstance.get();
    // A missing driver gives a null wrestler; the bell and the scheduled end still follow.
    climbDown(lm ? lm->enemy.get() : nullptr);
}

void TitleRewardController::MoveDownEnemy() {
    OpponentHooks::climbDown();
    LevelManager* lm = LevelManager::lInstance.get();
    climbDown(lm ? lm->player.get() : nullptr);
}

void TitleRewardController::EndGame() {
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        lm->MoneyInBank_Completed();
    } else {
        Log::warning("TitleRewardController: there is no match driver to end the match");
    }
}

void TitleRewardController::victorySound() {
    if (SoundEffectManager* sound = SoundEffectManager::instance()) sound->playCrowdCheeringSound();
}

// The strings given to invoke are looked up here. MoveDownPlayer and MoveDownEnemy arrive through
// take's moveDown argument, so the compiler does not notice a misspelt name.
const platform::MethodTable& TitleRewardController::methods() const {
    static const auto table = platform::MethodTable::of<TitleRewardController>({
        {"StartedGame", &TitleRewardController::StartedGame},
        {"EnableCollider", &TitleRewardController::EnableCollider},
        {"AssignPosition", &TitleRewardController::AssignPosition},
        {"MoveDownPlayer", &TitleRewardController::MoveDownPlayer},
        {"MoveDownEnemy", &TitleRewardController::MoveDownEnemy},
        {"EndGame", &TitleRewardController::EndGame},
        {"victorySound", &TitleRewardController::victorySound},
    });
    return table;
}

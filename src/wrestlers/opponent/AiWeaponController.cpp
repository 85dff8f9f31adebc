/*
 * Takes one prop through pick-up, hold, throw or drop, and rest, linking the steps with delayed
 * invoke calls. pickupChair names the prop for all of them, so clearing it makes a pending
 * AssignPosition, ThrowChair or TurnGravity skip its work on the prop. isChairIdle decides whether
 * Update clamps the prop to the ring or pins it to the grip. The weapon flags in GameConstants are
 * raised at pick-up and lowered at the throw or drop. The gravity and layer switches for combos
 * run apart from this chain.
 */
#include "wrestlers/opponent/AiWeaponController.hpp"

#include <string>

#include "match/CameraScript.hpp"
#include "match/LevelManager.hpp"
#include "match/PickItemManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/OpponentHookup.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;
using platform::Log;
using platform::Vector3;

platform::Ref<AiWeaponController> AiWeaponController::_instance;

void AiWeaponController::resetStatics() { _instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&AiWeaponController::resetStatics);

// Switches both fighters together; one whose movement component is absent is skipped.
void setGravity(bool on) {
    if (playerMovement* human = playerMovement::_instance.get()) human->gravity = on;
    if (AiMovement* opponent = AiMovement::_instance.get()) opponent->gravity = on;
}

platform::Animator* humanAnimator() {
    playerAnimation* anim = playerAnimation::Share.get();
    return anim ? anim->animator.get() : nullptr;
}

// The parent has to be set first: the zero offset and identity rotation are relative to it, and so
// put the prop exactly on the grip.
void attachTo(GameObject& prop, GameObject& grip) {
    prop.transform()->setParent(grip.transform());
    prop.transform()->setLocalPosition(platform::vec3::zero);
    prop.transform()->setLocalRotation(platform::identityRotation);
}
} // namespace

void AiWeaponController::Awake() {
    if (!_instance.valid()) _instance = this;
    connectOpponentHooks();
}

// The flags are static and would otherwise keep their values from an earlier bout.
void AiWeaponController::Start() {
    GameConstants::enemyIsWeaponTable = false;
    GameConstants::enemyAttackingWithWeapon = false;
    GameConstants::enemyWeaponEnabled = false;
    GameConstants::enemyCanAttackWithWeapon = false;
    colliderThis = getComponent<platform::CharacterController>();
}

void AiWeaponController::setOwnBool(const char* name, bool on) const {
    if (auto* a = getComponent<platform::Animator>()) a->setBool(name, on);
}

void AiWeaponController::Update() {
    GameObject* prop = pickupChair.get();
    // An idle prop is held inside the box on each frame: with the default limits, x = 7.0 becomes
    // 5.8 and y = 0.0 becomes 0.1. The Vector2 fields hold minimum in x and maximum in y, for the
    // z axis too.
    if (isChairIdle) {
        focusWeapon = false;
        if (prop) {
            const Vector3 p = prop->transform()->position();
            prop->transform()->setPosition({platform::Mathf::clamp(p.x, x_MinMax.x, x_MinMax.y), platform::Mathf::clamp(p.y, y_MinMax.x, y_MinMax.y),
                                            platform::Mathf::clamp(p.z, z_MinMax.x, z_MinMax.y)});
        }
    }
    const platform::Animator* human = humanAnimator();
    const bool humanPicksUp = human && human->getBool("PickUp");
    // Held in the grip once AssignPosition has parented it; a dropped prop has left the grip.
    GameObject* grip = chairGrip.get();
    // Pinning each frame undoes any drift of the held prop. It pauses while the human's "PickUp"
    // is on, and the parent test keeps it from pulling back a prop that has been thrown or
    // dropped.
    if (prop && !focusWeapon && !humanPicksUp && !isChairIdle && grip && prop->transform()->parent() == grip->transform()) {
        prop->transform()->setLocalPosition(platform::vec3::zero);
        prop->transform()->setLocalRotation(platform::identityRotation);
    }
}

// Looks the grip up by tag; when none is found, the previous grip stays. AiSubstituteManager calls
// this after a swap, since the incoming member's model has replaced the one that was active.
void AiWeaponController::setHandsForChair() {
    if (GameObject* g = GameObject::findWithTag("EnemyChairGrip")) chairGrip = g;
}

// ---- Pick-up ------------------------------------------------------------------------------

void AiWeaponController::AttackChairButtonCalled(GameObject* weapon) {
    if (!weapon) {
        Log::warning("AiWeaponController: no prop to pick up");
        return;
    }
    // The human's side is told to let go before the opponent claims the prop.
    if (ChairController* human = ChairController::_instance.get()) human->ReleaseChair();
    tempCollided_GO = weapon;
    GameConstants::enemyCanAttackWithWeapon = true;
    // pickupChair is filled further down in this same call, so it is set by the time
    // AssignPosition runs 0.2 s later.
    invoke("AssignPosition", 0.2f);
    // The match camera's weapon view frames the prop's first child.
    if (CameraScript* camera = CameraScript::instance.get()) {
        platform::Transform* point = weapon->transform()->child(0);
        camera->chairFocus = point ? point : weapon->transform();
    }
    GameConstants::enemyWeaponEnabled = true;
    pickupChair = weapon;
    p_rbody = weapon->getComponent<platform::Rigidbody>();
    // A kinematic body is not moved by gravity or collisions, so the prop can follow the hand;
    // ThrowChair and DropChair switch this back.
    if (platform::Rigidbody* body = p_rbody.get()) body->setKinematic(true);
    const playerMovement* movement = playerMovement::_instance.get();
    // A human at 2.0 jumps back; one at exactly 2.4 or farther does not.
    if (movement && movement->distanceFromEnemy < 2.4f) {
        if (platform::Animator* human = humanAnimator()) human->setTrigger("JumpBack");
    }
    invoke("StopPickUp_Anim", 0.6f);
    // Turns Update from clamping the prop to pinning it in the grip.
    isChairIdle = false;
    setOwnBool("PickUp", true);
    setOwnBool("Weapon", true);
}

// Runs 0.2 s after the pick-up begins. If the prop has been released meanwhile, nothing is
// attached.
void AiWeaponController::AssignPosition() {
    if (!pickupChair || !chairGrip) setHandsForChair();
    GameObject* prop = pickupChair.get();
    GameObject* grip = chairGrip.get();
    if (prop && grip) attachTo(*prop, *grip);
}

void AiWeaponController::StopPickUp_Anim() {
    // The human's "PickUp", as the opponent's clip asks: the opponent's own stays on until the throw.
    if (platform::Animator* human = humanAnimator()) human->setBool("PickUp", false);
}

void AiWeaponController::AssignToHand(GameObject* target) {
    if (!chairGrip.valid()) setHandsForChair();
    GameObject* grip = chairGrip.get();
    if (!grip || !target) return;
    attachTo(*target, *grip);
}

void AiWeaponController::ReleaseChair() { pickupChair.reset(); }

// ---- Throw --------------------------------------------------------------------------------

void AiWeaponController::ThrowChair_sec() {
    tempCollided_GO.reset();
    GameConstants::enemyCanAttackWithWeapon = false;
    invoke("ThrowChair", 0.27f);
}

void AiWeaponController::ThrowChair() {
    GameObject* prop = pickupChair.get();
    if (!prop) {
        // The human took the prop before the throw: nothing flies, and the weapon attack ends.
        Log::warning("AiWeaponController: no prop in the hands to throw");
        GameConstants::enemyAttackingWithWeapon = false;
        GameConstants::enemyWeaponEnabled = false;
        GameConstants::enemyCalledTheAttack = false;
        setOwnBool("PickUp", false);
        setOwnBool("Weapon", false);
        isChairIdle = true;
        return;
    }
    // Has to be read before the flag is cleared below; a throw outside a weapon attack is not
    // marked as in flight.
    if (GameConstants::enemyAttackingWithWeapon) focusWeapon = true;
    p_rbody = prop->getComponent<platform::Rigidbody>();
    p_collider = prop->getComponent<platform::BoxCollider>();
    // The name test is case-sensitive. With the default values, a name containing "Table" gets
    // 8000 + 2500 = 10500, any other 8000.
    force = prop->name().find("Table") != std::string::npos ? forceToThrow + forceForHeavyObjects : forceToThrow;
    if (auto* marker = prop->getComponent<PickItemManager>()) marker->StartClamping();
    // Leaving the grip also ends Update's pinning, which would otherwise fight the flight.
    prop->transform()->setParent(nullptr);
    LevelManager* lm = LevelManager::lInstance.get();
    // This turns only the prop. The push below follows the opponent's own forward direction, so
    // the aim depends on how the opponent is facing.
    if (lm && lm->player) prop->transform()->lookAt(lm->player->transform()->position());
    // Must come before addForce, because a kinematic body does not respond to forces.
    if (platform::Rigidbody* body = p_rbody.get()) {
        body->setUseGravity(true);
        body->setKinematic(false);
    }
    // A trigger would pass through other bodies; as a solid box the prop can strike and land.
    if (platform::BoxCollider* box = p_collider.get()) box->setTrigger(false);
    if (platform::Rigidbody* body = p_rbody.get()) body->addForce(transform()->forward() * force);
    prop->transform()->setPosition(prop->transform()->position() - Vector3(0.0f, 0.5f, 0.0f));
    GameConstants::enemyAttackingWithWeapon = false;
    GameConstants::enemyWeaponEnabled = false;
    setOwnBool("PickUp", false);
    setOwnBool("Weapon", false);
    // Counted from ThrowChair_sec, the flight ends after 0.27 + 2.3 = 2.57 s and TriggerOn follows
    // 1.5 s later, at 4.07 s.
    invoke("SetChair_OnGround", 2.3f);
}

// Ends the flight: the camera state returns to OWN_FOCUS, and from the next Update the prop is
// clamped to the ring.
void AiWeaponController::SetChair_OnGround() {
    gameObject()->setActive(true);
    focusWeapon = false;
    LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
    GameConstants::weaponEnabled = false;
    if (platform::BoxCollider* box = p_collider.get()) box->setTrigger(false);
    isChairIdle = true;
    invoke("TriggerOn", 1.5f);
}

// Last step of both the throw and the drop. After a throw it repeats what SetChair_OnGround has
// set; after a drop it is the step that makes the prop idle.
void AiWeaponController::TriggerOn() {
    focusWeapon = false;
    isChairIdle = true;
    LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
}

// ---- Drop ---------------------------------------------------------------------------------

void AiWeaponController::DropChair() {
    if (GameObject* prop = pickupChair.get()) {
        prop->transform()->setParent(itemsContainer ? itemsContainer->transform() : nullptr);
        if (auto* body = prop->getComponent<platform::Rigidbody>()) {
            body->setUseGravity(true);
            body->setKinematic(false);
        }
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setTrigger(false);
    }
    invoke("TurnGravity", 1.5f);
    GameConstants::enemyWeaponEnabled = false;
    GameConstants::enemyAttackingWithWeapon = false;
    setOwnBool("PickUp", false);
    setOwnBool("Weapon", false);
}

// Changes the prop's height, not its gravity: a prop at local y = 1.3 is set to 0.4, with x and z
// kept.
void AiWeaponController::TurnGravity() {
    if (GameObject* prop = pickupChair.get()) {
        const Vector3 p = prop->transform()->localPosition();
        prop->transform()->setLocalPosition({p.x, yPositioin, p.z});
    }
    invoke("TriggerOn", 3.0f);
}

// ---- Bodies during combos and tag-outs ----------------------------------------------------

void AiWeaponController::InComboAttack() {
    setGravity(false);
    DisableCollider();
}

void AiWeaponController::Not_inComboAttack() {
    inComboAttack = false;
    // In the briefcase mode a knock-out switches gravity off for the ladder finale; the end
    // of a combo must not switch it back on under the climb.
    const bool finale = GameConstants::mode == GameConstants::GameMode::CLASHMODE && (GameConstants::isPlayerDead || GameConstants::isEnemyDead);
    // Gravity also stays off when both lives are at or below zero. With only one at zero, outside
    // CLASHMODE, it comes back on.
    if (!(GameConstants::playerLife <= 0.0f && GameConstants::enemyLife <= 0.0f) && !finale) setGravity(true);
    EnableCollider();
}

// Moves the object to layer 12 and leaves the CharacterController enabled, unlike
// AiSubstituteManager, which switches the component itself off.
void AiWeaponController::DisableCollider() {
    if (auto* controller = getComponent<platform::CharacterController>()) {
        controller->gameObject()->setLayer(12);
    } else {
        gameObject()->setLayer(12);
    }
}

// Puts the opponent back on layer 9, in the tutorial as well, and then the level's pick-up props
// on the same layer.
void AiWeaponController::EnableCollider() {
    if (auto* controller = getComponent<platform::CharacterController>()) {
        controller->gameObject()->setLayer(9);
    } else {
        gameObject()->setLayer(9);
    }
    // The tutorial's props keep their layers.
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) return;
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        for (const auto& prop : lm->pickupItems) {
            if (GameObject* p = prop.get()) p->setLayer(9);
        }
    }
}

// ---- Animation events ---------------------------------------------------------------------

void AiWeaponController::DecreaseCollider() {
    if (GameObject* prop = pickupChair.get()) {
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setSize(box->size() / divisionValue);
    }
}

void AiWeaponController::IncreaseCollider() {
    if (GameObject* prop = pickupChair.get()) {
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setSize(box->size() * divisionValue);
    }
}

void AiWeaponController::ChangeCameraFocus() { LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS; }

// Acts on the opponent's own movement, not the human's: it only raises the two flags.
void AiWeaponController::AskPlayerToGoBack() {
    if (AiMovement* movement = AiMovement::_instance.get()) movement->moveToOrigin = true;
    GameConstants::enemyGoingBack = true;
}

// Pairs method names with methods, built once on first use. Each name passed to invoke in this
// class has an entry here, so renaming such a method means changing both the entry and the invoke
// string.
const platform::MethodTable& AiWeaponController::methods() const {
    static const auto table = platform::MethodTable::of<AiWeaponController>({
        {"Not_inComboAttack", &AiWeaponController::Not_inComboAttack},
        {"InComboAttack", &AiWeaponController::InComboAttack},
        {"setHandsForChair", &AiWeaponController::setHandsForChair},
        {"AttackChairButtonCalled", &AiWeaponController::AttackChairButtonCalled},
        {"AssignPosition", &AiWeaponController::AssignPosition},
        {"StopPickUp_Anim", &AiWeaponController::StopPickUp_Anim},
        {"ThrowChair_sec", &AiWeaponController::ThrowChair_sec},
        {"ThrowChair", &AiWeaponController::ThrowChair},
        {"SetChair_OnGround", &AiWeaponController::SetChair_OnGround},
        {"TriggerOn", &AiWeaponController::TriggerOn},
        {"TurnGravity", &AiWeaponController::TurnGravity},
        {"DropChair", &AiWeaponController::DropChair},
        {"DecreaseCollider", &AiWeaponController::DecreaseCollider},
        {"IncreaseCollider", &AiWeaponController::IncreaseCollider},
        {"ChangeCameraFocus", &AiWeaponController::ChangeCameraFocus},
        {"AskPlayerToGoBack", &AiWeaponController::AskPlayerToGoBack},
    });
    return table;
}

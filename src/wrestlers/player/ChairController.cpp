/*
 * Takes a prop through reach, hand, flight or fall, and rest, largely in steps that invoke runs
 * later by name. Touch events put the prop in tempCollided_GO, a pick-up copies it to pickupChair,
 * and the later steps that need it read it from there when they run, so they must cope with an
 * emptied reference. isChairIdle and focusWeapon tell Update whether to confine a lying prop, pin
 * a held one or leave it alone. A separate path, taken after a knock-out, carries the ladder and
 * ends in DropLadder.
 */
#include "wrestlers/player/ChairController.hpp"

#include <string>

#include "match/CameraScript.hpp"
#include "match/LevelManager.hpp"
#include "match/PickItemManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;
using platform::Log;
using platform::Vector3;

platform::Ref<ChairController> ChairController::_instance;

void ChairController::resetStatics() { _instance.reset(); }

namespace {
// Nothing reads the value: the initialiser is there for its side effect, which registers
// resetStatics during static initialisation.
const bool registered = platform::Statics::add(&ChairController::resetStatics);

platform::Animator* humanAnimator() {
    playerAnimation* anim = playerAnimation::Share.get();
    return anim ? anim->animator.get() : nullptr;
}

bool isProp(const GameObject* g) { return g && g->compareTag("PickUp"); }

// Parents first, then zeroes: the local position and rotation count from the new parent, so the
// prop lands exactly on the grip.
void attachTo(GameObject& prop, GameObject& grip) {
    prop.transform()->setParent(grip.transform());
    prop.transform()->setLocalPosition(platform::vec3::zero);
    prop.transform()->setLocalRotation(platform::identityRotation);
}
} // namespace

// ---- Lifecycle ----------------------------------------------------------------------------

void ChairController::Awake() {
    if (!_instance) _instance = this;
}

void ChairController::Start() {
    // These flags are static and outlive the component, so without this a new match could begin
    // with the last one's weapon state.
    GameConstants::isWeaponTable = false;
    GameConstants::attackingWithWeapon = false;
    GameConstants::weaponEnabled = false;
    GameConstants::canAttackWithWeapon = false;
    colliderThis = getComponent<platform::BoxCollider>();
    LevelManager* lm = LevelManager::lInstance.get();
    GameObject* human = lm && lm->player ? lm->player.get() : nullptr;
    if (human) c_Controller = human->getComponent<platform::CharacterController>();
    pickupChair.reset();
}

bool ChairController::humanPickUp() const {
    platform::Animator* a = humanAnimator();
    return a && a->getBool("PickUp");
}

void ChairController::setHumanBool(const char* name, bool on) const {
    if (platform::Animator* a = humanAnimator()) a->setBool(name, on);
}

// Parentage is the test, so this turns false once ThrowChair or DropChair clears the parent,
// although pickupChair still points at the prop.
bool ChairController::heldInGrip() const {
    const GameObject* prop = pickupChair.get();
    const GameObject* grip = chairGrip.get();
    return prop && grip && prop->transform()->parent() == grip->transform();
}

void ChairController::Update() {
    // True from the start, false from a pick-up, and true again once SetChair_OnGround or
    // TriggerOn runs. The reach trigger is enabled only while it is true.
    if (isChairIdle) {
        if (colliderThis) colliderThis->setEnabled(true);
        if (GameObject* prop = pickupChair.get()) {
            const Vector3 p = prop->transform()->position();
            // Each axis is limited on its own: with the default ranges a prop at x 7.0 is put at
            // 5.8, while a y of 1.0 stays.
            prop->transform()->setPosition({platform::Mathf::clamp(p.x, x_MinMax.x, x_MinMax.y), platform::Mathf::clamp(p.y, y_MinMax.x, y_MinMax.y),
                                            platform::Mathf::clamp(p.z, z_MinMax.x, z_MinMax.y)});
        }
    } else if (colliderThis) {
        colliderThis->setEnabled(false);
    }
    // Held: kept exactly in the grip. A dropped prop has left the grip and is not held.
    if (pickupChair && !focusWeapon && !humanPickUp() && !isChairIdle && heldInGrip()) {
        // AssignPosition makes the first attachment half a second after the button and PickUp
        // clears at one second; from then on this undoes any drift on each frame.
        pickupChair->transform()->setLocalPosition(platform::vec3::zero);
        pickupChair->transform()->setLocalRotation(platform::identityRotation);
    }
}

// ---- Reach --------------------------------------------------------------------------------

void ChairController::OnTriggerEnter(platform::Collider& other) {
    GameObject* g = other.gameObject();
    // Must come before the prop test, which would turn the stairs away because their tag is not
    // "PickUp".
    if (g->compareTag("StairStart") && GameConstants::pickedLadder) {
        startRoutine(DropLadder());
        return;
    }
    if (!isProp(g) || humanPickUp()) return;
    if (playerCombat::currentState == playerCombat::myPlayerState::death || AiScript::currentState == AiScript::EnemyState::death) {
        // After a knock-out the prop touched is taken as the end-of-match ladder.
        GameConstants::pickedLadder = true;
        // Kept apart from pickupChair, which drives the weapon steps; DropLadder uses this
        // reference to hide the carried object.
        ladder = g;
        if (auto* body = g->getComponent<platform::Rigidbody>()) body->setKinematic(true);
        if (!chairGrip) setHandsForChair();
        if (GameObject* grip = chairGrip.get()) {
            attachTo(*g, *grip);
        } else {
            Log::warning("ChairController: no grip to carry the ladder in");
        }
        return;
    }
    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) {
        if (GameObject* tutorial = GameObject::findWithTag("TutorialManager")) {
            tutorial->sendMessage("StartAttackWeapon", {}, platform::MessageOptions::DontRequireReceiver);
        }
    }
    // A case-sensitive search anywhere in the name: "Table2" sets the flag, "Chair" clears it.
    GameConstants::isWeaponTable = g->name().find("Ta") != std::string::npos;
    tempCollided_GO = g;
    GameConstants::canAttackWithWeapon = true;
}

void ChairController::OnTriggerExit(platform::Collider& other) {
    if (!isProp(other.gameObject()) || humanPickUp()) return;
    tempCollided_GO.reset();
    GameConstants::canAttackWithWeapon = false;
    GameConstants::isWeaponTable = false;
}

void ChairController::OnCollisionEnter(const platform::Collision& collision) {
    GameObject* g = collision.gameObject();
    if (!isProp(g) || humanPickUp()) return;
    tempCollided_GO = g;
    GameConstants::canAttackWithWeapon = true;
}

void ChairController::OnCollisionExit(const platform::Collision& collision) {
    if (!isProp(collision.gameObject()) || humanPickUp()) return;
    tempCollided_GO.reset();
    GameConstants::canAttackWithWeapon = false;
}

void ChairController::setHandsForChair() {
    if (GameObject* grip = GameObject::findWithTag("ChairGrip")) chairGrip = grip;
}

// ---- Pick-up ------------------------------------------------------------------------------

void ChairController::AttackChairButtonCalled() {
    GameObject* prop = tempCollided_GO.get();
    if (!prop) {
        // Nothing in reach any more: nothing is picked up and the hands stay free.
        Log::warning("ChairController: no prop in reach to pick up");
        GameConstants::weaponEnabled = false;
        return;
    }
    // Only queued here: pickupChair is set further down, and AssignPosition reads it when it runs
    // half a second later.
    invoke("AssignPosition", 0.5f);
    OpponentHooks::releaseChair();
    // The match camera's weapon view frames the prop's first child.
    if (CameraScript* camera = CameraScript::instance.get()) {
        platform::Transform* point = prop->transform()->child(0);
        camera->chairFocus = point ? point : prop->transform();
    }
    GameConstants::weaponEnabled = true;
    pickupChair = prop;
    p_rbody = prop->getComponent<platform::Rigidbody>();
    // From here physics no longer moves the prop, so it can ride in the grip; ThrowChair and
    // DropChair undo this.
    if (platform::Rigidbody* body = p_rbody.get()) body->setKinematic(true);
    const playerMovement* movement = playerMovement::_instance.get();
    // Strictly nearer than 2.4: at 2.0 the opponent jumps back, at 2.4 it does not.
    if (movement && movement->distanceFromEnemy < 2.4f) {
        if (GameObject* enemy = GameObject::findWithTag("OponentTeam")) {
            if (auto* a = enemy->getComponent<platform::Animator>()) a->setTrigger("JumpBack");
        }
    }
    invoke("StopPickUp_Anim", 1.0f);
    isChairIdle = false;
    setHumanBool("PickUp", true);
    setHumanBool("Weapon", true);
}

void ChairController::AssignPosition() {
    if (!chairGrip) setHandsForChair();
    GameObject* prop = pickupChair.get();
    GameObject* grip = chairGrip.get();
    if (prop && grip) attachTo(*prop, *grip);
}

void ChairController::StopPickUp_Anim() { setHumanBool("PickUp", false); }

// Empties the reference and nothing else, so a ThrowChair already queued finds no prop and takes
// its empty-hands path.
void ChairController::ReleaseChair() { pickupChair.reset(); }

// ---- Throw --------------------------------------------------------------------------------

void ChairController::ThrowChair_sec() {
    // The controller stays off for about 1.25 seconds: 0.25 until ThrowChair, then 1.0 until
    // TurnControllerOn. ThrowChair has to queue that on both of its paths, or the wrestler would
    // be left without it.
    if (platform::CharacterController* cc = c_Controller.get()) cc->setEnabled(false);
    tempCollided_GO.reset();
    GameConstants::canAttackWithWeapon = false;
    invoke("ThrowChair", 0.25f);
}

void ChairController::ThrowChair() {
    GameObject* prop = pickupChair.get();
    if (!prop) {
        // The opponent took the prop out of the hands before the throw: nothing flies.
        Log::warning("ChairController: no prop in the hands to throw");
        GameConstants::attackingWithWeapon = false;
        GameConstants::weaponEnabled = false;
        setHumanBool("PickUp", false);
        setHumanBool("Weapon", false);
        invoke("TurnControllerOn", 1.0f);
        return;
    }
    // Keeps Update from pinning the prop to the grip during the throw; SetChair_OnGround clears
    // it.
    focusWeapon = true;
    ChangeLayerOfWeapon_Default();
    Log::info("Throw Chair method is called");
    p_rbody = prop->getComponent<platform::Rigidbody>();
    p_collider = prop->getComponent<platform::BoxCollider>();
    // With the default values a name containing "Table" gives 8000 + 2500 = 10500, and other names
    // give 8000.
    force = prop->name().find("Table") != std::string::npos ? forceToThrow + forceForHeavyObjects : forceToThrow;
    if (auto* marker = prop->getComponent<PickItemManager>()) marker->StartClamping();
    // Detached before it is turned and pushed, so the wrestler's movement does not drag it along.
    // pickupChair is kept because SetChair_OnGround still needs it.
    prop->transform()->setParent(nullptr);
    if (GameObject* target = GameObject::findWithTag("OponentTeam")) prop->transform()->lookAt(target->transform()->position());
    if (platform::Rigidbody* body = p_rbody.get()) {
        body->setUseGravity(true);
        // Must come before the addForce below, since a kinematic body does not respond to forces.
        body->setKinematic(false);
    }
    if (platform::BoxCollider* box = p_collider.get()) box->setTrigger(false);
    // Along the wrestler's facing (the reach trigger's own object), not the prop's.
    if (platform::Rigidbody* body = p_rbody.get()) body->addForce(transform()->forward() * force);
    GameConstants::attackingWithWeapon = false;
    setHumanBool("PickUp", false);
    setHumanBool("Weapon", false);
    invoke("TurnControllerOn", 1.0f);
    invoke("SetChair_OnGround", 2.3f);
}

void ChairController::TurnControllerOn() {
    if (platform::CharacterController* cc = c_Controller.get()) cc->setEnabled(true);
}

void ChairController::SetChair_OnGround() {
    focusWeapon = false;
    LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
    GameConstants::weaponEnabled = false;
    if (GameObject* prop = pickupChair.get()) {
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setTrigger(false);
    }
    // Lets Update clamp the landed prop and enable the reach trigger again.
    isChairIdle = true;
    invoke("TriggerOn", 1.5f);
}

void ChairController::TriggerOn() { isChairIdle = true; }

// ---- Drop ---------------------------------------------------------------------------------

void ChairController::DropChair() {
    // pickupChair is not emptied: TurnGravity needs it 1.5 seconds later, and Update clamps the
    // lying prop through it once idle.
    if (GameObject* prop = pickupChair.get()) {
        // The prop leaves the hand, as a thrown one does, so that it falls on its own.
        prop->transform()->setParent(nullptr);
        if (auto* body = prop->getComponent<platform::Rigidbody>()) {
            body->setUseGravity(true);
            body->setKinematic(false);
        }
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setTrigger(false);
    }
    // A pick-up left isChairIdle false, and this delay plus the 3.0 in TurnGravity bring it back
    // about 4.5 seconds after the drop.
    invoke("TurnGravity", 1.5f);
    GameConstants::weaponEnabled = false;
    GameConstants::attackingWithWeapon = false;
    setHumanBool("PickUp", false);
    setHumanBool("Weapon", false);
}

void ChairController::TurnGravity() {
    if (GameObject* prop = pickupChair.get()) {
        const Vector3 p = prop->transform()->localPosition();
        // Changes the height alone. A dropped prop has no parent, so local means world here: one
        // at y 1.2 goes to the default 0.4 and keeps its x and z.
        prop->transform()->setLocalPosition({p.x, yPositioin, p.z});
    }
    invoke("TriggerOn", 3.0f);
}

// ---- Animation events and layers ----------------------------------------------------------

void ChairController::DecreaseCollider() {
    // Pairs with IncreaseCollider through the same factor: with the default 3, a side of 3 becomes
    // 1 and then 3 again. Calls must balance on the same prop, or its box keeps the wrong size.
    if (GameObject* prop = pickupChair.get()) {
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setSize(box->size() / divisionValue);
    }
}

void ChairController::IncreaseCollider() {
    if (GameObject* prop = pickupChair.get()) {
        if (auto* box = prop->getComponent<platform::BoxCollider>()) box->setSize(box->size() * divisionValue);
    }
}

void ChairController::ChangeCameraFocus() { LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS; }

void ChairController::SetLayerRecursively(GameObject* obj, int layer) {
    if (!obj) return;
    obj->setLayer(layer);
    for (platform::Transform* child : obj->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

// The prop changes with all its descendants, the enemy's own object alone.
// ChangeLayerOfWeapon_Default sets both to 9, and ThrowChair calls it before the release.
void ChairController::ChangeLayerOfWeapon() {
    SetLayerRecursively(pickupChair.get(), 13);
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm && lm->enemy) lm->enemy->setLayer(13);
}

void ChairController::ChangeLayerOfWeapon_Default() {
    SetLayerRecursively(pickupChair.get(), 9);
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm && lm->enemy) lm->enemy->setLayer(9);
}

// ---- Briefcase ladder ---------------------------------------------------------------------

platform::Routine ChairController::DropLadder() {
    LevelManager* lm = LevelManager::lInstance.get();
    GameObject* standing = lm ? lm->ladder.get() : nullptr;
    if (standing && lm->player) {
        standing->setActive(true);
        const Vector3 p = lm->player->transform()->position();
        // Aims at the player's x and z but at the ladder's own height, so the ladder turns without
        // tilting.
        standing->transform()->lookAt({p.x, standing->transform()->position().y, p.z});
    } else {
        Log::warning("ChairController: no ring ladder to set up");
    }
    if (GameObject* carried = ladder.get()) carried->setActive(false);
    playerCombat::currentState = playerCombat::myPlayerState::afterDeath;
    if (playerMovement* movement = playerMovement::_instance.get()) movement->lookatLadder = true;
    co_await platform::waitSeconds(1.0f);
    co_await platform::waitSeconds(1.0f);
    // Looked up again rather than kept from before the waits, since the component may have gone in
    // those two seconds.
    if (playerMovement* movement = playerMovement::_instance.get()) movement->moveUp = true;
    if (playerAnimation* anim = playerAnimation::Share.get()) anim->playAnimation("Climb");
}

const platform::MethodTable& ChairController::methods() const {
    // Built once, on the first call, and then shared. A method run by name, such as the invoke
    // steps above, needs its row here; ReleaseChair and AttackChairButtonCalled have none.
    static const auto table = platform::MethodTable::of<ChairController>({
        {"AssignPosition", &ChairController::AssignPosition},
        {"StopPickUp_Anim", &ChairController::StopPickUp_Anim},
        {"ThrowChair", &ChairController::ThrowChair},
        {"ThrowChair_sec", &ChairController::ThrowChair_sec},
        {"TurnControllerOn", &ChairController::TurnControllerOn},
        {"SetChair_OnGround", &ChairController::SetChair_OnGround},
        {"TriggerOn", &ChairController::TriggerOn},
        {"TurnGravity", &ChairController::TurnGravity},
        {"DropChair", &ChairController::DropChair},
        {"setHandsForChair", &ChairController::setHandsForChair},
        {"DecreaseCollider", &ChairController::DecreaseCollider},
        {"IncreaseCollider", &ChairController::IncreaseCollider},
        {"ChangeCameraFocus", &ChairController::ChangeCameraFocus},
    });
    return table;
}

/*
 * Turns the joystick, or a scripted walk that overrides it, into rotation, animation flags and
 * controller motion. Update measures the gap, derives canMove from both fighters' combat states,
 * runs the climb or walkStep, then stores the joystick input that the next frame's walkStep will
 * use, and settles which way the wrestler faces. Forward motion arrives separately through
 * OnAnimatorMove, while FixedUpdate ends the sprint-in and drives the descent. The combat lock in
 * playerCombat and the flags on ActionSwipeListener and GameConstants are shared state, so a
 * change there alters which branch runs here.
 */
#include "wrestlers/player/playerMovement.hpp"

#include "match/LevelManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/CrossPlatformInputManager.hpp"
#include "platform/physics/ControllerColliderHit.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerStatus.hpp"

using platform::Log;
using platform::Vector3;

platform::Ref<playerMovement> playerMovement::_instance;
bool playerMovement::canMove = true;

void playerMovement::resetStatics() {
    _instance.reset();
    canMove = true;
}

namespace {
// The bool exists to run the registration during static initialisation; its value is not read.
const bool registered = platform::Statics::add(&playerMovement::resetStatics);

// The test is exact, with no dead zone. It also guards the lookRotation calls, because a zero
// vector has no direction to face.
bool nonZero(const platform::Vector2& v) { return v.x != 0.0f || v.y != 0.0f; }
bool nonZero(const Vector3& v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }
} // namespace

void playerMovement::Awake() {
    if (!_instance) _instance = this;
}

// Opponent and animation come from the match driver's current player, which may be another object
// than this one, while the controller is this object's own. The opponent may still be empty here;
// Update then takes it again.
void playerMovement::Start() {
    if (!_instance) _instance = this;
    LevelManager* lm = LevelManager::lInstance.get();
    platform::GameObject* current = lm && lm->currentPlayer ? lm->currentPlayer.get() : gameObject();
    if (playerStatus* status = current->getComponent<playerStatus>()) enemy = status->enemy;
    playerAnimationScript = current->getComponent<playerAnimation>();
    cameraObject = platform::GameObject::findWithTag("CameraObject");
    controller = getComponent<platform::CharacterController>();
    canMove = true;
    const Vector3 p = current->transform()->position();
    current->transform()->setPosition({p.x, 0.08f, p.z});
}

playerAnimation* playerMovement::animation() const {
    if (playerAnimation* a = playerAnimationScript.get()) return a;
    return getComponent<playerAnimation>();
}

// Height is dropped so the wrestler turns about the vertical axis and does not lean. A target
// straight above, below or at the same spot leaves the rotation as it was.
void playerMovement::lookFlatAt(platform::Transform& who, const Vector3& target) const {
    const Vector3 from = who.position();
    const Vector3 dir{target.x - from.x, 0.0f, target.z - from.z};
    if (nonZero(dir)) who.setRotation(platform::lookRotation(dir));
}

// Reads an axis on first request and returns the stored value until Update clears the flags, so
// walkStep and Update work from identical values within a frame.
float playerMovement::frameAxis(bool vertical) {
    bool& read = vertical ? frameAxes_.verticalRead : frameAxes_.horizontalRead;
    float& value = vertical ? frameAxes_.vertical : frameAxes_.horizontal;
    if (!read) {
        value = platform::CrossPlatformInputManager::getAxis(vertical ? "Vertical" : "Horizontal");
        read = true;
    }
    return value;
}

// The order matters: the gap must be fresh before walkStep tests it for the pin, and the input is
// stored after walkStep, which therefore acts on the previous frame's stick. After a knock-out the
// gap and canMove are still refreshed, but nothing below them runs.
void playerMovement::Update() {
    frameAxes_ = {};
    if (!enemy) {
        // The opponent may be spawned after this wrestler woke: take it again from the status.
        if (playerStatus* status = getComponent<playerStatus>()) enemy = status->enemy;
    }
    if (platform::GameObject* e = enemy.get()) distanceFromEnemy = platform::distance(transform()->position(), e->transform()->position());

    // Recomputed each frame, so a value written to canMove elsewhere lasts no longer than the next
    // Update. An attack by either side, or a hit being taken, blocks the stick.
    canMove = playerCombat::currentState == playerCombat::myPlayerState::idle && AiScript::currentState != AiScript::EnemyState::attack;
    if (isDead) return;

    if (!controller) controller = getComponent<platform::CharacterController>();
    // Climbing wins over everything else. While moveDown is set neither the climb nor the walk
    // runs, since the descent is driven from FixedUpdate.
    if (moveUp) {
        climb();
    } else if (!moveDown) {
        walkStep();
    }

    if (canMove) {
        input = {frameAxis(false), frameAxis(true)};
    } else {
        // Zeroing the input, not just ignoring it, makes the next walkStep drop the walk
        // animation, and with it the root motion.
        input = {0.0f, 0.0f};
    }
    moving = nonZero(input);

    const float dt = platform::Time::deltaTime();
    platform::Transform& self = *transform();
    const ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    const auto lock = playerCombat::currentState;
    platform::GameObject* e = enemy.get();
    // Free facing: he eases towards the opponent unless he is steering, tagging, on the ladder or
    // locked in an attack or impact. The turn covers a share of the remaining angle, for example 5
    // * 0.02 = 0.1 of it in a 20 ms frame, so it slows as it closes in.
    if (e && shouldRotate && !moveDown && !lookatLadder && panel && !panel->isSubstitutionTriggered && !GameConstants::isSubsituted &&
        lock != playerCombat::myPlayerState::attack && lock != playerCombat::myPlayerState::impact) {
        const Vector3 target = e->transform()->position();
        const Vector3 dir{target.x - self.position().x, 0.0f, target.z - self.position().z};
        if (nonZero(dir)) self.setRotation(platform::slerp(self.rotation(), platform::lookRotation(dir), dt * static_cast<float>(rotSpeed)));
        // Refills the budget that the impact and attack branches below spend. They snap the facing
        // for about half a second after the lock is taken, then leave the rotation to the clip.
        timeToStopLook = 0.5f;
    } else if (!moveDown && lookatLadder) {
        LevelManager* lm = LevelManager::lInstance.get();
        if (lm && lm->ladder) {
            const Vector3 target = lm->ladder->transform()->position();
            const Vector3 dir{target.x - self.position().x, 0.0f, target.z - self.position().z};
            if (nonZero(dir)) self.setRotation(platform::slerp(self.rotation(), platform::lookRotation(dir), dt * static_cast<float>(rotSpeed)));
        }
    } else if (e && lock == playerCombat::myPlayerState::impact && timeToStopLook > 0.0f) {
        lookFlatAt(self, e->transform()->position());
        LevelManager* lm = LevelManager::lInstance.get();
        // During an impact the opponent is turned as well, so both face each other while the
        // reaction plays.
        if (lm && lm->enemy) lookFlatAt(*lm->enemy->transform(), self.position());
        timeToStopLook -= dt;
    } else if (e && lock == playerCombat::myPlayerState::attack && timeToStopLook > 0.0f) {
        lookFlatAt(self, e->transform()->position());
        timeToStopLook -= dt;
    }
}

// Picks one walk by priority: tutorial tag, tag, pin, then joystick. The scripted walks return
// early, so the stick cannot steer him off course.
void playerMovement::walkStep() {
    LevelManager* lm = LevelManager::lInstance.get();
    playerAnimation* anim = animation();
    auto partner = [lm]() -> platform::GameObject* {
        // SelectedSubstitute counts from 1: value 1 gives index 0, while 0 or a number beyond the
        // list gives no partner.
        const int k = GameConstants::SelectedSubstitute - 1;
        if (!lm || k < 0 || k >= static_cast<int>(lm->Player_Substitutes.size())) return nullptr;
        return lm->Player_Substitutes[static_cast<std::size_t>(k)].get();
    };

    if (GameConstants::mode == GameConstants::GameMode::TUTORIAL && GameConstants::inTutotialSubstitute) {
        // Without this, Update's free facing would pull him back towards the opponent in the same
        // frame. The normal tag below needs no such line, as isSubstitutionTriggered already
        // blocks that turn.
        shouldRotate = false;
        if (platform::GameObject* p = partner()) lookFlatAt(*transform(), p->transform()->position());
        if (anim) anim->Walk(1.0f);
        Log::info("Moving towards Substitute Tutorial");
        return;
    }
    const ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    if (panel && panel->isSubstitutionTriggered) {
        Log::info("Moving towards Substitute");
        GameConstants::substitueInProgress = true;
        if (platform::GameObject* p = partner()) {
            lookFlatAt(*transform(), p->transform()->position());
        } else {
            Log::warning("playerMovement: no partner " + std::to_string(GameConstants::SelectedSubstitute) + " on the apron");
        }
        if (anim) anim->Walk(1.0f);
        return;
    }
    if (moveForPin) {
        // At a gap of 2.5 he turns and keeps walking; at 2.1 or less he stops and the pin starts.
        if (distanceFromEnemy > 2.1f) {
            if (enemy) lookFlatAt(*transform(), enemy->transform()->position());
            if (anim) anim->Walk(1.0f);
        } else {
            if (anim) anim->Walk(0.0f);
            // Cleared before Pin is called, so one request leads to one pin.
            moveForPin = false;
            if (lm) lm->Pin();
        }
        return;
    }

    // Joystick, on the input read in the previous frame.
    const Vector3 local{input.x, 0.0f, input.y};
    // Stick directions are relative to the camera: pushing up walks away along its view. Without a
    // camera object the stick axes serve as world axes. The camera's tilt is removed below by
    // dropping y.
    const Vector3 d = cameraObject ? cameraObject->transform()->transformDirection(local) : local;
    if (moving) {
        LevelManager::cameraState = LevelManager::GameCameraState::Movement_Focus;
    } else if (LevelManager::cameraState == LevelManager::GameCameraState::Movement_Focus) {
        LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
    }
    platform::GameObject* current = lm && lm->currentPlayer ? lm->currentPlayer.get() : gameObject();
    const Vector3 flat{d.x, 0.0f, d.z};
    if (nonZero(flat)) current->transform()->setRotation(platform::lookRotation(flat));
    if (gravity) {
        // The cached controller belongs to this object; when the driver's current player is
        // another object, its own controller has to be looked up.
        platform::CharacterController* cc = current == gameObject() ? controller.get() : nullptr;
        if (!cc) cc = current->getComponent<platform::CharacterController>();
        if (cc) fall(*cc);
    }
    if (nonZero(input)) {
        if (anim) {
            anim->Walk(1.0f);
            anim->Sprint(false);
        }
        shouldRotate = false;
    } else {
        if (anim) anim->Walk(0.0f);
        if (!sprint) {
            if (anim) anim->Sprint(false);
            shouldRotate = true;
        }
    }
    // Uses this frame's stick, not the stored input, so letting go frees the turn towards the
    // opponent one frame earlier than the branch above would.
    if (frameAxis(false) == 0.0f && frameAxis(true) == 0.0f && !sprint) {
        shouldRotate = true;
        if (anim) anim->Sprint(false);
    }
}

void playerMovement::fall(platform::CharacterController& cc) {
    // A wrestler standing on the ground where its last fall left it would not move: the
    // fall is not swept again until something else has moved or turned the capsule.
    const Vector3 centre = cc.transform()->transformPoint(cc.center());
    // The comparison is exact on purpose: the smallest shift of the centre triggers a new fall.
    // Grounding is checked too, so a capsule in the air keeps falling even if its centre matches.
    if (&cc == restingController_.get() && cc.isGrounded() && centre == restingAt_) return;
    // The fall has constant speed and does not accelerate: at 9.8 and a 20 ms frame it asks for
    // 0.196 units down.
    cc.move(Vector3(0.0f, -gravitySpeed, 0.0f) * platform::Time::deltaTime());
    restingController_ = &cc;
    // Taken after the move, because the ground may have stopped the capsule short of the requested
    // distance.
    restingAt_ = cc.transform()->transformPoint(cc.center());
}

void playerMovement::FixedUpdate() {
    playerAnimation* anim = animation();
    if (sprint) {
        if (anim) anim->Sprint(true);
        // The threshold widens while he runs, so the sprint ends even if he cannot get very close.
        // Starting from 0 it grows by 0.25 per physics step to 1.5, where the 1.35 test stops it.
        // On arrival SetPosition closes the rest to the attack's snap distance.
        if (distanceFromEnemy < distanceTillSprint) {
            sprint = false;
            if (LevelManager* lm = LevelManager::lInstance.get()) lm->Activate_PickupItems();
            if (anim) anim->Sprint(false);
            if (playerCombat* combat = getComponent<playerCombat>()) combat->SetPosition();
        } else if (distanceTillSprint < 1.35f) {
            distanceTillSprint += 0.25f;
        }
    }
    if (moveDown && controller && !controller->isGrounded()) comeDown();
}

// The 12 degree pitch also tilts up(), so from the second frame on he moves along the lean. Walk
// and sprint are switched off to keep their root motion out of the climb.
void playerMovement::climb() {
    if (controller) controller->move(transform()->up() * platform::Time::deltaTime() * climbSpeed);
    Vector3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({12.0f, e.y, e.z});
    if (playerAnimation* anim = animation()) {
        anim->Walk(0.0f);
        anim->Sprint(false);
    }
}

void playerMovement::comeDown() {
    // Update would otherwise go on climbing against the descent.
    moveUp = false;
    shouldRotate = false;
    Vector3 e = transform()->localEulerAngles();
    // The pitch is removed before the move, so that the negative up() no longer follows the
    // climbing lean.
    transform()->setLocalEulerAngles({0.0f, e.y, e.z});
    if (controller) controller->move(-transform()->up() * platform::Time::deltaTime() * gravitySpeed);
    if (playerAnimation* anim = animation()) {
        anim->Walk(0.0f);
        anim->Sprint(false);
    }
}

// Moving through the controller lets collisions stop the animation's motion. With the controller
// absent or disabled, the animator applies it directly.
void playerMovement::OnAnimatorMove(platform::Animator& animator) {
    const Vector3 delta = animator.deltaPosition();
    if (!nonZero(delta)) return;
    if (auto* cc = getComponent<platform::CharacterController>(); cc && cc->enabled()) {
        cc->move(delta);
    } else {
        animator.applyBuiltinRootMotion();
    }
}

void playerMovement::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    platform::Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic()) return;
    // A mostly downward move means he is standing on or landing on the prop, which should not
    // shove it.
    if (hit.moveDirection.y < -0.3f) return;
    if (playerCombat::currentState == playerCombat::myPlayerState::impact) return;
    if (GameConstants::playerLife <= 0.0f || GameConstants::enemyLife <= 0.0f) return;
    // Replaces the body's velocity instead of adding to it, so repeated contacts do not build up
    // speed. A direction of (0.6, 0, 0.8) with power 2 gives (1.2, 0, 1.6).
    body->setVelocity(Vector3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * pushPower);
}

// Reached by name when playerStatus::Damage sends "Dead" to the object.
void playerMovement::Dead() { isDead = true; }

void playerMovement::Offensive() {
    // While he is moving, walkStep holds the camera in Movement_Focus, so the clip event leaves it
    // alone.
    if (!moving) LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
    if (playerAnimation* anim = animation()) anim->walking = true;
}

void playerMovement::Defensive() {
    playerCombat::playerCurrentState = playerCombat::playerState::defensive;
    if (playerAnimation* anim = animation()) anim->walking = true;
}

void playerMovement::TakeBreath() {
    controller = getComponent<platform::CharacterController>();
    playerCombat::playerCurrentState = playerCombat::playerState::breathing;
    if (playerAnimation* anim = animation()) anim->walking = false;
}

void playerMovement::OffensiveCombo() {
    playerCombat::playerCurrentState = playerCombat::playerState::offensive;
    if (!moving) LevelManager::cameraState = LevelManager::GameCameraState::OWN_FOCUS;
}

void playerMovement::OffensiveCombo3() { OffensiveCombo(); }

void playerMovement::OffensiveCombo4() { OffensiveCombo(); }

// Messages and clip events find their receiver by these strings, so renaming a method must keep
// its entry in step with the senders.
const platform::MethodTable& playerMovement::methods() const {
    static const auto table = platform::MethodTable::of<playerMovement>({
        {"Dead", &playerMovement::Dead},
        {"Offensive", &playerMovement::Offensive},
        {"Defensive", &playerMovement::Defensive},
        {"TakeBreath", &playerMovement::TakeBreath},
        {"OffensiveCombo", &playerMovement::OffensiveCombo},
        {"OffensiveCombo3", &playerMovement::OffensiveCombo3},
        {"OffensiveCombo4", &playerMovement::OffensiveCombo4},
        {"FightAgain", &playerMovement::FightAgain},
        {"RestrictPlayerWithinRange", &playerMovement::RestrictPlayerWithinRange},
    });
    return table;
}

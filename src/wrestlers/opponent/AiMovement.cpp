/*
 * Moves the computer opponent: a random walk during the fight, plus scripted walks for tag-team
 * changes, weapons, the pin and the ladder finale. The fixed step picks a walk state and turns it
 * into animator parameters, without moving the body itself. Update runs the scripted walks, which
 * set Walk and Sprint on AiAnimation, and ends in applyMotion. That call spends the root motion
 * gathered by OnAnimatorMove, so the animations supply the walking distance, while the finale's
 * climb and descent shift the body directly. The finale is a chain of flags whose next stages are
 * opened by delayed invoke calls.
 */
#include "wrestlers/opponent/AiMovement.hpp"

#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "match/PickItemManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/ControllerColliderHit.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/OpponentHookup.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Time;
using platform::Vector3;

Ref<AiMovement> AiMovement::_instance;
AiMovement::WalkState AiMovement::currentState = AiMovement::WalkState::idle;
AiMovement::Priority AiMovement::currentPriority = AiMovement::Priority::idle;
bool AiMovement::tutorialComboStepDone = false;

// Must list each static of the class with its starting value; a static left out here would keep
// its old value through a reset.
void AiMovement::resetStatics() {
    _instance.reset();
    currentState = WalkState::idle;
    currentPriority = Priority::idle;
    tutorialComboStepDone = false;
}

namespace {
// The initialiser exists for its side effect: it registers the reset while the program's statics
// are being set up, before any opponent object is needed.
const bool registered = platform::Statics::add(&AiMovement::resetStatics);

bool tutorial() { return GameConstants::mode == GameConstants::GameMode::TUTORIAL; }

// Looked up on each call instead of using the `player` stored in Start, so the walks follow
// whichever wrestler LevelManager currently holds. AiScript's reference is only the fallback, and
// the result can be null.
GameObject* humanWrestler() {
    LevelManager* lm = LevelManager::lInstance.get();
    if (GameObject* human = lm ? lm->player.get() : nullptr) return human;
    const AiScript* ai = AiScript::instance.get();
    return ai ? ai->player.get() : nullptr;
}
} // namespace

void AiMovement::Awake() {
    connectOpponentHooks();
    // The first live component keeps the slot; a later one takes it only after the earlier
    // reference has become invalid.
    if (!_instance.valid()) _instance = this;
}

void AiMovement::Start() {
    cController = getComponent<platform::CharacterController>();
    player = humanWrestler();
    managePositions = true;
    // Both flags arm the finale in advance: the ladder is the first goal, and managePositions
    // stays true until AfterDeath has set the ladder up. Neither acts before enableAfterDeath is
    // set.
    death_MoveToWeapon = true;
    anim = getComponent<platform::Animator>();
    // The first random walk is drawn only after this countdown of 5 to 10 seconds.
    currentTime = Random::range(5.0f, 10.0f);
    AIEnabled = true;
}

// Caches the component and searches again only when the cached reference is no longer valid.
// Callers must still check for null.
AiAnimation* AiMovement::animation() const {
    if (!animation_.valid()) animation_ = getComponent<AiAnimation>();
    return animation_.get();
}

// Prefers the gap already kept by the human's movement component and measures it only when that
// component is absent. With no human at all the gap is 0, which reads as "too close", so Forward
// stands still.
float AiMovement::gapToHuman() const {
    if (const playerMovement* human = playerMovement::_instance.get()) return human->distanceFromEnemy;
    const GameObject* human = humanWrestler();
    return human ? platform::distance(transform()->position(), human->transform()->position()) : 0.0f;
}

void AiMovement::face(const Vector3& point) {
    const Vector3 own = transform()->position();
    const Vector3 flat(point.x, own.y, point.z);
    // The point is brought to the wrestler's own height so that turning does not tilt the body.
    // Below a horizontal gap of 0.0001 (squared, 1e-8) there is no usable direction, and the old
    // facing stays.
    if (platform::sqrMagnitude(flat - own) > 1e-8f) transform()->lookAt(flat);
}

void AiMovement::setWalkParameters(bool walking, float direction) {
    const AiAnimation* a = animation();
    platform::Animator* animator = a ? a->animator.get() : nullptr;
    if (!animator) return;
    animator->setBool("E_Walk", walking);
    // The direction is written only while walking, so stopping leaves the last value in the
    // animator and changes just the bool.
    if (walking) animator->setFloat("EnemyWalk", direction);
}

// ---- Random walk -----------------------------------------------------------------------------

void AiMovement::FixedUpdate() {
    if (!AIEnabled || GameConstants::playerLife <= 0.0f || GameConstants::enemyLife <= 0.0f) return;
    // When either fighter leaves idle, the walk animation stops but currentState and currentTime
    // are kept. The countdown therefore resumes where it paused, unless a pending Reset has run in
    // between.
    if (AiScript::currentState != AiScript::EnemyState::idle ||
        playerCombat::currentState != playerCombat::myPlayerState::idle) {
        Idle();
        return;
    }
    const float d = gapToHuman();
    if (tutorial()) {
        // The range 7 to 10 lies wholly inside the forward band below, so the tutorial opponent
        // can only approach. Once he is near, or the combo step is done, the range 0 to 0 can only
        // draw idle.
        if (d > 1.8f && !tutorialComboStepDone) {
            minRange = 7;
            maxRange = 10;
        } else {
            minRange = 0;
            maxRange = 0;
            Idle();
        }
    } else {
        const AiScript* ai = AiScript::instance.get();
        // The threshold is drawn anew on each step. At a gap of 6 forward is certain, at 4 it
        // depends on the draw, and at 3 this test fails and the next ones decide. With canAttack
        // set, 3 still gives forward, since it exceeds 2.09.
        if (d > Random::range(3.5f, 5.2f)) {
            currentPriority = Priority::forward;
        } else if (d < 2.0f) {
            currentPriority = Priority::backward;
        } else if (ai && ai->canAttack && d > 2.09f) {
            currentPriority = Priority::forward;
        } else {
            currentPriority = Priority::other;
        }
        ChangePriority();
    }

    if (currentTime > 0.0f) {
        currentTime -= Time::deltaTime();
    } else {
        currentTime = 0.0f;
        // The drawn number selects the walk by band: -10 to -6 backward, -3 to -1 left, 1 to 3
        // right, 6 to 10 forward. Numbers in the gaps, such as 0, 4, 5 or -11, mean idle, so the
        // range set above controls how likely each walk is.
        const int m = Random::range(minRange, maxRange);
        move = static_cast<float>(m);
        float duration = timeSpawn;
        if (m >= -10 && m <= -6) {
            currentState = WalkState::backward;
        } else if (m >= -3 && m <= -1) {
            currentState = WalkState::left;
            duration = Random::range(leftTime.x, leftTime.y);
        } else if (m >= 1 && m <= 3) {
            currentState = WalkState::right;
            duration = Random::range(rightTime.x, rightTime.y);
        } else if (m >= 6 && m <= 10) {
            currentState = WalkState::forward;
        } else {
            currentState = WalkState::idle;
        }
        currentTime = duration;
        // Reset is due after the same time as the countdown. It switches to idle and loads a fresh
        // pause, so that walks are separated by moments of standing.
        invoke("Reset", duration);
    }

    switch (currentState) {
    case WalkState::idle:
    // Backward has no walk of its own here: the opponent holds his ground for the drawn time.
    case WalkState::backward: Idle(); break;
    case WalkState::left: Left(); break;
    case WalkState::right: Right(); break;
    case WalkState::forward: Forward(); break;
    }
}

void AiMovement::ChangePriority() {
    switch (currentPriority) {
    case Priority::forward:
        // The lower end 5 is in an idle gap, so even an approaching opponent sometimes pauses; the
        // upper end varies how often that happens.
        minRange = 5;
        maxRange = Random::range(8, 11);
        break;
    case Priority::backward:
        // With 5 as the upper end the forward band is out of reach. What remains is backward,
        // which stands still, side steps to either side, and idle.
        minRange = -11;
        maxRange = 5;
        break;
    case Priority::other:
        minRange = minDefault;
        maxRange = maxDefault;
        break;
    // The idle priority leaves the previous range in force.
    default: break;
    }
}

void AiMovement::Idle() { setWalkParameters(false, 0.0f); }

void AiMovement::Backward() { Idle(); }

void AiMovement::Left() { setWalkParameters(true, -2.0f); }

void AiMovement::Right() { setWalkParameters(true, 2.0f); }

// The gap is tested on each fixed step, so the walk halts at the stopping distance even when its
// drawn time has not run out. At a gap of 1.9 he still advances in the tutorial but stands in
// other modes.
void AiMovement::Forward() {
    const float stopAt = tutorial() ? 1.7f : 2.0f;
    if (gapToHuman() > stopAt) {
        setWalkParameters(true, 8.0f);
    } else {
        Idle();
    }
}

// Loads the pause between two walks. With idleTime.y at 3, for example, it lasts between 0.5 and
// 2.5 seconds.
void AiMovement::Reset() {
    currentState = WalkState::idle;
    currentTime = Random::range(0.5f, idleTime.y - 0.5f);
}

// ---- Scripted walks, every frame -------------------------------------------------------------

void AiMovement::Update() {
    if (moveTowardsPlayer) {
        // The walk to the fallen human measures the gap itself: the human's own movement
        // has stopped with the knock-out.
        GameObject* human = humanWrestler();
        const float d = human ? platform::distance(transform()->position(), human->transform()->position()) : 0.0f;
        AiAnimation* a = animation();
        if (d > 2.1f) {
            MoveTowardsPlayer();
            // The walk to the fallen human overrides the other scripted walks. Clearing their
            // flags keeps them from resuming once this one ends.
            canMove = false;
            moveToOrigin = false;
            shouldMoveTowardsWeapon = false;
        } else {
            // Cleared on arrival so that Pin is called once per walk. Sprint is not touched here;
            // MoveForSubstitute turns it off on the next frame when no substitution is running.
            moveTowardsPlayer = false;
            if (LevelManager* lm = LevelManager::lInstance.get()) lm->Pin();
            if (a) a->Walk(0.0f);
        }
        applyMotion(false);
        return;
    }
    // The order matters. Outside a substitution this call sets Walk to 0 and Sprint to false each
    // frame, and the walks after it switch them on again. Run last, it would cancel them.
    MoveForSubstitute();
    MoveTowardsTarget();
    if (enableAfterDeath) {
        // The tests are in order of precedence: the walks come first, then setting up the ladder,
        // then the climb, then the descent. MoveUp waits until AfterDeath has cleared
        // managePositions, and MoveDown runs only while moveUp is false.
        if (death_MoveToWeapon || death_MoveToOrigin) {
            platform::Log::info("Deat Moving towards weapon ---------- 1");
            MoveToWeapon();
        } else if (managePositions) {
            AfterDeath();
        } else if (moveUp) {
            MoveUp();
        } else if (moveDown) {
            MoveDown();
        }
    }
    applyMotion(gravity);
}

void AiMovement::applyMotion(bool withGravity) {
    // The walk animations' root motion of the last animation step and this frame's fall go
    // through the controller as one move.
    Vector3 motion = pendingRootMotion_;
    // Emptied before any early return, so each piece of root motion is used at most once and does
    // not build up while the body is held still.
    pendingRootMotion_ = platform::vec3::zero;
    platform::CharacterController* controller = cController.get();
    const bool walking = platform::sqrMagnitude(motion) > 0.0f;
    if (controller && controller->enabled()) {
        // A body that stands on the ground where its last move left it, and does not walk,
        // would not move: the fall is not swept again.
        const bool resting = controller->isGrounded() && transform()->position() == restingAt_;
        if (!walking && (!withGravity || resting)) return;
        // The fall has constant speed, without acceleration. A gravitySpeed of 5 over a frame of
        // 0.02 seconds lowers the body by 0.1.
        if (withGravity) motion += Vector3(0.0f, -gravitySpeed, 0.0f) * Time::deltaTime();
        controller->move(motion);
        restingAt_ = transform()->position();
    } else if (walking) {
        // With no enabled controller the root motion is added straight to the position, without
        // collision and without the fall.
        transform()->setPosition(transform()->position() + motion);
    }
}

void AiMovement::MoveTowardsPlayer() {
    if (GameObject* human = humanWrestler()) face(human->transform()->position());
    if (AiAnimation* a = animation()) {
        a->Walk(0.0f);
        a->Sprint(true);
    }
}

// Handles both halves of a tag change while enemyInSubstitute is set. With canMove the wrestler
// walks out to his partner's apron model; without it, the one coming in runs to `target` and then
// hands control back to the fight.
void AiMovement::MoveForSubstitute() {
    AiAnimation* a = animation();
    if (!GameConstants::enemyInSubstitute) {
        if (a) {
            a->Walk(0.0f);
            a->Sprint(false);
        }
        return;
    }
    LevelManager* lm = LevelManager::lInstance.get();
    if (canMove) {
        // The selected substitute counts from 1: 1 gives index 0, while 0 gives -1 and is rejected
        // by the bounds check.
        const int partner = GameConstants::Enemy_SelectedSubstitute - 1;
        GameObject* apron = nullptr;
        if (lm && partner >= 0 && partner < static_cast<int>(lm->Enemy_Substitutes.size())) {
            apron = lm->Enemy_Substitutes[static_cast<std::size_t>(partner)].get();
        }
        if (!apron) {
            platform::Log::info("No apron model for the opponent's partner");
            return;
        }
        face(apron->transform()->position());
        distance = platform::distance(transform()->position(), apron->transform()->position());
        if (distance > 1.0f && a) a->Walk(1.0f);
        return;
    }
    face(target);
    // The newcomer faces his goal but stays put until the wait is over and the outgoing partner
    // has left.
    if (shouldWait || GameConstants::isEnemyGoingOut) {
        if (a) a->Walk(0.0f);
        return;
    }
    distance = platform::distance(transform()->position(), target);
    platform::Log::info("Enemy is coming in");
    if (a) a->Walk(0.0f);
    if (distance <= 2.2f) {
        if (a) a->Sprint(false);
        platform::Log::info("Enemy is in attacking zone");
        if (HUDMenu* hud = HUDMenu::Share.get()) hud->ShowJoystick();
        if (ActionSwipeListener* panel = ActionSwipeListener::instance.get()) {
            if (GameObject* buttons = panel->ActionButtons.get()) buttons->setActive(true);
        }
        platform::Log::info("Turned enemy not in substitute");
        // Clearing the flag ends the tag change, so the joystick, action buttons and idle state
        // are restored once. From the next frame the method takes its early exit.
        GameConstants::enemyInSubstitute = false;
        AiScript::currentState = AiScript::EnemyState::idle;
        if (AiScript* ai = AiScript::instance.get()) ai->attackWhenSubstitute = true;
    } else if (a) {
        a->Sprint(true);
    }
}

void AiMovement::MoveTowardsTarget() {
    LevelManager* lm = LevelManager::lInstance.get();
    const Vector3 own = transform()->position();
    Vector3 goal;
    bool toWeapon = false;
    // A weapon takes precedence over the return to the ring centre; if both flags are set, the
    // return starts once the weapon walk has ended.
    if (shouldMoveTowardsWeapon) {
        platform::Transform* prop = weaponTarget.get();
        if (!prop) {
            platform::Log::info("The opponent's weapon is gone");
            shouldMoveTowardsWeapon = false;
            return;
        }
        // Keeping the wrestler's own height makes the distance purely horizontal, so a prop lying
        // on the mat does not count as further away.
        goal = Vector3(prop->position().x, own.y, prop->position().z);
        toWeapon = true;
        DisableWeaponCollider();
    } else if (moveToOrigin) {
        GameObject* centre = lm ? lm->ringOrigin.get() : nullptr;
        if (!centre) {
            platform::Log::info("No ring centre to walk back to");
            moveToOrigin = false;
            return;
        }
        goal = Vector3(centre->transform()->position().x, own.y, centre->transform()->position().z);
    } else {
        return;
    }
    distanceFromWeapon = platform::distance(own, goal);
    AiScript* ai = AiScript::instance.get();
    AiAnimation* a = animation();
    // He stops 1.2 short of a weapon, within reach of it, but goes on to within 0.25 of the ring
    // centre.
    const bool walking = toWeapon ? distanceFromWeapon > 1.2f : distanceFromWeapon > 0.25f;
    if (walking) {
        // Automatic turning is switched off while this walk sets the facing itself, and comes back
        // on arrival.
        if (ai) ai->canAutoRotate = false;
        face(goal);
        if (a) {
            a->Walk(0.0f);
            a->Sprint(true);
        }
        return;
    }
    if (ai) ai->canAutoRotate = true;
    if (toWeapon) {
        if (ai) ai->AttackWithWeapon();
        shouldMoveTowardsWeapon = false;
        if (a) {
            a->Walk(0.0f);
            a->Sprint(false);
        }
        EnableWeaponCollider();
    } else {
        moveToOrigin = false;
        GameConstants::enemyGoingBack = false;
        if (a) {
            a->Walk(0.0f);
            a->Sprint(false);
        }
    }
}

// Runs on each frame of the weapon walk, so props added to pickupItems on the way are switched
// too. EnableWeaponCollider puts the wrestler and the props on layer 9 at arrival.
void AiMovement::DisableWeaponCollider() {
    gameObject()->setLayer(13);
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        for (const auto& prop : lm->pickupItems) {
            if (GameObject* p = prop.get()) p->setLayer(16);
        }
    }
}

void AiMovement::EnableWeaponCollider() {
    gameObject()->setLayer(9);
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        for (const auto& prop : lm->pickupItems) {
            if (GameObject* p = prop.get()) p->setLayer(9);
        }
    }
}

// ---- Briefcase finale ------------------------------------------------------------------------

void AiMovement::StartAfterDeath() { invoke("Enable_AfterDeath", 3.0f); }

void AiMovement::Enable_AfterDeath() {
    // Set before the ladder is checked. Without a ladder the finale is still on, but MoveToWeapon
    // finds no goal and returns each frame.
    enableAfterDeath = true;
    GameObject* ladder = death_Weapon.get();
    if (!ladder) {
        platform::Log::info("No ladder for the opponent's finale");
        return;
    }
    // The ladder is about to be carried, so its physics body, collider and pick-up marker are
    // removed to keep them from acting on it in the hand.
    if (auto* body = ladder->getComponent<platform::Rigidbody>()) platform::destroy(body);
    if (auto* box = ladder->getComponent<platform::BoxCollider>()) platform::destroy(box);
    if (auto* marker = ladder->getComponent<PickItemManager>()) platform::destroy(marker);
}

void AiMovement::Enable_MoveToOrigin() { death_MoveToOrigin = true; }

void AiMovement::Enable_MovedToOrigin() {
    // The climb itself starts only when Update reaches the moveUp test, after the ladder has been
    // set up.
    moveUp = true;
    death_MoveToWeapon = false;
    if (AiAnimation* a = animation()) {
        if (platform::Animator* animator = a->animator.get()) animator->setBool("Climb", true);
    }
}

// Serves two legs with one body: first to the ladder, then to the ring centre, chosen by
// death_MoveToWeapon. Each arrival clears its own flag and schedules the next stage 3 seconds
// later.
void AiMovement::MoveToWeapon() {
    platform::Log::info("Deat Moving towards weapon ---------- 2");
    LevelManager* lm = LevelManager::lInstance.get();
    GameObject* ladder = death_Weapon.get();
    GameObject* centre = lm ? lm->ringOrigin.get() : nullptr;
    const Vector3 own = transform()->position();
    GameObject* goalObject = death_MoveToWeapon ? ladder : centre;
    if (!goalObject) {
        platform::Log::info("Null Exception");
        return;
    }
    const Vector3 goal(goalObject->transform()->position().x, own.y, goalObject->transform()->position().z);
    distanceFrom = platform::distance(own, goal);
    AiAnimation* a = animation();
    if (death_MoveToWeapon) {
        if (distanceFrom > 1.1f) {
            face(goal);
            if (a) {
                a->Walk(1.0f);
                a->Sprint(false);
            }
            return;
        }
        if (AiWeaponController* weapons = AiWeaponController::_instance.get()) weapons->AssignToHand(ladder);
        if (a) {
            a->Walk(0.0f);
            a->Sprint(false);
        }
        // The latch lets the delayed call be scheduled once. During the 3 seconds both walk flags
        // are false, so Update calls AfterDeath, which does nothing unless he is already near the
        // centre.
        if (!calledToEnable) {
            calledToEnable = true;
            invoke("Enable_MoveToOrigin", 3.0f);
            death_MoveToWeapon = false;
            foundWeapon = false;
        }
        return;
    }
    if (distanceFrom > 0.8f) {
        face(goal);
        if (a) {
            a->Walk(1.0f);
            a->Sprint(false);
        }
        return;
    }
    // Called before the walk flag is cleared, so the ladder is normally standing when the 3 second
    // wait for the climb begins.
    AfterDeath();
    if (a) {
        a->Walk(0.0f);
        a->Sprint(false);
    }
    if (!calledToDisable) {
        calledToDisable = true;
        death_MoveToOrigin = false;
        invoke("Enable_MovedToOrigin", 3.0f);
    }
}

void AiMovement::AfterDeath() {
    if (!managePositions) return;
    LevelManager* lm = LevelManager::lInstance.get();
    GameObject* centre = lm ? lm->ringOrigin.get() : nullptr;
    if (!centre) return;
    const Vector3 c = centre->transform()->position();
    // Unlike the walk's distance, this one includes height: 0.8 across and 0.6 up make exactly
    // 1.0, which is not close enough. managePositions then stays true and Update keeps trying.
    if (platform::distance(transform()->position(), c) >= 1.0f) return;
    // The carried ladder is hidden and a separate standing one takes its place at the centre,
    // keeping its own height and turned towards the wrestler.
    if (GameObject* carried = death_Weapon.get()) carried->setActive(false);
    GameObject* standing = lm->ladder.get();
    if (standing) {
        standing->setActive(true);
        const Vector3 lp = standing->transform()->position();
        standing->transform()->setPosition(Vector3(c.x, lp.y, c.z));
        const Vector3 own = transform()->position();
        standing->transform()->lookAt(Vector3(own.x, standing->transform()->position().y, own.z));
        face(standing->transform()->position());
    }
    Vector3 e = transform()->localEulerAngles();
    // Leans the body by 10 degrees for the climb. MoveUp follows the body's own up direction and
    // so rises along that lean; MoveDown sets the angle back to 0.
    e.x = 10.0f;
    transform()->setLocalEulerAngles(e);
    managePositions = false;
}

void AiMovement::MoveUp() {
    transform()->setLocalPosition(transform()->localPosition() + transform()->up() * upMoveSpeed * Time::deltaTime());
}

void AiMovement::MoveDown() {
    Vector3 e = transform()->localEulerAngles();
    e.x = 0.0f;
    transform()->setLocalEulerAngles(e);
    if (!cController.valid()) cController = getComponent<platform::CharacterController>();
    platform::CharacterController* controller = cController.get();
    if (!controller) return;
    // The descent needs the controller both for the ground test and for the sweep, so it is
    // enabled first. Once grounded, no further move is made.
    if (!controller->enabled()) controller->setEnabled(true);
    if (!controller->isGrounded()) controller->move(-transform()->up() * gravitySpeed * Time::deltaTime());
}

// ---- Contacts and root motion ----------------------------------------------------------------

void AiMovement::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    GameObject* other = hit.gameObject();
    if (other && (other->compareTag("RingGround") || other->compareTag("wall") || other->compareTag("RingCollider"))) {
        collidedWithWall = true;
    }
    platform::Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic()) return;
    // A mostly downward move means the wrestler is landing or standing on the object, which must
    // not shove it.
    if (hit.moveDirection.y < -0.3f) return;
    if (playerCombat::currentState == playerCombat::myPlayerState::attack) return;
    if (GameConstants::playerLife > 0.0f && GameConstants::enemyLife > 0.0f) {
        // Replaces the object's velocity instead of adding to it, and drops the vertical part. A
        // direction of (0.6, 0, 0.8) with a pushPower of 2 gives (1.2, 0, 1.6).
        body->setVelocity(Vector3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * pushPower);
    }
}

// Adds up instead of assigning, so several animation steps between two updates are all kept for
// applyMotion.
void AiMovement::OnAnimatorMove(platform::Animator& animator) { pendingRootMotion_ += animator.deltaPosition(); }

const platform::MethodTable& AiMovement::methods() const {
    // The delayed calls name their methods as text, so renaming one means changing its entry here
    // and the string given to invoke together.
    static const auto table = platform::MethodTable::of<AiMovement>({
        {"Reset", &AiMovement::Reset},
        {"StartAfterDeath", &AiMovement::StartAfterDeath},
        {"Enable_AfterDeath", &AiMovement::Enable_AfterDeath},
        {"Enable_MoveToOrigin", &AiMovement::Enable_MoveToOrigin},
        {"Enable_MovedToOrigin", &AiMovement::Enable_MovedToOrigin},
    });
    return table;
}

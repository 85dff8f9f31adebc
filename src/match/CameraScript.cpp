/*
 * Each LateUpdate chooses whom to follow, lets the match flags override the shared
 * LevelManager::cameraState, then moves the camera as that state asks. The cases that move it go
 * through smoothFollow to followStep, with timeSpan carrying the smoothed distance between frames.
 * Focus points are found by tag and looked up again when they go stale. The knock-out view also
 * slows the game's time scale, and slowing_ marks that it has to be given back.
 */
#include "match/CameraScript.hpp"


#include "match/LevelManager.hpp"
#include "match/PickupItemsContainer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/ChairController.hpp"

using platform::GameObject;
using platform::Transform;
using State = LevelManager::GameCameraState;

platform::Ref<CameraScript> CameraScript::instance;
bool CameraScript::isGameStarted = false;

void CameraScript::resetStatics() {
    instance.reset();
    isGameStarted = false;
}

namespace {
const bool registered = platform::Statics::add(&CameraScript::resetStatics);

constexpr const char* kPlayerFocus = "PlayerCamerFocus";
constexpr const char* kEnemyFocus = "EnemyCameraFocus";

Transform* tagged(const char* tag) {
    GameObject* g = GameObject::findWithTag(tag);
    return g ? g->transform() : nullptr;
}

void startOrbit(const platform::Ref<Transform>& focus) {
    if (!focus) return;
    // followStep takes its yaw from the focus, so turning the focus makes the camera circle it.
    if (auto* tween = focus->getComponent<platform::TweenRotation>()) tween->setEnabled(true);
}

bool weaponInFlight() {
    const ChairController* chair = ChairController::_instance.get();
    return (chair && chair->focusWeapon) || OpponentHooks::weaponInFlight();
}
} // namespace

void CameraScript::followStep(Transform& camera, const Transform& focus, float& smoothed, float wantedDistance,
                              float wantedHeight, float hd, float rd, float yawOffset) {
    const float dt = platform::Time::deltaTime();
    const platform::Vector3 focusAt = focus.position();
    // Both transforms keep their world euler angles while they stand still.
    const float wantedYaw = focus.eulerAngles().y + yawOffset;
    // Each frame closes the fraction rd * dt of the gap, so 3 at 0.02 s closes 6 percent.
    // lerpAngle takes the short way round past 360 degrees.
    const float yaw = platform::Mathf::lerpAngle(camera.eulerAngles().y, wantedYaw, rd * dt);
    const float y = platform::Mathf::lerp(camera.position().y, focusAt.y + wantedHeight, hd * dt);
    // Distance moves at a fixed speed: out at 5 units a second, in at 2, then snaps once less than
    // 0.5 too far. From 6 to a wanted 4 it glides for 0.75 s to 4.5 and jumps the rest.
    if (wantedDistance > smoothed) {
        smoothed += 5.0f * dt;
    } else if (smoothed > wantedDistance + 0.5f) {
        smoothed -= 2.0f * dt;
    } else {
        smoothed = wantedDistance;
    }
    // The offset turns by yaw alone and is therefore level; the eased height replaces y
    // afterwards. lookAt comes last because it depends on the final position.
    platform::Vector3 at = focusAt - (platform::euler(0.0f, yaw, 0.0f) * platform::vec3::forward) * smoothed;
    at.y = y;
    camera.setPosition(at);
    camera.lookAt(focusAt);
}

void CameraScript::Start() {
    if (!instance) instance = this;
    // The weapon view starts on the first ring prop's grip point on a level that allows the
    // chair; the weapon controllers point chairFocus at the weapon they pick up.
    const PickupItemsContainer* props = PickupItemsContainer::instance.get();
    if (!chairFocus && props && props->isChairAllowed) {
        if (GameObject* prop = GameObject::findWithTag("PickUp")) chairFocus = prop->transform()->child(0);
    }
    if (isGameStarted) {
        target = tagged(kPlayerFocus);
        ownPlayer = target;
    }
    // The configured values become the resting view that adjustDistance returns to after a
    // substitution.
    defaultHeight = height;
    defaultDistance = distance;
}

// A tag that finds nothing leaves the earlier reference in place. The movement focus is moved onto
// the player only here, so it marks where he stood at the last lookup.
void CameraScript::GetPlayerAndEnemy() {
    if (Transform* focus = tagged(kPlayerFocus)) {
        target = focus;
        nullTarget = false;
        if (movementFocus) {
            movementFocus->setPosition(focus->position());
            movementFocus->setRotation(focus->rotation());
        }
    }
    if (Transform* focus = tagged(kEnemyFocus)) enemyPlayer = focus;
}

void CameraScript::enableTweenerOnTargets() {
    // ENEMY_DEATH calls this on every frame; the flag lets the orbits start only once.
    if (isDead) return;
    isDead = true;
    startOrbit(target);
    startOrbit(enemyPlayer);
    startOrbit(ownPlayer);
}

void CameraScript::smoothFollow(Transform* focus, float wantedDistance, float wantedHeight, float hd, float rd) {
    // The lookup refreshes the members, not the focus argument, so a null focus still skips this
    // frame. An enemy is needed even when the player is followed; without one the camera stands
    // still.
    if ((!focus || !enemyPlayer) && isGameStarted) GetPlayerAndEnemy();
    if (!focus || !enemyPlayer) return;
    followStep(*transform(), *focus, timeSpan, wantedDistance, wantedHeight, hd, rd);
}

// Steps are one unit per call, not scaled by time, and may pass the limit by less than one: from 5
// towards 7.5 it goes 6, 7, 8, and later back to 5. followStep smooths the jumps.
void CameraScript::adjustDistance() {
    if (GameConstants::enemyInSubstitute || GameConstants::substitueInProgress) {
        if (distance < distanceInSub) distance += 1.0f;
        if (height < heightInSub) height += 1.0f;
    } else {
        if (distance > defaultDistance) distance -= 1.0f;
        if (height > defaultHeight) height -= 1.0f;
    }
}

void CameraScript::slowDown() {
    const float scale = platform::Time::timeScale();
    // A paused game (scale 0, the pause screen or a dialog) stays paused.
    if (scale <= 0.0f) return;
    // The scale sinks a little per call until it is 0.1 or less; then normal speed returns and the
    // view passes to the player.
    if (scale > 0.1f) {
        platform::Time::setTimeScale(scale - 0.5f * platform::Time::deltaTime());
        slowing_ = true;
        return;
    }
    platform::Time::setTimeScale(1.0f);
    slowing_ = false;
    LevelManager::cameraState = State::OWN_FOCUS;
}

void CameraScript::LateUpdate() {
    if (nullTarget) {
        if (Transform* focus = tagged(kPlayerFocus)) {
            target = focus;
            nullTarget = false;
        }
    }

    // Focus choice.
    const ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    if (GameConstants::isSubsituted || (panel && panel->isSubstitutionTriggered)) {
        target = substitutionTarget;
    } else {
        // The tag is read every frame, so the camera changes wrestler as soon as the tag does.
        if (Transform* focus = tagged(kPlayerFocus)) target = focus;
        if (GameConstants::mode == GameConstants::GameMode::TUTORIAL) GetPlayerAndEnemy();
        if (isGameStarted) {
            // The null tests come first because the later ones dereference both transforms. A
            // focus also counts as stale when its tag has moved on or the player's root object is
            // inactive.
            const bool stale = !target || !enemyPlayer || !target->compareTag(kPlayerFocus) ||
                               !enemyPlayer->compareTag(kEnemyFocus) ||
                               !target->root()->gameObject()->activeInHierarchy();
            if (stale) GetPlayerAndEnemy();
        }
    }

    // State overrides.
    if (GameConstants::substitueInProgress) {
        LevelManager::cameraState = State::OWN_FOCUS;
    } else if (GameConstants::enemyInSubstitute) {
        LevelManager::cameraState = State::ENEMY_FOCUS;
    }
    if (GameConstants::enemyCanAttackWithWeapon) LevelManager::cameraState = State::ENEMY_FOCUS;
    if (weaponInFlight()) LevelManager::cameraState = State::Chair_Focus;

    // A knock-out view that something else replaced mid-fall gives the time scale back.
    if (slowing_ && LevelManager::cameraState != State::ENEMY_DEATH && platform::Time::timeScale() > 0.0f) {
        platform::Time::setTimeScale(1.0f);
        slowing_ = false;
    }

    switch (LevelManager::cameraState) {
    // This frame only changes the state; following starts with the next one.
    case State::PLAYING: LevelManager::cameraState = State::OWN_FOCUS; break;
    case State::OPPONENT_RECIEVING_UPPER_CUT_RIGHT:
    // The camera holds still during an upper cut.
    case State::OPPONENT_RECIEVING_UPPER_CUT_LEFT: break;
    case State::ENEMY_DEATH:
        if (!enemyPlayer) enemyPlayer = tagged(kEnemyFocus);
        // The follow step runs before slowDown, which may switch the state to OWN_FOCUS on its
        // last call.
        smoothFollow(enemyPlayer.get(), 4.0f, height, heightDamping, rotationDamping);
        slowDown();
        enableTweenerOnTargets();
        break;
    case State::OWN_DEATH:
        smoothFollow(target.get(), distance, height, heightDamping, rotationDamping);
        // The player's own knock-out view lasts a single frame before the camera turns to the
        // enemy.
        LevelManager::cameraState = State::ENEMY_FOCUS;
        enableTweenerOnTargets();
        break;
    case State::ENEMY_FOCUS:
        if (!enemyPlayer) enemyPlayer = tagged(kEnemyFocus);
        adjustDistance();
        smoothFollow(enemyPlayer.get(), distance, height, heightDamping, rotationDamping);
        break;
    case State::OWN_FOCUS:
        adjustDistance();
        smoothFollow(target.get(), distance, height, heightDamping, rotationDamping);
        break;
    case State::ROUND_BREAK:
        // The enemy is shown first, then the player. The timer loses 15 a second, so a value of 30
        // lasts 2 s.
        if (countTimer > 0.0f) {
            if (!enemyPlayer) enemyPlayer = tagged(kEnemyFocus);
            smoothFollow(enemyPlayer.get(), distance - 0.58f, height + 1.1f, heightDamping, rotationDamping);
            countTimer -= 15.0f * platform::Time::deltaTime();
        } else {
            smoothFollow(ownPlayer.get(), distance - 0.58f, height + 1.1f, heightDamping, rotationDamping);
        }
        break;
    case State::FAR_FOCUS: smoothFollow(centralPath.get(), 6.5f, height, heightDamping, rotationDamping); break;
    case State::NEAR_FOCUS: smoothFollow(centralPath.get(), 5.0f, height, heightDamping, rotationDamping); break;
    case State::Movement_Focus: smoothFollow(movementFocus.get(), 5.0f, height, heightDamping, rotationDamping); break;
    case State::Chair_Focus: smoothFollow(chairFocus.get(), 5.0f, height, heightDamping, rotationDamping); break;
    }
}

// Searches depth first, starting with current itself, and returns the first exact name match; with
// duplicate names, an earlier child's whole branch goes before its later siblings.
Transform* CameraScript::SearchHierarchyForBone(Transform* current, const std::string& name) {
    if (!current) return nullptr;
    if (current->gameObject()->name() == name) return current;
    for (Transform* child : current->children()) {
        if (Transform* found = SearchHierarchyForBone(child, name)) return found;
    }
    return nullptr;
}

const platform::MethodTable& CameraScript::methods() const {
    // Built once on the first call and shared by all instances; the strings are the names the
    // methods are looked up by, so they must stay in step with the callers.
    static const auto table = platform::MethodTable::of<CameraScript>({
        {"GetPlayerAndEnemy", &CameraScript::GetPlayerAndEnemy},
        {"enableTweenerOnTargets", &CameraScript::enableTweenerOnTargets},
    });
    return table;
}

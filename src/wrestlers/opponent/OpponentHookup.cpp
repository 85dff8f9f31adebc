/*
 * Fills the OpponentHooks function slots with small captureless lambdas, so callers can drive the
 * opponent without including its classes. Most forward one call or set one field; a few set
 * several fields that belong together. Hooks that return a value answer with false, null or an
 * empty handle when their component is absent, so callers must allow for that.
 */
#include "wrestlers/opponent/OpponentHookup.hpp"

#include "platform/core/Math.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"

namespace {

// These lookups run on each hook call, not once at connection, so a hook connected early also
// finds a component that registers later.
AiScript* brain() { return AiScript::instance.get(); }
AiAnimation* animation() { return AiAnimation::Share.get(); }
AiMovement* mover() { return AiMovement::_instance.get(); }
AiWeaponController* weapons() { return AiWeaponController::_instance.get(); }

} // namespace

void connectOpponentHooks() {
    OpponentHooks::loseLife = [](float amount) {
        if (AiScript* ai = brain()) ai->LoseLife(amount);
    };
    // Changes only AiScript's target; the throw and the tag-out take the human from LevelManager.
    OpponentHooks::setPlayer = [](platform::GameObject* player) {
        if (AiScript* ai = brain()) ai->player = player;
    };
    // Stamina is refilled completely and mirrored to GameConstants, while life only grows by
    // `add`, up to 100: a life of 85 with 30 added ends at 100, not 115.
    OpponentHooks::refresh = [](float add) {
        AiScript* ai = brain();
        if (!ai) return;
        ai->stamina = 100.0f;
        GameConstants::enemyStamina = ai->stamina;
        ai->life = platform::Mathf::min(ai->life + add, 100.0f);
    };
    // Covers decisions and animation together; movement and weapon components stay as they are.
    OpponentHooks::enableScripts = [](bool on) {
        if (AiScript* ai = brain()) ai->setEnabled(on);
        if (AiAnimation* a = animation()) a->setEnabled(on);
    };
    // Narrower than enableScripts: AiAnimation keeps its state.
    OpponentHooks::setDecisionsEnabled = [](bool on) {
        if (AiScript* ai = brain()) ai->setEnabled(on);
    };
    OpponentHooks::enableHitAfter = [](float delay) {
        if (AiScript* ai = brain()) ai->invoke("enableHit", delay);
    };
    OpponentHooks::gameStarted = [] {
        if (AiScript* ai = brain()) ai->GameStarted();
    };
    OpponentHooks::clearTagOutStarted = [] {
        if (AiScript* ai = brain(); ai && ai->subStarted) ai->subStarted = false;
    };
    OpponentHooks::animator = []() -> platform::Ref<platform::Animator> {
        AiAnimation* a = animation();
        return a ? a->animator : platform::Ref<platform::Animator>();
    };
    OpponentHooks::stopAnimationRoutines = [] {
        if (AiAnimation* a = animation()) a->stopAllRoutines();
    };
    OpponentHooks::waitingForAttack = [] {
        AiAnimation* a = animation();
        return a && a->waitingForAttack;
    };
    OpponentHooks::waitingForImpact = [] {
        AiAnimation* a = animation();
        return a && a->waitingForImpact;
    };
    // The flag goes up first, so WaitForAttack starts with it already set; waitForImpact follows
    // the same order.
    OpponentHooks::waitForAttack = [](float length) {
        if (AiAnimation* a = animation()) {
            a->waitingForAttack = true;
            a->WaitForAttack(length);
        }
    };
    OpponentHooks::waitForImpact = [](float length) {
        if (AiAnimation* a = animation()) {
            a->waitingForImpact = true;
            a->WaitForImpact(length);
        }
    };
    OpponentHooks::playDeathAnimation = [] {
        if (AiAnimation* a = animation()) a->playDeathAnimation();
    };
    OpponentHooks::stopGetUp = [] {
        if (AiAnimation* a = animation()) a->stopGetUp();
    };
    OpponentHooks::isPlayingImpactAnimation = [] {
        AiAnimation* a = animation();
        return a && a->isPlayingImpactAnimation();
    };
    OpponentHooks::stopAnimation = [](const std::string& name) {
        if (AiAnimation* a = animation()) a->stopAnimation(name);
    };
    OpponentHooks::moveTowardsPlayer = [](bool on) {
        if (AiMovement* m = mover()) m->moveTowardsPlayer = on;
    };
    OpponentHooks::setGravity = [](bool on) {
        if (AiMovement* m = mover()) m->gravity = on;
    };
    OpponentHooks::setDeathWeapon = [](platform::GameObject* ladder) {
        if (AiMovement* m = mover()) m->death_Weapon = ladder;
    };
    OpponentHooks::startAfterDeath = [] {
        if (AiMovement* m = mover()) m->StartAfterDeath();
    };
    OpponentHooks::setDeathMoveToWeapon = [](bool on) {
        if (AiMovement* m = mover()) m->death_MoveToWeapon = on;
    };
    // Both flags change together, so the climb is never marked as going up and down at once.
    OpponentHooks::climbDown = [] {
        if (AiMovement* m = mover()) {
            m->moveUp = false;
            m->moveDown = true;
        }
    };
    // Enters through ThrowChair_sec, so the 0.27 s delay applies. True means only that the
    // controller exists; whether a prop is in the hand is checked later, in ThrowChair.
    OpponentHooks::throwWeapon = [] {
        AiWeaponController* w = weapons();
        if (w) w->ThrowChair_sec();
        return w != nullptr;
    };
    // Empties pickupChair without moving the prop. A throw already pending then finds no prop and
    // ends the weapon attack.
    OpponentHooks::releaseChair = [] {
        if (AiWeaponController* w = weapons()) w->ReleaseChair();
    };
    // Only marks the combo; Not_inComboAttack clears the mark.
    OpponentHooks::markComboAttack = [] {
        if (AiWeaponController* w = weapons()) w->inComboAttack = true;
    };
    OpponentHooks::disableWeaponCollider = [] {
        if (AiWeaponController* w = weapons()) w->DisableCollider();
    };
    OpponentHooks::enableWeaponCollider = [] {
        if (AiWeaponController* w = weapons()) w->EnableCollider();
    };
    // Null also until setHandsForChair has found a grip.
    OpponentHooks::weaponGrip = []() -> platform::GameObject* {
        AiWeaponController* w = weapons();
        return w ? w->chairGrip.get() : nullptr;
    };
    // focusWeapon rises in ThrowChair during a weapon attack and falls when SetChair_OnGround runs
    // 2.3 s later.
    OpponentHooks::weaponInFlight = [] {
        const AiWeaponController* w = weapons();
        return w && w->focusWeapon;
    };
}

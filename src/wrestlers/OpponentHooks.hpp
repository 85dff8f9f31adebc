#pragma once
#include <functional>
#include <string>

#include "platform/animation/Animator.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The calls that the human side and the match make into the computer opponent's components
// (AiScript, AiAnimation, AiMovement, AiWeaponController): the only road to them, so that the
// human side runs and is tested with a fake opponent (tests install a small one). Each is one
// replaceable function that reaches nothing until the opponent's components install the real
// ones when they wake (connectOpponentHooks). The opponent's shared statics (the combat lock
// AiScript::currentState, the round phase AiScript::enemyCurrentState) are read directly.
class OpponentHooks {
public:
    OpponentHooks() = delete;

    // AiScript.instance.LoseLife(amount): a hit of the human lands on the opponent.
    static std::function<void(float amount)> loseLife;
    // AiScript.player = the human wrestler in the ring.
    static std::function<void(platform::GameObject* player)> setPlayer;
    // Between rounds: the opponent's stamina to 100 and `add` life, capped at 100.
    static std::function<void(float add)> refresh;
    // Switches the opponent's decision and animation components (LevelManager's switches).
    static std::function<void(bool on)> enableScripts;
    // Switches AiScript alone (the briefcase finale after the human's knock-out).
    static std::function<void(bool on)> setDecisionsEnabled;
    // The fight begins: AiScript.instance.invoke("enableHit", delay) and, later,
    // AiScript.instance.GameStarted().
    static std::function<void(float delay)> enableHitAfter;
    static std::function<void()> gameStarted;
    // The human's tag-out has begun: AiScript.instance.subStarted = false.
    static std::function<void()> clearTagOutStarted;

    // AiAnimation.Share: the opponent's animator, its timed routines, its end routines.
    static std::function<platform::Ref<platform::Animator>()> animator;
    static std::function<void()> stopAnimationRoutines;
    static std::function<bool()> waitingForAttack;
    static std::function<bool()> waitingForImpact;
    // Sets the waiting flag and starts the routine with the state's length.
    static std::function<void(float length)> waitForAttack;
    static std::function<void(float length)> waitForImpact;
    static std::function<void()> playDeathAnimation;
    static std::function<void()> stopGetUp;
    static std::function<bool()> isPlayingImpactAnimation;
    // AiAnimation.Share.stopAnimation(name): ends the legacy clip of that name.
    static std::function<void(const std::string& name)> stopAnimation;

    // AiMovement._instance: the knock-out walks.
    static std::function<void(bool on)> moveTowardsPlayer;
    static std::function<void(bool on)> setGravity;
    static std::function<void(platform::GameObject* ladder)> setDeathWeapon;
    static std::function<void()> startAfterDeath; // carries the ladder in the briefcase finale
    static std::function<void(bool on)> setDeathMoveToWeapon;
    // The briefcase finale: the opponent climbs down the ladder (moveUp off, moveDown on).
    static std::function<void()> climbDown;

    // AiWeaponController._instance: the opponent's ring weapons.
    // ThrowChair_sec: throws the weapon it carries; false when there is no weapon controller.
    static std::function<bool()> throwWeapon;
    static std::function<void()> releaseChair;
    // inComboAttack = true: the human's combo has begun.
    static std::function<void()> markComboAttack;
    static std::function<void()> disableWeaponCollider;
    static std::function<void()> enableWeaponCollider;
    // chairGrip: where the opponent holds a weapon (null without one).
    static std::function<platform::GameObject*()> weaponGrip;
    // focusWeapon: a weapon the opponent threw is in flight.
    static std::function<bool()> weaponInFlight;

    // Back to the versions that reach nothing.
    static void resetStatics();
};

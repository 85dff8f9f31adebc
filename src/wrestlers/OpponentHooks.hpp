#pragma once
#include <functional>

#include "platform/animation/Animator.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The calls that the human side and the match driver make into the computer opponent's
// components (AiScript, AiAnimation, AiMovement, AiWeaponController), which live in their
// own part of the game. Each is one replaceable function that reaches nothing until the
// opponent installs it, so the human side runs and is tested on its own (tests install a
// small fake); each call becomes direct once both sides are in one build.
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

    // AiMovement._instance: the knock-out walks.
    static std::function<void(bool on)> moveTowardsPlayer;
    static std::function<void(bool on)> setGravity;
    static std::function<void(platform::GameObject* ladder)> setDeathWeapon;
    static std::function<void()> startAfterDeath; // carries the ladder in the briefcase finale
    static std::function<void(bool on)> setDeathMoveToWeapon;

    // Back to the versions that reach nothing.
    static void resetStatics();
};

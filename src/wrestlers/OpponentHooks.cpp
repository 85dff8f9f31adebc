/*
 * Defines the replaceable functions through which other code reaches the opponent, and gives each
 * one a harmless default. The defaults do nothing, or return false, null or an empty reference.
 * They are put in place during static initialization and again on each reset, after which the
 * opponent's components have to connect once more. A new hook needs a definition and a default
 * here, because calling an empty std::function throws std::bad_function_call.
 */
#include "wrestlers/OpponentHooks.hpp"

#include "platform/core/Statics.hpp"

// These definitions have to stay above `registered`: objects in one source file are initialized in
// order, and its initializer assigns to them.
std::function<void(float)> OpponentHooks::loseLife;
std::function<void(platform::GameObject*)> OpponentHooks::setPlayer;
std::function<void(float)> OpponentHooks::refresh;
std::function<void(bool)> OpponentHooks::enableScripts;
std::function<void(bool)> OpponentHooks::setDecisionsEnabled;
std::function<void(float)> OpponentHooks::enableHitAfter;
std::function<void()> OpponentHooks::gameStarted;
std::function<void()> OpponentHooks::clearTagOutStarted;
std::function<platform::Ref<platform::Animator>()> OpponentHooks::animator;
std::function<void()> OpponentHooks::stopAnimationRoutines;
std::function<bool()> OpponentHooks::waitingForAttack;
std::function<bool()> OpponentHooks::waitingForImpact;
std::function<void(float)> OpponentHooks::waitForAttack;
std::function<void(float)> OpponentHooks::waitForImpact;
std::function<void()> OpponentHooks::playDeathAnimation;
std::function<void()> OpponentHooks::stopGetUp;
std::function<bool()> OpponentHooks::isPlayingImpactAnimation;
std::function<void(const std::string&)> OpponentHooks::stopAnimation;
std::function<void(bool)> OpponentHooks::moveTowardsPlayer;
std::function<void(bool)> OpponentHooks::setGravity;
std::function<void(platform::GameObject*)> OpponentHooks::setDeathWeapon;
std::function<void()> OpponentHooks::startAfterDeath;
std::function<void(bool)> OpponentHooks::setDeathMoveToWeapon;
std::function<void()> OpponentHooks::climbDown;
std::function<bool()> OpponentHooks::throwWeapon;
std::function<void()> OpponentHooks::releaseChair;
std::function<void()> OpponentHooks::markComboAttack;
std::function<void()> OpponentHooks::disableWeaponCollider;
std::function<void()> OpponentHooks::enableWeaponCollider;
std::function<platform::GameObject*()> OpponentHooks::weaponGrip;
std::function<bool()> OpponentHooks::weaponInFlight;

void OpponentHooks::resetStatics() {
    loseLife = [](float) {};
    setPlayer = [](platform::GameObject*) {};
    refresh = [](float) {};
    enableScripts = [](bool) {};
    setDecisionsEnabled = [](bool) {};
    enableHitAfter = [](float) {};
    gameStarted = [] {};
    clearTagOutStarted = [] {};
    // An empty reference, so callers have to check it before using the animator.
    animator = [] { return platform::Ref<platform::Animator>(); };
    stopAnimationRoutines = [] {};
    // False reads as "not waiting": an attack state then asks for the wait again on its early
    // frames, which is harmless while waitForAttack does nothing too.
    waitingForAttack = [] { return false; };
    waitingForImpact = [] { return false; };
    waitForAttack = [](float) {};
    waitForImpact = [](float) {};
    playDeathAnimation = [] {};
    stopGetUp = [] {};
    isPlayingImpactAnimation = [] { return false; };
    stopAnimation = [](const std::string&) {};
    moveTowardsPlayer = [](bool) {};
    setGravity = [](bool) {};
    setDeathWeapon = [](platform::GameObject*) {};
    startAfterDeath = [] {};
    setDeathMoveToWeapon = [](bool) {};
    climbDown = [] {};
    // False tells the caller that nothing was there to throw; the attack state logs that.
    throwWeapon = [] { return false; };
    releaseChair = [] {};
    markComboAttack = [] {};
    disableWeaponCollider = [] {};
    enableWeaponCollider = [] {};
    // With a null grip, the combo effects for the opponent are skipped.
    weaponGrip = []() -> platform::GameObject* { return nullptr; };
    weaponInFlight = [] { return false; };
}

namespace {
// Fills the hooks first and then registers the same function for later resets, so they can be
// called before any opponent exists.
const bool registered = [] {
    OpponentHooks::resetStatics();
    return platform::Statics::add(&OpponentHooks::resetStatics);
}();
}

#include "wrestlers/OpponentHooks.hpp"

#include "platform/core/Statics.hpp"

std::function<void(float)> OpponentHooks::loseLife;
std::function<void(platform::GameObject*)> OpponentHooks::setPlayer;
std::function<void(float)> OpponentHooks::refresh;
std::function<void(bool)> OpponentHooks::enableScripts;
std::function<void(bool)> OpponentHooks::setDecisionsEnabled;
std::function<platform::Ref<platform::Animator>()> OpponentHooks::animator;
std::function<void()> OpponentHooks::stopAnimationRoutines;
std::function<bool()> OpponentHooks::waitingForAttack;
std::function<bool()> OpponentHooks::waitingForImpact;
std::function<void(float)> OpponentHooks::waitForAttack;
std::function<void(float)> OpponentHooks::waitForImpact;
std::function<void()> OpponentHooks::playDeathAnimation;
std::function<void()> OpponentHooks::stopGetUp;
std::function<bool()> OpponentHooks::isPlayingImpactAnimation;
std::function<void(bool)> OpponentHooks::moveTowardsPlayer;
std::function<void(bool)> OpponentHooks::setGravity;
std::function<void(platform::GameObject*)> OpponentHooks::setDeathWeapon;
std::function<void()> OpponentHooks::startAfterDeath;
std::function<void(bool)> OpponentHooks::setDeathMoveToWeapon;

void OpponentHooks::resetStatics() {
    loseLife = [](float) {};
    setPlayer = [](platform::GameObject*) {};
    refresh = [](float) {};
    enableScripts = [](bool) {};
    setDecisionsEnabled = [](bool) {};
    animator = [] { return platform::Ref<platform::Animator>(); };
    stopAnimationRoutines = [] {};
    waitingForAttack = [] { return false; };
    waitingForImpact = [] { return false; };
    waitForAttack = [](float) {};
    waitForImpact = [](float) {};
    playDeathAnimation = [] {};
    stopGetUp = [] {};
    isPlayingImpactAnimation = [] { return false; };
    moveTowardsPlayer = [](bool) {};
    setGravity = [](bool) {};
    setDeathWeapon = [](platform::GameObject*) {};
    startAfterDeath = [] {};
    setDeathMoveToWeapon = [](bool) {};
}

namespace {
const bool registered = [] {
    OpponentHooks::resetStatics();
    return platform::Statics::add(&OpponentHooks::resetStatics);
}();
}

/*
 * Turns calls, messages and clip events into animator parameters, with currentAnimation
 * remembering which parameter to lower before the next one goes up. Update ends ordinary
 * animations near the end of their clip and handles death, while attack and impact are ended by
 * timed routines that also set playerCombat::currentState back to idle. A hit is first stored as
 * pending by direction and reaches playerStatus or OpponentHooks when DamageDone or DamageDoneBy
 * is called. OnEnable and Start bind the animator; until one is bound, parameter writes do
 * nothing.
 */
#include "wrestlers/player/playerAnimation.hpp"

#include "match/LevelManager.hpp"
#include "platform/animation/Animation.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/services/AudioSource.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerStatus.hpp"

using platform::Log;

platform::Ref<playerAnimation> playerAnimation::Share;
bool playerAnimation::isCovered = false;
int playerAnimation::totalPunchDefended = 0;

void playerAnimation::resetStatics() {
    Share.reset();
    isCovered = false;
    totalPunchDefended = 0;
}

namespace {
const bool registered = platform::Statics::add(&playerAnimation::resetStatics);
}

// ---- Pending hit --------------------------------------------------------------------------

void playerAnimation::pendHitOnEnemy(float amount) {
    // A second call before the hit is applied replaces the amount; pending hits do not add up.
    hitOnEnemy = true;
    damageOnEnemy_ = amount;
    causedDamage = amount;
}

void playerAnimation::pendHitOnPlayer(float amount) {
    hitOnPlayer = true;
    damageOnPlayer_ = amount;
    causedDamage = amount;
}

void playerAnimation::clearPendingHit(bool onPlayer) {
    if (onPlayer) {
        hitOnPlayer = false;
        damageOnPlayer_.reset();
    } else {
        hitOnEnemy = false;
        damageOnEnemy_.reset();
    }
}

void playerAnimation::DamageDone(bool isCombo) {
    wasCombo = isCombo;
    // One call applies at most one direction. If both hits are pending, the human's own hit stays
    // pending for a later call.
    if (hitOnPlayer) {
        DamageDoneBy(false, isCombo);
        return;
    }
    if (hitOnEnemy) DamageDoneBy(true, isCombo);
}

void playerAnimation::DamageDoneBy(bool byHuman, bool isCombo) {
    wasCombo = isCombo;
    if (!byHuman) {
        if (!hitOnPlayer) return;
        // The flags are public, so one can be raised without its pend method. The amount then
        // falls back to causedDamage, the last amount filled for either direction.
        const float amount = damageOnPlayer_.value_or(causedDamage);
        // The hit is cleared before it is delivered, so a repeated call finds nothing to apply. It
        // is used up even when there is no status component to take it.
        clearPendingHit(true);
        if (playerStatus* status = playerStatus::instance.get()) {
            status->Damage(amount);
        } else {
            Log::warning("playerAnimation: no status component to take the hit");
        }
        return;
    }
    if (!hitOnEnemy) return;
    const float amount = damageOnEnemy_.value_or(causedDamage);
    clearPendingHit(false);
    OpponentHooks::loseLife(amount);
}

// ---- Lifecycle ----------------------------------------------------------------------------

void playerAnimation::Awake() { Share = this; }

void playerAnimation::OnEnable() {
    animator = getComponent<platform::Animator>();
    AssignAvatar();
}

void playerAnimation::Start() {
    isCovered = false;
    totalPunchDefended = 0;
    animator = getComponentInChildren<platform::Animator>();
    // The second choice is the animator of the model the level manager names as current. If that
    // fails too, the component keeps running and its parameter writes are ignored.
    if (!animator) {
        LevelManager* lm = LevelManager::lInstance.get();
        if (lm && lm->currentPlayer) animator = lm->currentPlayer->getComponentInChildren<platform::Animator>();
    }
    if (!animator) {
        Log::error("Could not find the player animator");
        return;
    }
    setBool("impact", false);
}

void playerAnimation::AssignAvatar() {
    LevelManager* lm = LevelManager::lInstance.get();
    if (!lm) {
        Log::info("playerAnimation: no match driver yet, the avatar stays as it is");
    } else {
        // TotalPlayers is raised to at least 0 before the cast, since a negative number would
        // become a huge size_t. With 3 models and a total of 2, the first 2 are handled.
        const std::size_t count = std::min(lm->Players.size(), static_cast<std::size_t>(std::max(0, GameConstants::TotalPlayers)));
        for (std::size_t i = 0; i < count; ++i) {
            platform::GameObject* model = lm->Players[i].get();
            if (!model) continue;
            if (!model->activeSelf()) {
                // An inactive model goes to the bench container; without a container it keeps its
                // present parent.
                if (playerContainer) model->transform()->setParent(playerContainer->transform());
            } else {
                model->transform()->setParent(transform());
                // Position and rotation are relative to the parent, so they are zeroed after the
                // move to place the model exactly on this object.
                model->transform()->setLocalPosition(platform::vec3::zero);
                model->transform()->setLocalRotation(platform::identityRotation);
            }
        }
    }
    // The list is rebuilt after the models have changed parents, so that it matches the new
    // hierarchy.
    childAnimator.clear();
    for (platform::Animator* child : getComponentsInChildren<platform::Animator>()) childAnimator.emplace_back(child);
    platform::Animator* own = animator.get();
    if (!own) return;
    for (const auto& ref : childAnimator) {
        platform::Animator* child = ref.get();
        if (!child || child == own) continue;
        // Models tagged "MyPlayer" and those not active in the hierarchy keep their animators
        // untouched.
        if (child->gameObject()->compareTag("MyPlayer") || !child->gameObject()->activeInHierarchy()) continue;
        // This object's animator takes over the model's avatar and the model's own animator is
        // switched off, so the two do not drive the same model. If several children qualify, the
        // last one's avatar remains.
        own->setAvatar(child->avatar());
        child->setEnabled(false);
        own->rebind();
    }
}

void playerAnimation::Update() {
    // This snapshot serves the end-of-clip test at the bottom of Update; inState asks the animator
    // afresh instead.
    if (bound()) animationState = animator->getCurrentAnimatorStateInfo(0);

    if (GameConstants::isSubsituted) {
        totTime += platform::Time::deltaTime();
        if (totTime > 3.0f) {
            totTime = 0.0f;
            GameConstants::isSubsituted = false;
            // The 5 s start only when the 3 s above have run out, so the wall changes layer about
            // 8 s after isSubsituted was raised.
            invoke("changeLayer", 5.0f);
            setBool("ringEntry", false);
            reEnter = false;
        }
    }

    if (platform::Input::getKey(platform::KeyCode::C)) setBool("Climb", true);

    // Dead only raises the flag; the work is done here on the next Update. Disabling the component
    // at the end keeps the death sound and the parameters from being sent again each frame.
    if (isDead) {
        setBool("impact", false);
        setFloat("DeathValue", 1.0f);
        setBool("death", true);
        if (platform::GameObject* sound = platform::GameObject::findWithTag("SoundEffectManager")) {
            sound->sendMessage("playPlayerDeathSound", {}, platform::MessageOptions::DontRequireReceiver);
        }
        if (!inState("death")) {
            Log::info("muerte animation forcefully");
            // Death may have interrupted another animation, so that one's parameter is lowered too
            // before death is requested again.
            clearCurrent();
            setFloat("DeathValue", 1.0f);
            setBool("death", true);
        } else {
            Log::info("muerte animation playing");
        }
        setEnabled(false);
        return;
    }

    // The name in currentAnimation is both the state's name and the parameter's name, and the two
    // must stay equal for this to work. A "dodge" at 0.92 of its clip is lowered here, one at 0.85
    // plays on. Attack and impact are left out because attackEnd and impactEnd lower them together
    // with the combat state.
    if (!currentAnimation.empty() && animationState.isName(currentAnimation) && animationState.normalizedTime > 0.9f &&
        currentAnimation != "attack" && currentAnimation != "impact") {
        setBool(currentAnimation, false);
    }
}

// ---- Parameters ---------------------------------------------------------------------------

void playerAnimation::setBool(std::string_view name, bool value) {
    if (bound()) animator->setBool(name, value);
}

void playerAnimation::setFloat(std::string_view name, float value) {
    if (bound()) animator->setFloat(name, value);
}

void playerAnimation::clearCurrent() {
    if (!currentAnimation.empty()) setBool(currentAnimation, false);
}

bool playerAnimation::inState(std::string_view name) const {
    return bound() && animator->getCurrentAnimatorStateInfo(0).isName(name);
}

void playerAnimation::Sprint(bool sp) { setFloat("Sprint", sp ? 2.0f : 1.0f); }

// While the gate is closed any speed is written as 0: Walk(0.7) after Walk_Stop sets 0.
void playerAnimation::Walk(float w) { setFloat("Walk", canWalk ? w : 0.0f); }

void playerAnimation::playAnimation(const std::string& name) { setBool(name, true); }

void playerAnimation::stopAnimation(const std::string& name) {
    // While a combo is being checked nothing is lowered.
    if (GameConstants::ComboCheck) return;
    setBool(name, false);
}

// Reads the parameter, not the state on screen, so the answer is true from the moment "attack" is
// raised until it is lowered, blends included. Without a current player it looks under this
// object.
bool playerAnimation::isPlayingPunchAnimation() const {
    LevelManager* lm = LevelManager::lInstance.get();
    platform::GameObject* who = lm && lm->currentPlayer ? lm->currentPlayer.get() : gameObject();
    platform::Animator* a = who->getComponentInChildren<platform::Animator>();
    return a && a->getBool("attack");
}

bool playerAnimation::isPlayingImpactAnimation() const {
    LevelManager* lm = LevelManager::lInstance.get();
    platform::GameObject* who = lm && lm->currentPlayer ? lm->currentPlayer.get() : gameObject();
    platform::Animator* a = who->getComponentInChildren<platform::Animator>();
    return a && a->getBool("impact");
}

// ---- Phase poses --------------------------------------------------------------------------

void playerAnimation::playWarmUpAnimation() {
    if (inState("entry")) return;
    currentAnimation = "entry";
    setBool("entry", true);
    setFloat("BlendValue", 0.0f);
}

void playerAnimation::playRoundBreakAnimation() {
    // playerCombat::Update calls this each frame of the round break; once the walking state has
    // been reached, the repeated calls end here.
    if (inState("walking")) return;
    clearCurrent();
    setBool("dodge", false);
    setBool("walking", true);
    setFloat("BlendValue", 1.0f);
    if (!currentAnimation.empty()) setBool(currentAnimation, true);
}

// Victory and defeat share the "postMatch" state and differ by BlendValue, 0 here and 0.5 for
// defeat. The state check also means that whichever pose is reached first stays.
void playerAnimation::playRoundVictoryAnimation() {
    if (inState("postMatch")) return;
    clearCurrent();
    setFloat("BlendValue", 0.0f);
    setBool("postMatch", true);
}

void playerAnimation::playRoundDefeatAnimation() {
    if (inState("postMatch")) return;
    clearCurrent();
    setFloat("BlendValue", 0.5f);
    setBool("postMatch", true);
}

void playerAnimation::tauntAnimation() {
    Log::error("Animation Saved on " + gameObject()->name());
    if (inState("taunt")) return;
    clearCurrent();
    currentAnimation = "taunt";
    setBool("taunt", true);
    setFloat("BlendValue", 1.0f);
}

void playerAnimation::resetAnimation() {
    // Called each frame of the idle phase, so it touches the parameter only when the walking state
    // is really playing.
    if (inState("walking")) setBool("walking", false);
}

void playerAnimation::Victory() {
    clearCurrent();
    setFloat("PostMatch", 1.0f);
    setBool("postMatch", true);
}

void playerAnimation::playNonCombatAnimations() {
    if (!walking || AiScript::enemyCurrentState == AiScript::enemyState::breathing) return;
    if (auto* cc = getComponent<platform::CharacterController>()) {
        // The sign of z picks the blend: -1.5 gives 0 and 1.5 gives 1, while exactly 0 keeps the
        // previous value.
        const float vz = cc->velocity().z;
        if (vz < 0.0f) setFloat("BlendValue", 0.0f);
        if (vz > 0.0f) setFloat("BlendValue", 1.0f);
    }
    currentAnimation = "walking";
    setBool("walking", true);
}

void playerAnimation::StopAllAnimations_ForDeath() {
    setBool("dodge", false);
    setBool("walking", false);
    setBool("idle", false);
}

// ---- Exchange -----------------------------------------------------------------------------

void playerAnimation::Attack(int attackType) {
    // The old parameter must go down before currentAnimation is overwritten, since its name is
    // kept nowhere else and it could stay raised.
    clearCurrent();
    setFloat("AttackBlend", static_cast<float>(attackType));
    setBool("attack", true);
    currentAnimation = "attack";
}

void playerAnimation::Impact(int hitType) {
    Log::info("player's impact ------ 1");
    impactType = hitType;
    // A dead wrestler records the hit type but starts no reaction.
    if (!isDead) impactCoroutine = startRoutine(impactSequence(hitType));
}

platform::Routine playerAnimation::impactSequence(int t) {
    setBool("impact", false);
    clearCurrent();
    // Types up to 10 react after 0.25 s, types 11 to 29 at once, and types from 30 raise "GetUp"
    // first.
    if (t <= 10) co_await platform::waitSeconds(0.25f);
    if (t >= 30) {
        setBool("GetUp", true);
        // The get-up number is t - 29. Type 31 gives 2 and sets GetUpValue to 3; type 45 gives 16
        // and sets it to 0; type 49 gives 20 and sets GetUp_Initial instead.
        if (t - 29 < 20) {
            const bool three = t == 31 || t == 38 || t == 42;
            setFloat("GetUpValue", three ? 3.0f : 0.0f);
            Log::info(std::string(three ? "Getup Value is set to 3, For Getup Anim: " : "Getup Value is set to 0, For Getup Anim: ") +
                      std::to_string(t - 29));
        } else {
            setFloat("GetUp_Initial", 0.0f);
        }
        if (t == GameConstants::Table_Attack) co_await platform::waitSeconds(0.6f);
    }
    // The blend value is written before "impact" goes up, so the reaction starts with the right
    // type.
    setFloat("ImpactBlend", static_cast<float>(t));
    currentAnimation = "impact";
    setBool("impact", true);
    co_await platform::waitSeconds(0.25f);
}

void playerAnimation::WaitForAttack(float wait) {
    waitingForAttack = true;
    startRoutine(attackEnd(wait));
}

void playerAnimation::WaitForImpact(float wait) {
    waitingForImpact = true;
    startRoutine(impactEnd(wait));
}

platform::Routine playerAnimation::attackEnd(float wait) {
    // The routine finishes 0.05 s before the given time: a wait of 0.8 ends the attack after 0.75
    // s.
    co_await platform::waitSeconds(wait - 0.05f);
    setBool("attack", false);
    playerCombat::currentState = playerCombat::myPlayerState::idle;
    waitingForAttack = false;
}

platform::Routine playerAnimation::impactEnd(float wait) {
    co_await platform::waitSeconds(wait - 0.05f);
    setBool("impact", false);
    setBool("AnimGetUp", false);
    // playerCombat::CallAttack refuses the human's attacks while this state is impact, so setting
    // it to idle is what lets the player strike again.
    playerCombat::currentState = playerCombat::myPlayerState::idle;
    waitingForImpact = false;
}

void playerAnimation::stopGetUp() {
    setBool("GetUp", false);
    // The name must match an entry in methods(). The delayed call then decides whose get-up is
    // being ended.
    invoke("StopGetUpAnimation", 0.5f);
}

void playerAnimation::StopGetUpAnimation() {
    // With gettingUp false the human is not the one on the way up, so the call is passed to the
    // opponent's side.
    if (!gettingUp) {
        OpponentHooks::stopGetUp();
        return;
    }
    gettingUp = false;
    setBool("GetUp", false);
    Log::info("Getting Up Ends");
}

void playerAnimation::Dead() { isDead = true; }

// ---- Guard and dodge ----------------------------------------------------------------------

void playerAnimation::Defended(const std::string& attackType) {
    Log::info("defend by " + gameObject()->name());
    auto* legacy = getComponent<platform::Animation>();
    // "block_1" is the held guard: isCovered stays up until an uncover routine runs. Another type
    // plays its clip and starts that routine itself.
    if (attackType == "block_1") {
        if (legacy && legacy->clip("block_1")) legacy->blend("block_1", 1.0f, 0.1f);
        isCovered = true;
        return;
    }
    if (legacy) {
        legacy->stop();
        if (legacy->clip(attackType)) legacy->blend(attackType, 1.0f, 0.1f);
    }
    startRoutine(uncover());
}

platform::Routine playerAnimation::uncover() {
    // The guard stays up until the next frame, so a check made later in this frame still finds it.
    // The count of defended punches lasts 3 s longer.
    co_await platform::nextFrame();
    isCovered = false;
    co_await platform::waitSeconds(3.0f);
    totalPunchDefended = 0;
}

void playerAnimation::Uncovered() { startRoutine(uncover()); }

platform::Routine playerAnimation::coveredWait() { co_await platform::nextFrame(); }

void playerAnimation::Covered() { startRoutine(coveredWait()); }

void playerAnimation::Block(const std::string& hitType) {
    if (isDead) return;
    if (GameConstants::isSoundOn() && attackDodged) {
        if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(attackDodged);
    }
    // Names are compared exactly, including the capital in "hook_Right". An unlisted name still
    // plays the dodge, with the BlendValue that was set last.
    if (hitType == "jab") setFloat("BlendValue", 2.0f);
    else if (hitType == "cross") setFloat("BlendValue", 1.0f);
    else if (hitType == "uppercutleft" || hitType == "uppercutright" || hitType == "double_punch") setFloat("BlendValue", 0.0f);
    else if (hitType == "hook_left") setFloat("BlendValue", 4.0f);
    else if (hitType == "hook_Right") setFloat("BlendValue", 5.0f);
    clearCurrent();
    // Naming "dodge" here lets Update lower it once 0.9 of the clip has played.
    currentAnimation = "dodge";
    setBool("dodge", true);
}

// ---- Effects and walk gate ----------------------------------------------------------------

void playerAnimation::punchEffects(int effect) {
    // The number is part of the template's name, so effect 3 loads "Effects/HitEffect3". If the
    // template is missing, no effect appears.
    if (auto t = platform::Resources::loadTemplate("Effects/HitEffect" + std::to_string(effect))) {
        platform::GameObject* fx = platform::instantiate(t);
        fx->transform()->setPosition(transform()->position() + platform::Vector3(0.0f, 2.5f, 0.0f));
    }
}

void playerAnimation::playerEffects() {
    if (auto t = platform::Resources::loadTemplate("Effects/HitEffect8")) {
        platform::GameObject* fx = platform::instantiate(t);
        fx->transform()->setPosition(transform()->position() + platform::Vector3(0.5f, 0.5f, 0.5f));
    }
}

void playerAnimation::Walk_Stop() {
    // The gate stays closed until Walk_Start, which sets no speed itself; the next Walk call does.
    canWalk = false;
    setFloat("Walk", 0.0f);
}

void playerAnimation::Walk_Start() { canWalk = true; }

void playerAnimation::changeLayer() {
    platform::GameObject* wall = platform::GameObject::findWithTag("wall");
    const int layer = platform::LayerMask::nameToLayer("Environment");
    // With no wall, or with a negative index for the layer name, nothing changes.
    if (wall && layer >= 0) wall->setLayer(layer);
}

const platform::MethodTable& playerAnimation::methods() const {
    // Built on the first call and shared by all instances. The strings are what callers use:
    // playerCombat sends "Attack", and invoke above uses "changeLayer" and "StopGetUpAnimation".
    // Renaming an entry means changing those callers as well.
    static const auto table = platform::MethodTable::of<playerAnimation>({
        {"Attack", &playerAnimation::Attack},
        {"Impact", &playerAnimation::Impact},
        {"Dead", &playerAnimation::Dead},
        {"Victory", &playerAnimation::Victory},
        {"Walk_Stop", &playerAnimation::Walk_Stop},
        {"Walk_Start", &playerAnimation::Walk_Start},
        {"Block", &playerAnimation::Block},
        {"tauntAnimation", &playerAnimation::tauntAnimation},
        {"punchEffects", &playerAnimation::punchEffects},
        {"playerEffects", &playerAnimation::playerEffects},
        {"Covered", &playerAnimation::Covered},
        {"Uncovered", &playerAnimation::Uncovered},
        {"StopAllAnimations_ForDeath", &playerAnimation::StopAllAnimations_ForDeath},
        {"playNonCombatAnimations", &playerAnimation::playNonCombatAnimations},
        {"stopAllAnimations", &playerAnimation::stopAllAnimations},
        {"StopGetUpAnimation", &playerAnimation::StopGetUpAnimation},
        {"changeLayer", &playerAnimation::changeLayer},
        {"playAnimation", &playerAnimation::playAnimation},
        {"stopAnimation", &playerAnimation::stopAnimation},
    });
    return table;
}

/*
 * Drives the opponent's animator through named bools and blend floats, and keeps the shared action
 * state in AiScript in step with it. Awake() connects the hooks, OnEnable() finds the animator and
 * gives it the avatar of a model below it, and Start() fetches the human's animation script. Hit()
 * and Impact() raise the flags, and the end-of-animation waits lower them and return the state to
 * idle. Update() does that job when the waits were cancelled. playDeathAnimation() stops the
 * routines and switches the component off.
 */
#include "wrestlers/opponent/AiAnimation.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/AudioSource.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/OpponentHookup.hpp"
#include "wrestlers/player/playerAnimation.hpp"

using platform::Animator;
using platform::GameObject;
using platform::Ref;

Ref<AiAnimation> AiAnimation::Share;

void AiAnimation::resetStatics() { Share.reset(); }

namespace {
const bool registered = platform::Statics::add(&AiAnimation::resetStatics);

bool enemyStanding() { return GameConstants::enemyLife > 0.0f; }
} // namespace

void AiAnimation::Awake() {
    connectOpponentHooks();
    Share = this;
}

// Runs at each enabling, not just the first. The animator has to be found before AssignAvatar(),
// which hands the avatar to it, and the entry pose is ended a second later.
void AiAnimation::OnEnable() {
    invoke("stopEntry", 1.0f);
    animator = getComponent<Animator>();
    AssignAvatar();
}

void AiAnimation::Start() {
    waitAfterCombo = 1.0f;
    // The animator of the opponent object drives whichever member is in the ring; the
    // members' own animators were switched off by the binding, so it is kept here in every
    // mode. Only an opponent object without an animator of its own falls back to the first
    // one below it.
    if (!animator.valid()) animator = getComponentInChildren<Animator>();
    // The human's script is kept from here on, so changeScriptReferenceForSecondaryPlayer() has to
    // be called when another wrestler takes over; Block() reads the kept one.
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        if (GameObject* current = lm->currentPlayer.get()) playerAnimationScript = current->getComponent<playerAnimation>();
    }
}

// Works in two passes: first the team's models are moved to their parents, then the animators now
// found below this object are gone through. The order matters, because the second pass sees the
// hierarchy that the first one left.
void AiAnimation::AssignAvatar() {
    LevelManager* lm = LevelManager::lInstance.get();
    if (lm) {
        const int total = GameConstants::TotalPlayers;
        // Bounded by both the team size and the list: with TotalPlayers at 3 and two entries in
        // Enemies, two models are handled.
        for (int k = 0; k < total && k < static_cast<int>(lm->Enemies.size()); ++k) {
            GameObject* model = lm->Enemies[static_cast<std::size_t>(k)].get();
            if (!model) continue;
            if (!model->activeSelf()) {
                if (GameObject* container = enemyContainer.get()) model->transform()->setParent(container->transform());
            } else {
                // The active model is put at this object's origin without rotation, so it stands
                // and turns exactly with the opponent object.
                model->transform()->setParent(transform());
                model->transform()->setLocalPosition(platform::vec3::zero);
                model->transform()->setLocalRotation(platform::identityRotation);
            }
        }
    }
    childAnimator.clear();
    Animator* own = animator.get();
    for (Animator* a : getComponentsInChildren<Animator>()) {
        childAnimator.emplace_back(a);
        // An animator on an object tagged "OponentTeam" is listed in childAnimator but stays
        // enabled and gives no avatar.
        if (a->gameObject()->compareTag("OponentTeam")) continue;
        if (own) {
            // With several untagged animators, each hands over its avatar in turn and the last
            // one's stays.
            own->setAvatar(a->avatar());
            own->rebind();
        }
        // Switched off so that it does not pose the same model against the opponent's own
        // animator.
        a->setEnabled(false);
    }
}

void AiAnimation::setFloat(std::string_view name, float value) {
    if (Animator* a = animator.get()) a->setFloat(name, value);
}

void AiAnimation::setBool(std::string_view name, bool value) {
    if (Animator* a = animator.get()) a->setBool(name, value);
}

void AiAnimation::playAnimation(const std::string& name) {
    if (name.empty()) return;
    setBool(name, true);
}

void AiAnimation::stopAnimation(const std::string& name) {
    // currentAnimation may still be empty, and callers pass it without checking.
    if (name.empty()) return;
    // During a combo the attack flag cannot be lowered through this method. waitForAttackEnd() and
    // Update() use setBool() directly, so they still can.
    if (name == "attack" && GameConstants::EnemyComboStatus) return;
    setBool(name, false);
}

void AiAnimation::stopCurrentAnimation() { stopAnimation(currentAnimation); }

// Lowers the competing flags before raising attack, and sets AttackBlend first so that the state
// starts with the right move. If an attack was already current, its flag is lowered and raised
// again within this call.
void AiAnimation::Hit(int attackType) {
    if (!enemyStanding()) return;
    stopAnimation("idle");
    stopAnimation("walking");
    stopAnimation("dodge");
    stopAnimation(currentAnimation);
    setFloat("AttackBlend", static_cast<float>(attackType));
    playAnimation("attack");
    currentAnimation = "attack";
    GameConstants::enemyCalledTheAttack = false;
}

void AiAnimation::Impact(int hitType) {
    if (!enemyStanding() || GameConstants::EnemyComboStatus) return;
    // ImpactAnimation() takes no argument and reads the type from this member, so it has to be
    // stored before the routine starts.
    impactType = hitType;
    if (isDead) return;
    startRoutine(ImpactAnimation());
}

// Plays one hit reaction: marks the opponent as hit, shortens its wait for the next attack, pauses
// as the hit type requires, then raises the impact flag. The end of the pose is left to
// waitForImpactEnd().
platform::Routine AiAnimation::ImpactAnimation() {
    AiScript::currentState = AiScript::EnemyState::impact;
    impactStarted = true;
    const int n = impactType;
    if (AiScript* ai = AiScript::instance.get()) {
        float& wait = ai->timeForNextAttack;
        // Being hit brings the next attack nearer. A wait of 3 gives a share of 0.5 and leaves
        // 1.5; a wait of 1 has its share capped at 1 and drops to 0; a wait of 10 has it raised to
        // 0.25 and leaves 7.5. Waits up to 0.5 are not touched.
        if (wait > 0.5f) {
            const float share = platform::Mathf::clamp(1.5f / wait, 0.25f, 1.0f);
            wait = wait - share * wait;
        }
    }
    // The type selects one of three courses: up to 10 the reaction is held back 0.17 seconds, 11
    // to 29 it starts at once, and from 30 on the opponent also has to get up afterwards.
    if (n <= 10) {
        co_await platform::waitSeconds(0.17f);
    } else if (n >= 30) {
        setBool("GetUp", true);
        // Numbers the get-up from 1: type 30 gives 1, type 48 gives 19.
        getUp = n - 29;
        if (n <= 48) {
            // Types 31, 38 and 42 use get-up value 3, the others from 30 to 48 use 0. Above 48 a
            // different parameter, GetUp_Initial, is set instead.
            setFloat("GetUpValue", (n == 31 || n == 38 || n == 42) ? 3.0f : 0.0f);
        } else {
            setFloat("GetUp_Initial", 0.0f);
        }
        if (n == GameConstants::Table_Attack) co_await platform::waitSeconds(0.6f);
    }
    HitDamage = true;
    setFloat("ImpactBlend", static_cast<float>(n));
    currentAnimation = "impact";
    playAnimation("impact");
    // impactStarted stays true a quarter second longer, which covers the gap until the impact
    // state arms its own wait. Without it Update() could take that gap for a stuck exchange.
    co_await platform::waitSeconds(0.25f);
    impactStarted = false;
}

// The handle is kept so that Update() can tell whether this wait is still running or was
// cancelled.
void AiAnimation::WaitForAttack(float wait) { attackWait_ = startRoutine(waitForAttackEnd(wait)); }

void AiAnimation::WaitForImpact(float wait) { impactWait_ = startRoutine(waitForImpactEnd(wait)); }

platform::Routine AiAnimation::waitForAttackEnd(float wait) {
    // Ends slightly before the clip does: a state of 1.2 seconds is released after 1.15.
    co_await platform::waitSeconds(wait - 0.05f);
    setBool("attack", false);
    AiScript::currentState = AiScript::EnemyState::idle;
    waitingForAttack = false;
    // Called after the state is idle again, so the decision code finds the opponent free.
    if (AiScript* ai = AiScript::instance.get()) ai->endExchange();
}

platform::Routine AiAnimation::waitForImpactEnd(float wait) {
    // Released 0.2 seconds early, so a state of 1.2 seconds ends after 1.0. GetUp is lowered along
    // with impact, since heavy hits raise both.
    co_await platform::waitSeconds(wait - 0.2f);
    setBool("impact", false);
    setBool("GetUp", false);
    AiScript::currentState = AiScript::EnemyState::idle;
    waitingForImpact = false;
}

// Tells whether the animator is still busy with an action. A transition counts as busy, because
// the pose just asked for may be on its way in; an action state that has played through once
// (normalized time 1 or more) does not.
bool AiAnimation::stateIsAttackOrImpact() const {
    const Animator* a = animator.get();
    if (!a || a->layerCount() == 0) return false;
    if (a->isInTransition(0)) return true;
    const platform::AnimatorStateInfo info = a->getCurrentAnimatorStateInfo(0);
    const bool actionState = info.isName("attack") || info.isName("impact") || info.isName("getUp");
    return actionState && info.normalizedTime < 1.0f;
}

void AiAnimation::Update() {
    // The end-of-animation waits are the only releases of the opponent's action state, and
    // stopping this component's routines from outside (the human's reaction or combo button,
    // the opponent's own attack choice) cancels them. When that leaves the opponent marked
    // as attacking or hit with no wait, no impact sequence and no pending attack, and its
    // animation is not playing an action any more, the exchange is ended here instead of
    // freezing the decision loop until the next impact.
    const auto state = AiScript::currentState;
    AiScript* ai = AiScript::instance.get();
    // Each condition names something that could still finish the exchange by itself. Without an
    // AiScript instance no attack counts as pending.
    const bool stuck = (state == AiScript::EnemyState::attack || state == AiScript::EnemyState::impact) &&
                       !attackWait_.running() && !impactWait_.running() && !impactStarted &&
                       !(ai && ai->attackPending()) && !stateIsAttackOrImpact();
    if (!stuck) {
        // The grace time has to pass in one unbroken run: a single frame that is not stuck starts
        // the count again.
        stuckFor_ = 0.0f;
        return;
    }
    // Give the animation a moment to take up a pose that was just asked for.
    stuckFor_ += platform::Time::deltaTime();
    if (stuckFor_ < kStuckGrace) return;
    stuckFor_ = 0.0f;
    // Lowers the flag that belongs to the state read at the top of this update. An impact may have
    // raised GetUp as well, so that goes too.
    setBool(state == AiScript::EnemyState::attack ? "attack" : "impact", false);
    if (state == AiScript::EnemyState::impact) setBool("GetUp", false);
    waitingForAttack = false;
    waitingForImpact = false;
    AiScript::currentState = AiScript::EnemyState::idle;
    if (ai) ai->endExchange();
    platform::Log::info("Enemy action ended without its end-of-animation wait");
}

void AiAnimation::playWarmUpAnimation() {
    if (!enemyStanding()) return;
    currentAnimation = "entry";
    playAnimation("entry");
    setFloat("BlendValue", 1.0f);
}

// Has no check for remaining life, unlike the other poses, since it is meant for an opponent whose
// life is gone.
void AiAnimation::playDeathAnimation() {
    // Cancels the end-of-animation waits and any running hit reaction, so none of them can raise
    // or lower flags after the fall.
    stopAllRoutines();
    setBool("death", true);
    // Every attack state that finds the opponent down asks for the death pose again; the
    // death sound belongs to the knock-out, once.
    if (!deathPlayed_) {
        deathPlayed_ = true;
        if (GameObject* sound = GameObject::findWithTag("SoundEffectManager")) {
            sound->sendMessage("playPlayerDeathSound", {}, platform::MessageOptions::DontRequireReceiver);
        }
    }
    setFloat("DeathValue", deathBlendValue);
    // Comes last: with the component off, Update() no longer runs its stuck check on a fallen
    // opponent.
    setEnabled(false);
}

// The match victory is selected by PostMatch at 1. The two round results raise the same postMatch
// flag but choose their pose through BlendValue, 0 for a won round and 0.5 for a lost one.
void AiAnimation::playVictoryAnimation() {
    if (!enemyStanding()) return;
    stopAnimation(currentAnimation);
    setFloat("PostMatch", 1.0f);
    setBool("postMatch", true);
}

void AiAnimation::playRoundVictoryAnimation() {
    if (!enemyStanding()) return;
    stopAnimation(currentAnimation);
    setFloat("BlendValue", 0.0f);
    setBool("postMatch", true);
}

void AiAnimation::playRoundDefeatAnimation() {
    if (!enemyStanding()) return;
    stopAnimation(currentAnimation);
    setFloat("BlendValue", 0.5f);
    setBool("postMatch", true);
}

void AiAnimation::playRoundBreakAnimation() {
    if (!enemyStanding()) return;
    stopAnimation(currentAnimation);
    stopAnimation("dodge");
    playAnimation("walking");
    setFloat("BlendValue", 1.0f);
    playAnimation(currentAnimation);
}

// currentAnimation is changed only after the old one was stopped; the other way round the old flag
// would stay raised.
void AiAnimation::tauntAnimation() {
    if (!enemyStanding()) return;
    stopAnimation(currentAnimation);
    currentAnimation = "taunt";
    playAnimation("taunt");
    setFloat("BlendValue", 0.0f);
}

// Picks the walking variant from the sign of the z velocity: 0.8 for negative, 0.6 for positive.
// At exactly 0, or without a CharacterController, the current pose is left as it is.
void AiAnimation::playNonCombatAnimations() {
    if (!enemyStanding()) return;
    if (!walking || AiScript::enemyCurrentState == AiScript::enemyState::breathing) return;
    float forward = 0.0f;
    if (auto* controller = getComponent<platform::CharacterController>()) forward = controller->velocity().z;
    if (forward < 0.0f) {
        setFloat("BlendValue", 0.8f);
    } else if (forward > 0.0f) {
        setFloat("BlendValue", 0.6f);
    } else {
        return;
    }
    currentAnimation = "idle";
    playAnimation("idle");
}

void AiAnimation::stopEntry() { setBool("entry", false); }

// While canWalk is false the requested speed is replaced by 0, so callers can go on sending
// speeds.
void AiAnimation::Walk(float w) { setFloat("Walk", canWalk ? w : 0.0f); }

void AiAnimation::Sprint(bool sp) { setFloat("Sprint", sp ? 2.0f : 1.0f); }

// Both steps are needed: the flag blocks later speeds until Walk_Start(), and the 0 stops the walk
// already showing.
void AiAnimation::Walk_Stop() {
    canWalk = false;
    setFloat("Walk", 0.0f);
}

void AiAnimation::Walk_Start() { canWalk = true; }

// Lowers the flag at once, but gettingUp is cleared half a second later by StopGetUpAnimation(),
// which invoke() finds by that name.
void AiAnimation::stopGetUp() {
    setBool("GetUp", false);
    invoke("StopGetUpAnimation", 0.5f);
}

void AiAnimation::StopGetUpAnimation() {
    setBool("GetUp", false);
    gettingUp = false;
}

void AiAnimation::Dead() { isDead = true; }

// Reads the animator's flag, not the state it is playing, so it is true from the moment the attack
// is asked for. The impact query below works the same way.
bool AiAnimation::isPlayingPunchAnimation() const {
    const Animator* a = animator.get();
    return a && a->getBool("attack");
}

bool AiAnimation::isPlayingImpactAnimation() const {
    const Animator* a = animator.get();
    return a && a->getBool("impact");
}

void AiAnimation::changeScriptReferenceForSecondaryPlayer() {
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        if (GameObject* current = lm->currentPlayer.get()) playerAnimationScript = current->getComponent<playerAnimation>();
    }
    platform::Log::info("change script refernce updated...");
}

// Dodges a punch, and does so only while the human's attack is showing. Without a known human
// script, or once the opponent is down, nothing happens.
void AiAnimation::Block(const std::string& hitType) {
    if (!enemyStanding() || isDead) return;
    const playerAnimation* human = playerAnimationScript.get();
    if (!human || !human->isPlayingPunchAnimation()) return;
    if (GameConstants::isSoundOn() && attackDodged) {
        if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(attackDodged);
    }
    struct Kind {
        const char* name;
        float blend;
    };
    // Maps the human's punch to a dodge variant; three of the punches share 0. Names are compared
    // exactly, capitals included, and an unlisted one leaves BlendValue as it was while the dodge
    // still plays.
    static const Kind kinds[] = {{"jab", 2.0f},          {"cross", 1.0f},     {"uppercutleft", 0.0f},
                                 {"uppercutright", 0.0f}, {"hook_left", 4.0f}, {"hook_Right", 5.0f},
                                 {"double_punch", 0.0f}};
    for (const Kind& k : kinds) {
        if (hitType == k.name) {
            setFloat("BlendValue", k.blend);
            break;
        }
    }
    stopAnimation(currentAnimation);
    currentAnimation = "dodge";
    playAnimation("dodge");
}

void AiAnimation::punchEffects(int effect) {
    const std::string path = "Effects/HitEffect" + std::to_string(effect);
    platform::TemplateRef effectTemplate = platform::Resources::loadTemplate(path);
    if (!effectTemplate) return;
    GameObject* made = platform::instantiate(effectTemplate);
    // Placed 2.5 units above the opponent's origin rather than at a grip.
    if (made) made->transform()->setPosition(transform()->position() + platform::Vector3(0.0f, 2.5f, 0.0f));
}

// The methods that can be called by name. The strings used with invoke() in this class,
// "stopEntry" and "StopGetUpAnimation", have to stay in step with the entries here.
const platform::MethodTable& AiAnimation::methods() const {
    static const auto table = platform::MethodTable::of<AiAnimation>({
        {"Impact", &AiAnimation::Impact},
        {"Dead", &AiAnimation::Dead},
        {"stopEntry", &AiAnimation::stopEntry},
        {"StopGetUpAnimation", &AiAnimation::StopGetUpAnimation},
        {"Block", &AiAnimation::Block},
        {"punchEffects", &AiAnimation::punchEffects},
        {"Walk_Start", &AiAnimation::Walk_Start},
        {"Walk_Stop", &AiAnimation::Walk_Stop},
        {"Covered", &AiAnimation::Covered},
        {"Uncovered", &AiAnimation::Uncovered},
        {"playAnimation", &AiAnimation::playAnimation},
        {"stopAnimation", &AiAnimation::stopAnimation},
        {"tauntAnimation", &AiAnimation::tauntAnimation},
        {"playRoundBreakAnimation", &AiAnimation::playRoundBreakAnimation},
        {"playRoundVictoryAnimation", &AiAnimation::playRoundVictoryAnimation},
        {"playRoundDefeatAnimation", &AiAnimation::playRoundDefeatAnimation},
        {"playNonCombatAnimations", &AiAnimation::playNonCombatAnimations},
        {"stopCurrentAnimation", &AiAnimation::stopCurrentAnimation},
        {"StopImpact", &AiAnimation::StopImpact},
        {"changeScriptReferenceForSecondaryPlayer", &AiAnimation::changeScriptReferenceForSecondaryPlayer},
        {"playIdleAnimation", &AiAnimation::playIdleAnimation},
        {"stopAllAnimations", &AiAnimation::stopAllAnimations},
    });
    return table;
}

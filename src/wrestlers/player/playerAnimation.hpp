#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorStateInfo.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/AudioClip.hpp"

// The human wrestler's animation component. It drives the one animator of the wrestler
// object, bound to whichever tag-team model is in the ring; it starts walking, sprinting,
// attacks, impacts, get-ups, dodges, poses and death through the animator's parameters, runs
// the routines that end the attack and impact animations and give the combat lock back,
// plays the guard clips and keeps the guard flag, and holds the pending hit of the exchange
// under way, which the attack state applies at its hit frame.
class playerAnimation : public platform::Behaviour {
public:
    // The latest instance; every other component reaches the human's animation through it.
    static platform::Ref<playerAnimation> Share;
    static bool isCovered;          // the guard is up
    static int totalPunchDefended;  // opponent hits caught in the present guard
    static void resetStatics();

    // Template values.
    platform::AudioClipRef attackDodged;
    platform::Ref<platform::GameObject> playerContainer; // holds the bench models not in the ring

    // State.
    bool isDead = false;
    int impactType = 0;
    bool walking = false;
    float totTime = 0.0f;
    bool reEnter = false;
    platform::Ref<platform::Animator> animator;
    platform::AnimatorStateInfo animationState;
    std::string currentAnimation;
    bool gettingUp = false;
    bool canWalk = true;
    platform::RoutineHandle impactCoroutine;
    std::vector<platform::Ref<platform::Animator>> childAnimator;
    bool waitingForAttack = false;
    bool waitingForImpact = false;

    // The pending hit. Each direction keeps its own amount, so that a hit that was never
    // applied cannot carry another exchange's damage; `causedDamage` mirrors the amount
    // filled last. Fill it through pendHitOnEnemy / pendHitOnPlayer.
    bool hitOnPlayer = false;
    bool hitOnEnemy = false;
    bool wasCombo = false;
    float causedDamage = 0.0f;
    void pendHitOnEnemy(float amount);
    void pendHitOnPlayer(float amount);
    // Forgets a pending hit of one direction (the attack state ended before its hit frame).
    void clearPendingHit(bool onPlayer);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void AssignAvatar();
    void Sprint(bool sp);
    void Walk(float w);
    void playAnimation(const std::string& name);
    void stopAnimation(const std::string& name);
    void playWarmUpAnimation();
    void playRoundBreakAnimation();
    void playRoundVictoryAnimation();
    void playRoundDefeatAnimation();
    void resetAnimation();
    void Defended(const std::string& attackType);
    // Applies the pending hit, the opponent's on the human first.
    void DamageDone(bool isCombo);
    // Applies the pending hit of one direction only: the attack state of the human applies
    // the human's hit, the opponent's attack state the opponent's.
    void DamageDoneBy(bool byHuman, bool isCombo);
    // The end-of-attack and end-of-impact routines, armed by the state behaviours.
    void WaitForAttack(float wait);
    void WaitForImpact(float wait);
    void stopGetUp();
    void StopGetUpAnimation();
    bool isPlayingPunchAnimation() const;
    bool isPlayingImpactAnimation() const;
    void playIdleAnimation() {}

    // Message receivers.
    void Attack(int attackType);
    void Impact(int hitType);
    void Dead();
    void Victory();

    // Animation events of the wrestler clips.
    void Walk_Stop();
    void Walk_Start();
    void Block(const std::string& hitType);
    void tauntAnimation();
    void punchEffects(int effect);
    void playerEffects();
    void Covered();
    void Uncovered();
    void StopAllAnimations_ForDeath();
    void playNonCombatAnimations();
    void stopAllAnimations() {}
    // Delayed call 5 s after a tag-in: the ring wall goes back on its layer.
    void changeLayer();

    const platform::MethodTable& methods() const override;

private:
    platform::Routine attackEnd(float wait);
    platform::Routine impactEnd(float wait);
    platform::Routine impactSequence(int hitType);
    platform::Routine uncover();
    platform::Routine coveredWait();
    bool bound() const { return animator.valid(); }
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void clearCurrent();
    bool inState(std::string_view name) const;

    std::optional<float> damageOnPlayer_;
    std::optional<float> damageOnEnemy_;
    bool deathLogged_ = false;
};

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/services/AudioClip.hpp"

class playerAnimation;

// Plays the computer opponent's animations. Every component that animates the opponent sets
// its parameters on the one animator held in `animator`, which drives the model of the
// tag-team member in the ring. It starts the attack pose, runs the timed impact sequence
// with its knock-down choice, returns the opponent's action state to idle at the end of
// its attack and impact animations, and plays the entrance, death, victory and dodge poses.
class AiAnimation : public platform::Behaviour {
public:
    // Template values.
    platform::Ref<platform::GameObject> enemyContainer; // where the members not in the ring wait
    platform::AudioClipRef attackDodged;
    bool walking = false; // allows the non-combat poses

    // State.
    platform::Ref<platform::Animator> animator;
    std::string currentAnimation; // bool parameter of the pose last started; empty: none
    bool isDead = false;
    int impactType = 0;
    bool impactStarted = false;
    bool HitDamage = false;
    int getUp = 0;
    bool waitingForAttack = false;
    bool waitingForImpact = false;
    bool canWalk = true;
    bool gettingUp = false;
    float waitAfterCombo = 1.0f;
    std::vector<platform::Ref<platform::Animator>> childAnimator;
    platform::Ref<playerAnimation> playerAnimationScript;
    float deathBlendValue = 0.0f;

    // The latest opponent animation component.
    static platform::Ref<AiAnimation> Share;
    static void resetStatics();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void AssignAvatar();
    void Hit(int attackType);
    void Impact(int hitType);
    void WaitForAttack(float wait);
    void WaitForImpact(float wait);

    void playWarmUpAnimation();
    void playDeathAnimation();
    void playVictoryAnimation();
    void playRoundVictoryAnimation();
    void playRoundDefeatAnimation();
    void playRoundBreakAnimation();
    void tauntAnimation();
    void playNonCombatAnimations();
    void playAnimation(const std::string& name);
    void stopAnimation(const std::string& name);
    void stopCurrentAnimation();
    void stopEntry();
    void Walk(float w);
    void Sprint(bool sp);
    void stopGetUp();
    void StopGetUpAnimation();
    void Dead();
    bool isPlayingPunchAnimation() const;
    bool isPlayingImpactAnimation() const;
    void resetAnimation() {}
    void StopImpact() {}
    void changeScriptReferenceForSecondaryPlayer();
    void playIdleAnimation() {}
    void stopAllAnimations() {}

    // Animation events of the opponent's clips.
    void Block(const std::string& hitType);
    void punchEffects(int effect);
    void Walk_Start();
    void Walk_Stop();
    void Covered() {}
    void Uncovered() {}

    const platform::MethodTable& methods() const override;

private:
    platform::Routine ImpactAnimation();
    platform::Routine waitForAttackEnd(float wait);
    platform::Routine waitForImpactEnd(float wait);
    // Sets a parameter on `animator` when it is bound.
    void setFloat(std::string_view name, float value);
    void setBool(std::string_view name, bool value);
    bool bound() const { return animator.valid(); }
    bool stateIsAttackOrImpact() const;

    platform::RoutineHandle attackWait_;
    bool deathPlayed_ = false;
    static constexpr float kStuckGrace = 0.5f;
    float stuckFor_ = 0.0f;
    platform::RoutineHandle impactWait_;
};

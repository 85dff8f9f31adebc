#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

class AiAnimation;

// The computer opponent's brain. Every frame it measures the gap to the human wrestler,
// turns towards him, regains stamina and, while neither wrestler acts, runs the decision
// loop: it counts down the wait before its next attack, asks the walk to close in and
// attacks from the right gap with an attack drawn at random. It also decides when to fetch
// a ring weapon and when to tag out, keeps the opponent's stamina, and takes the human's
// hits off the opponent's life.
class AiScript : public platform::Behaviour {
public:
    // The opponent's own action state.
    enum class EnemyState : int { idle = 0, attack, impact, substitute, weapon, death };
    // The opponent's round phase, set by the match flow.
    enum class enemyState : int {
        offensive = 0,
        defensive,
        breathing,
        WARM_UP,
        ROUND_BREAK,
        ROUND_VICTORY,
        ROUND_DEFEAT,
        IDLE,
        WALKING,
        ATTACKING,
        IMPACTING,
        SUBSTITUTION,
        SUBSTITUTION_MID,
        SUBSTITUTION_DONE,
        WEAPON,
        VICTORY,
        DEATH,
        NONE
    };

    static EnemyState currentState;
    static enemyState enemyCurrentState;
    static platform::Ref<AiScript> instance;
    static void resetStatics();

    // Template values.
    platform::Ref<platform::GameObject> player; // the human wrestler
    float stamina = 100.0f;
    float life = 100.0f;
    float rotSpeed = 5.0f;
    int staminaRecuperationFactor = 10;
    bool canAutoRotate = true;
    int maxSubs = 2;
    bool isSubAllowed = true;
    platform::Vector2 weaponAttackRatio{4.0f, 20.0f};
    float timeForNextWeapon = 0.0f;
    bool canAttackWithWeapon = false;
    float maxDistanceForAttack = 0.9f;
    bool testDamage = false;
    int damageForTest = 0;
    bool canRegenerateStamina = true;
    bool canAttack = true;

    // State.
    float timeForNextAttack = 6.0f;
    bool attackWhenSubstitute = false;
    int hitType = 0;
    float damageCaused = 0.0f;
    float distOponente = 0.0f;
    bool isDead = false;
    bool isVictory = false;
    bool isCovered = false;
    bool hit = false;
    bool shouldHitWithWeapon = false;
    std::vector<platform::Ref<platform::GameObject>> Weapons;
    platform::Ref<platform::GameObject> pickedWeapon;
    bool subChecked = false;
    bool canSubstitute = false;
    bool subStarted = false;
    int totalSubs = 0;
    int rndm = 0;
    platform::Ref<AiAnimation> iaAnimationScript;
    platform::Vector3 vect{0.0f};
    platform::Vector3 restPosition{1.01f, 0.08f, 5.0f};
    platform::Vector3 attackPosition{0.69f, 0.08f, 1.0f};
    platform::Vector3 defensePosition{0.76f, 0.08f, 1.5f};
    // The opponent's last hit was caught by the human's guard: no impact animation of the
    // human will give the combat lock back, so the end of the opponent's attack does.
    bool hitWasBlocked = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void GameStarted();
    void DisableEntry();
    void disableAttack();
    void enableHit();
    void MakeDecisions();
    void Attack();
    void AttackNow();
    void SetPosition();
    void AttackingCombo();
    void DecideForWeapon();
    void GoForWeapon();
    void AttackWithWeapon();
    void CallAttack();
    void Substitute();
    void RegenerateStamina();
    void initiatePlayerReaction(float damage, int type);
    void LoseLife(float amount);
    void Dead();
    void Victory();
    void changeCameraStateForDeath();
    void Impact() {}
    void setPositions();

    // Animation events of the opponent's clips.
    void Covered() { isCovered = true; }
    void Uncovered() { isCovered = false; }
    void Damage();
    void resumeNormalSpeed();
    void Offensive() {}
    void Defensive() {}
    void Takebreath() {}
    void FightAgain() {}
    void waitForCombo();

    // An attack has been chosen or called and is not delivered yet.
    bool attackPending() const;
    // The opponent's attack animation has ended: a hit that the human's guard caught gives
    // the combat lock back here (no impact animation of the human will).
    void endExchange();

    const platform::MethodTable& methods() const override;

private:
    platform::Routine LoseStamina(float amount);
    void substituteDecision();
    bool ringAllowsWeapons() const;
    float baseDamage(int type) const;
};

#pragma once
#include <array>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

class playerAnimation;
class playerStatus;

// The human wrestler's combat component. It owns the one combat lock of the match and the
// human's round phase, runs the attack cooldown, decides for each attack whether the hit
// lands at the present gap, sends the hit's reaction to the opponent, moves the human to the
// attack's snap distance and reports every attack to the match driver. Every frame it also
// plays the warm-up, round-break and match-end poses from the human's phase.
class playerCombat : public platform::Behaviour {
public:
    // The combat lock: whoever starts an action takes it.
    enum class myPlayerState : int { idle = 0, attack, impact, substitute, weapon, death, afterDeath };
    // The human's round phase, set by the match flow.
    enum class playerState : int {
        offensive = 0,
        defensive,
        breathing,
        idle,
        WARM_UP,
        ROUND_BREAK,
        ROUND_VICTORY,
        ROUND_DEFEAT,
        Default_State
    };

    static myPlayerState currentState;
    static playerState playerCurrentState;
    static void resetStatics();

    // Template values.
    float attackRatio = 0.3f; // the attack cooldown in seconds
    int staminaLoose_SimpleAttack = 20;
    int staminaLoose_Combos = 45;
    bool testMode = false;
    float damageForTest = 80.0f;
    float distanceToHit = 3.0f;

    // State.
    platform::Ref<playerAnimation> playerAnimationScript;
    platform::Ref<playerStatus> playerStatusScript;
    platform::Ref<platform::GameObject> enemy;
    float timeForNextAttack = 0.0f;
    bool canAct = true;
    bool isDead = false;
    float damageCaused = 0.0f;
    bool isWarmedUp = false;
    float maxDistanceForAttack = 0.9f;
    platform::Vector3 vect{0.0f};
    // The snap-distance tables themselves (shared with the game state, not copies).
    std::array<float, 20>* distanceToHitSimple = nullptr;
    std::array<float, 20>* distanceToHitCombo = nullptr;
    std::array<float, 40>* distanceToHitGetupCombo = nullptr;

    void Start() override;
    void Update() override;

    // Entry of every human attack: takes the lock and sends "Attack" to the own object.
    void CallAttack(int attackType);
    // The guard: "block_1" raises it, "block_3" lowers it.
    void CallDefense(const std::string& defenseType);
    // Receiver of "Attack": damage, reach, reaction, snap, hit statistics.
    void Attack(int attackType);
    // The hit reaches the opponent: slow motion, "Impact", and the pending hit.
    void initiatePlayerReaction(float damage, int attackType);
    // Moves the human straight towards (or away from) the opponent to the snap distance.
    void SetPosition();
    // Receiver of "Impact": restarts the cooldown.
    void Impact();
    // Receiver of "Dead".
    void Dead();
    // Tuning handler: stores the three distance tables in the preference store.
    void SaveDistanceValues();
    // Delayed call 3 s after a combo started: the opponent's weapon controller leaves
    // combo mode.
    void endComboAttack();

    // Base damage of an attack type for the human's side.
    static float baseDamage(int attackType);

    const platform::MethodTable& methods() const override;

private:
    playerStatus* status();
};

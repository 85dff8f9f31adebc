#pragma once

// The computer opponent's decision component. For now it holds the opponent's own
// action state, which every match starts idle, and its round phase.
class AiScript {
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

    static void resetStatics();
};

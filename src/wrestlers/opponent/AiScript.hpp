#pragma once

// The computer opponent's decision component. For now it holds the opponent's own
// action state, which every match starts idle.
class AiScript {
public:
    enum class EnemyState : int { idle = 0, attack, impact, substitute, weapon, death };

    static EnemyState currentState;

    static void resetStatics();
};

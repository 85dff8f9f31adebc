#pragma once

// The human wrestler's combat component. For now it holds the one combat lock of the
// match: whichever side starts an action takes it, the end of the attack or impact
// animation frees it, and every match starts with it idle.
class playerCombat {
public:
    enum class myPlayerState : int { idle = 0, attack, impact, substitute, weapon, death, afterDeath };

    static myPlayerState currentState;

    static void resetStatics();
};

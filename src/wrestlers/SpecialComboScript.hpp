#pragma once
#include "platform/core/Engine.hpp"

// The combo effects of an animated wrestler: handlers of the events placed in the clips its
// animator plays, which play the attack and weapon sounds and spawn the hit effects at the
// attacker's grip (the human's while the combat lock is `attack`, else the opponent's); in
// the daily challenge the player's landed punches burst cash and add to the cash counter.
// It sits on the object of the animator that plays the clips (events are delivered there).
class SpecialComboScript : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> ringCenter; // the object tagged "RingCenter"

    void Start() override;

    void punchEffects();
    void soundEffects();
    void SimplePunches();
    void WeaponHit(float spanTime);
    void weaponHitEffects();

    const platform::MethodTable& methods() const override;

private:
    static bool humanAttacks();
    static platform::GameObject* attackerGrip();
    static void spawnAt(const std::string& path, platform::GameObject* grip);
};

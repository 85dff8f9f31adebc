#pragma once
#include "platform/core/Engine.hpp"

// The combo effects of an animated wrestler model: handlers of the events placed in its
// animation clips, which play the attack and weapon sounds and spawn the hit effects at the
// attacker's grip (the human's while the combat lock is `attack`, else the opponent's).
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

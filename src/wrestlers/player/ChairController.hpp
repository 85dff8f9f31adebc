#pragma once
#include "platform/core/Engine.hpp"

// The human wrestler's ring-weapon controller: picks up the weapon in reach, throws it in the
// weapon attack and drops it when a combo starts. For now it holds what the fight reads of
// it; picking up, carrying and throwing come with the ring weapons.
class ChairController : public platform::Behaviour {
public:
    static platform::Ref<ChairController> _instance;
    static void resetStatics();

    bool weaponAttackCompleted = false;
    bool focusWeapon = false; // a thrown weapon is in flight: the match camera follows it

    void Awake() override;
    // Binds the weapon grips of the wrestler in the ring.
    void setHandsForChair() {}
    // Picks up the weapon in reach.
    void AttackChairButtonCalled() {}
    // Throws the carried weapon in the weapon attack.
    void ThrowChair_sec() {}
    // Drops the carried weapon.
    void DropChair() {}
};

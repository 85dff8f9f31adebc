#pragma once
#include "platform/core/Engine.hpp"
#include "platform/physics/CharacterController.hpp"

// The ring props on the computer opponent's side. For now it holds what the fight itself
// needs: the bodies' set-up around combos (both wrestlers' gravity off and the opponent on
// its own collision layer for the combo's 3 s) and putting a prop into the opponent's hand.
// Fetching, holding and throwing a weapon come with the opponent's weapons.
class AiWeaponController : public platform::Behaviour {
public:
    static platform::Ref<AiWeaponController> _instance;
    static void resetStatics();

    platform::Ref<platform::GameObject> chairGrip; // the opponent's grip point
    bool inComboAttack = false;
    bool focusWeapon = false; // a thrown weapon is in flight: the match camera follows it

    void Awake() override;

    void InComboAttack();
    void Not_inComboAttack();
    void DisableCollider();
    void EnableCollider();
    void setHandsForChair();
    void AssignToHand(platform::GameObject* target);

    const platform::MethodTable& methods() const override;
};

#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Rigidbody.hpp"

// The ring props on the computer opponent's side, on the opponent object beside AiScript:
// it puts a prop into the opponent's hand when the weapon walk arrives (AttackChairButtonCalled),
// holds it there, throws it at the human when the weapon attack's animation reaches its throw
// (ThrowChair_sec from the attack state), lets it come to rest, keeps an idle prop inside the
// ring box, and switches the bodies' gravity and collision layers around combos and the
// human's tag-outs. The human's ChairController mirrors it; the two share the props.
class AiWeaponController : public platform::Behaviour {
public:
    static platform::Ref<AiWeaponController> _instance;
    static void resetStatics();

    platform::Ref<platform::GameObject> chairGrip;       // tagged "EnemyChairGrip"
    platform::Ref<platform::GameObject> pickupChair;     // held, or the last one held
    platform::Ref<platform::GameObject> tempCollided_GO; // the prop of the pick-up under way
    platform::Ref<platform::CharacterController> colliderThis;
    platform::Ref<platform::Rigidbody> p_rbody;
    platform::Ref<platform::BoxCollider> p_collider;
    bool isChairIdle = true;
    bool focusWeapon = false; // a thrown weapon is in flight: the match camera follows it
    bool inComboAttack = false;
    float forceToThrow = 8000.0f;
    float forceForHeavyObjects = 2500.0f;
    float force = 0.0f;
    platform::Vector2 x_MinMax{-5.6f, 5.8f};
    platform::Vector2 y_MinMax{0.1f, 4.0f};
    platform::Vector2 z_MinMax{-3.8f, 4.22f};
    float divisionValue = 3.0f;
    float yPositioin = 0.4f;
    platform::Ref<platform::GameObject> itemsContainer; // never set: a dropped prop goes to the root

    void Awake() override;
    void Start() override;
    void Update() override;

    void setHandsForChair();
    void AttackChairButtonCalled(platform::GameObject* weapon);
    void AssignPosition();
    void StopPickUp_Anim();
    void ThrowChair_sec();
    void ThrowChair();
    void SetChair_OnGround();
    void TriggerOn();
    void DropChair();
    void TurnGravity();
    void AssignToHand(platform::GameObject* target);
    void ReleaseChair();
    void InComboAttack();
    void Not_inComboAttack();
    void DisableCollider();
    void EnableCollider();
    void DecreaseCollider();
    void IncreaseCollider();
    void ChangeCameraFocus();
    void AskPlayerToGoBack();

    const platform::MethodTable& methods() const override;

private:
    void setOwnBool(const char* name, bool on) const;
};

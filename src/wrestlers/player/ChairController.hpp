#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Rigidbody.hpp"

// The human wrestler's ring weapons, on the wrestler's reach trigger (the object tagged
// "PlayerCollider"). It notices a prop in reach, picks it up into the grip of the right hand,
// keeps it there, throws it at the opponent when the weapon attack's animation reaches the
// throw, drops it when a combo starts, keeps a lying prop inside the ring, and at the end of
// a briefcase match carries the ladder to "StairStart", sets up the ring's ladder and starts
// the climb. Called by the touch panel (pick-up, drop), the attack state (throw), the
// opponent's pick-up (ReleaseChair) and the tag-in (setHandsForChair).
class ChairController : public platform::Behaviour {
public:
    static platform::Ref<ChairController> _instance; // the first created
    static void resetStatics();

    platform::Ref<platform::GameObject> chairGrip;      // tagged "ChairGrip"
    platform::Ref<platform::GameObject> pickupChair;    // held, or last thrown or dropped
    platform::Ref<platform::GameObject> tempCollided_GO; // the prop in reach
    platform::Ref<platform::GameObject> ladder;         // the ladder being carried
    platform::Ref<platform::BoxCollider> colliderThis;  // the reach trigger
    platform::Ref<platform::CharacterController> c_Controller;
    platform::Ref<platform::Rigidbody> p_rbody;
    platform::Ref<platform::BoxCollider> p_collider;
    float forceToThrow = 8000.0f;
    float forceForHeavyObjects = 2500.0f;
    float force = 0.0f;
    float yPositioin = 0.4f;
    bool isChairIdle = true;
    bool focusWeapon = false; // a thrown weapon is in flight: the match camera follows it
    float divisionValue = 3.0f;
    platform::Vector2 x_MinMax{-5.6f, 5.8f};
    platform::Vector2 y_MinMax{0.1f, 4.0f};
    platform::Vector2 z_MinMax{-3.8f, 4.22f};
    bool weaponAttackCompleted = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;

    void setHandsForChair();
    void AttackChairButtonCalled();
    void AssignPosition();
    void StopPickUp_Anim();
    void ThrowChair_sec();
    void ThrowChair();
    void TurnControllerOn();
    void SetChair_OnGround();
    void TriggerOn();
    void DropChair();
    void TurnGravity();
    void ReleaseChair();
    void DecreaseCollider();
    void IncreaseCollider();
    void ChangeCameraFocus();
    void ChangeLayerOfWeapon();
    void ChangeLayerOfWeapon_Default();
    static void SetLayerRecursively(platform::GameObject* obj, int layer);
    platform::Routine DropLadder();

    const platform::MethodTable& methods() const override;

private:
    bool humanPickUp() const;
    void setHumanBool(const char* name, bool on) const;
    bool heldInGrip() const;
};

#pragma once
#include "platform/animation/RootMotionHandler.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/CharacterController.hpp"

class AiAnimation;

// Moves the computer opponent. Its steps come from the walk animations, whose root motion
// carries the body through the opponent's character controller: this component chooses the
// walk by setting the animator's parameters and points the body at its goal. The random
// walk runs at the fixed step while both wrestlers are idle; the scripted walks (to the
// fallen human for the pin, to the partner for a tag-out, to a ring weapon, back to the
// ring centre, and the briefcase finale) run every frame, then gravity.
class AiMovement : public platform::Behaviour, public platform::RootMotionHandler {
public:
    enum class WalkState : int { idle = 0, left, right, forward, backward };
    enum class Priority : int { idle = 0, left, right, forward, backward, other };

    static platform::Ref<AiMovement> _instance;
    static WalkState currentState;
    static Priority currentPriority;
    static void resetStatics();

    // Template values.
    bool gravity = true;
    float gravitySpeed = 4.0f;
    float upMoveSpeed = 1.0f;
    float timeSpawn = 1.2f;
    platform::Vector2 leftTime{0.6f, 1.4f};
    platform::Vector2 rightTime{0.6f, 1.4f};
    platform::Vector2 idleTime{0.5f, 2.0f};
    float pushPower = 2.0f;
    int minDefault = -10;
    int maxDefault = 10;
    float sprintSpeed = 1.8f;
    float movementSpeed = 0.8f;
    float rayDistance = 100.0f;

    // State.
    bool canMove = false;
    bool shouldWait = false;
    platform::Vector3 target{0.0f};
    float distance = 0.0f;
    bool shouldMoveTowardsWeapon = false;
    platform::Ref<platform::Transform> weaponTarget;
    float distanceFromWeapon = 0.0f;
    bool moveToOrigin = false;
    bool moveTowardsPlayer = false;
    platform::Ref<platform::GameObject> player;
    bool enableAfterDeath = false;
    platform::Ref<platform::GameObject> death_Weapon;
    bool death_MoveToWeapon = true;
    bool death_MoveToOrigin = false;
    bool managePositions = true;
    bool moveUp = false;
    bool moveDown = false;
    bool calledToEnable = false;
    bool calledToDisable = false;
    float distanceFrom = 0.0f;
    bool foundWeapon = false;
    platform::Ref<platform::CharacterController> cController;
    float move = 0.0f;
    int minRange = 0;
    int maxRange = 0;
    float currentTime = 0.0f;
    bool AIEnabled = false;
    bool collidedWithWall = false;
    platform::Ref<platform::Animator> anim;

    // Set by the in-match tutorial once its combo step is done: from then on the
    // tutorial's opponent stands instead of walking in.
    static bool tutorialComboStepDone;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;
    void OnAnimatorMove(platform::Animator& animator) override;

    void ChangePriority();
    void Idle();
    void Left();
    void Right();
    void Forward();
    void Backward();
    void Reset();
    void MoveTowardsPlayer();
    void MoveForSubstitute();
    void MoveTowardsTarget();
    void EnableWeaponCollider();
    void DisableWeaponCollider();
    void StartAfterDeath();
    void Enable_AfterDeath();
    void Enable_MoveToOrigin();
    void Enable_MovedToOrigin();
    void MoveToWeapon();
    void AfterDeath();
    void MoveUp();
    void MoveDown();
    void RotateTowards(const platform::Vector3& position) { target = position; }

    const platform::MethodTable& methods() const override;

private:
    // The gap to the human as the human side measures it.
    float gapToHuman() const;
    void face(const platform::Vector3& point);
    AiAnimation* animation() const;
    void setWalkParameters(bool walking, float direction);
    void applyMotion(bool withGravity);

    mutable platform::Ref<AiAnimation> animation_;
    platform::Vector3 pendingRootMotion_{0.0f};
    platform::Vector3 restingAt_{platform::Mathf::Infinity};
};

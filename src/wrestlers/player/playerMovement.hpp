#pragma once
#include "platform/animation/RootMotionHandler.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/CharacterController.hpp"

class playerAnimation;

// Moves the human wrestler. Every frame it measures the gap to the opponent (the one
// distance both sides' combat reads), decides whether the joystick may move the wrestler,
// turns him to the joystick direction or towards the opponent, and runs the scripted walks:
// to the partner for a tag, to the fallen opponent for the pin, up and down the briefcase
// ladder, and the sprint-in before a far combo. The forward motion comes from the walk and
// sprint animations, whose root motion this component carries through the character
// controller. It pushes the loose ring props it runs into.
class playerMovement : public platform::Behaviour, public platform::RootMotionHandler {
public:
    static platform::Ref<playerMovement> _instance; // the first instance
    static bool canMove;                           // the joystick may move the wrestler
    static void resetStatics();

    // Template values.
    int rotSpeed = 5;
    float climbSpeed = 0.3f;
    float gravitySpeed = 9.8f;
    float sprintOffset = 0.25f;
    float pushPower = 2.0f;

    // State.
    bool isDead = false;
    platform::Ref<platform::CharacterController> controller;
    platform::Ref<platform::GameObject> enemy;
    float distanceFromEnemy = 0.0f;
    platform::Ref<playerAnimation> playerAnimationScript;
    platform::Ref<platform::Behaviour> playerSubstituteManagerScript; // the tag trigger zone
    bool sprint = false;
    bool shouldRotate = true;
    bool moving = false;
    platform::Ref<platform::GameObject> cameraObject;
    platform::Vector2 input{0.0f};
    bool moveDown = false;
    bool moveUp = false;
    bool lookatLadder = false;
    bool moveForPin = false;
    float timeToStopLook = 0.0f;
    float distanceTillSprint = 0.0f;
    bool gravity = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;
    void OnAnimatorMove(platform::Animator& animator) override;

    // Message receiver.
    void Dead();

    // Animation events of the wrestler clips.
    void Offensive();
    void Defensive();
    void TakeBreath();
    void OffensiveCombo();
    void OffensiveCombo3();
    void OffensiveCombo4();
    void FightAgain() {}
    void RestrictPlayerWithinRange() {}

    const platform::MethodTable& methods() const override;

private:
    // The joystick's axes as this frame's Update reads them: nothing between the walk step's
    // reading and the Update's own can move them, so each is read at most once a frame.
    struct FrameAxes {
        bool horizontalRead = false;
        bool verticalRead = false;
        float horizontal = 0.0f;
        float vertical = 0.0f;
    };
    float frameAxis(bool vertical);

    void walkStep();
    void climb();
    void comeDown();
    void lookFlatAt(platform::Transform& who, const platform::Vector3& target) const;
    playerAnimation* animation() const;
    void fall(platform::CharacterController& cc);

    FrameAxes frameAxes_;
    // Where the last fall left the capsule's centre, and whose capsule it was.
    platform::Ref<platform::CharacterController> restingController_;
    platform::Vector3 restingAt_{platform::Mathf::Infinity};
};

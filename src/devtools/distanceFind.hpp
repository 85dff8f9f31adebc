#pragma once
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/MethodTable.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"

// Working model of a corner combo between two wrestlers, on the attacker: Attack knocks the
// opponent into the chosen ring corner, the attacker runs after him, and once close the
// combo attack and its reaction play. Reset puts both back where they started.
class distanceFind : public platform::Behaviour {
public:
    enum class CornerCombo { None = 0, MoveToCorner = 1, RunAfterEnemy = 2, HitCombo = 3 };

    CornerCombo comboState = CornerCombo::None;
    platform::Ref<platform::Transform> player2;
    platform::Ref<platform::Animator> playerAnim;
    platform::Ref<platform::Animator> enemyAnim;
    platform::Ref<platform::GameObject> origin;
    std::vector<platform::Ref<platform::GameObject>> Corners;
    int moveToPosition = 0;
    platform::Ref<platform::Transform> cameraObject;
    platform::Vector2 input{0.0f, 0.0f};
    bool look = false;
    bool getup = false;
    int comboNumber = 0;
    float Distance = 0.0f;
    platform::Vector3 playerPosition{0.0f, 0.0f, 0.0f};
    platform::Vector3 enemyPosition{0.0f, 0.0f, 0.0f};
    platform::Vector3 playerRotation{0.0f, 0.0f, 0.0f};
    platform::Vector3 enemyRotation{0.0f, 0.0f, 0.0f};
    bool moveEnemyToCorner = false;
    float lerp = 0.1f;
    float speed = 0.1f;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    float distCovered = 0.0f;
    float fracJourney = 0.0f;
    bool Run = false;
    bool Ended = true;
    platform::RoutineHandle comboCoroutine;
    platform::Ref<platform::GameObject> objB;
    float distanceToMaintain = 0.0f;
    platform::Vector3 vect{0.0f, 0.0f, 0.0f};

    void Start() override;
    void Update() override;

    void Attack();
    void Reset();
    void MaintainDistance();

    const platform::MethodTable& methods() const override;

private:
    void ResetValues();
    void Impact();
    platform::Routine MoveToCornerPosition();
    void Move();

    // The corner the opponent is driven to; none (logged) when the index is outside Corners.
    platform::Transform* corner() const;
    void trigger(const platform::Ref<platform::Animator>& animator, const char* name) const;
    void clearTrigger(const platform::Ref<platform::Animator>& animator, const char* name) const;
    void setFloat(const platform::Ref<platform::Animator>& animator, const char* name, float value) const;
};

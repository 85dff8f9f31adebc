#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/CharacterController.hpp"

// The opponent's tag-out, on the opponent object beside AiScript. Once AiScript has carried
// out the decision (`substitute` set), it walks the opponent out towards its partner on the
// apron and, within distanceToSubstitute, runs the 6.2 s swap: the outgoing member faces the
// positioner, the incoming member's model, life and grip take over, and the partner then
// sprints back at the human (the walk is AiMovement's). The human's knock-out aborts it.
class AiSubstituteManager : public platform::Behaviour {
public:
    static platform::Ref<AiSubstituteManager> _instance;
    static void resetStatics();

    bool substitute = false;
    float distanceToSubstitute = 4.0f;
    float distance = 0.0f;
    platform::Ref<platform::CharacterController> enemyCollider;
    platform::Ref<platform::GameObject> subSelected;
    std::vector<platform::Ref<platform::GameObject>> substitutes;
    int totalSubstitute = 1;
    platform::Vector3 positionToGoOut{0.0f};
    platform::Vector3 positionToComeIn{0.0f};

    void Awake() override;
    void Start() override;
    void Update() override;

    platform::Routine ManageSubstitute();
    void DisableColliderForSubstitute();
    void EnableCollider();
    // True while the swap sequence runs.
    bool swapUnderWay() const { return swapping_; }

private:
    void abort();
    bool swapping_ = false;
};

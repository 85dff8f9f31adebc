#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"

// The follow camera of the tutorial's cut-scene: it stands in front of its target and faces
// it. It runs after all other per-frame work.
class CutSceneCamera : public platform::Behaviour {
public:
    enum class GameCameraState : int {
        PLAYING = 0,
        OPPONENT_RECIEVING_UPPER_CUT_RIGHT,
        OPPONENT_RECIEVING_UPPER_CUT_LEFT,
        ENEMY_DEATH,
        OWN_DEATH,
        ENEMY_FOCUS,
        OWN_FOCUS,
        ROUND_BREAK,
        FAR_FOCUS,
        NEAR_FOCUS
    };
    static GameCameraState cameraState;
    static void resetStatics();
    static const char* stateName(GameCameraState state);

    platform::Ref<platform::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    float timeSpan = 0.0f;

    void LateUpdate() override;
};

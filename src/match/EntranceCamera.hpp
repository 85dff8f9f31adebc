#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"

// The camera of the ring entrances: it follows the walking team (the player's, then the
// opponents'), and while the warm-up screen has it pull away it moves back and up every
// frame. It runs after all other per-frame work.
class EntranceCamera : public platform::Behaviour {
public:
    static platform::Ref<EntranceCamera> instance; // the first one started
    static void resetStatics();

    platform::Ref<platform::Transform> target;      // the player-side focus
    platform::Ref<platform::Transform> enemyPlayer; // the opponent-side focus
    platform::Ref<platform::Transform> ownPlayer;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    float timeSpan = 0.0f;
    float defaultDistance = 0.0f;
    float defaultHeight = 0.0f;
    float Distance_2nd = -10.0f;
    bool changeDistance = false;
    bool isEnemyActive = false;
    platform::Vector3 fromRotation{0.0f};
    platform::Vector3 toRotation{0.0f};

    void Start() override;
    void LateUpdate() override;
    void ChangeTheDistance() { changeDistance = true; }
    void smoothFollow(platform::Transform* focus, float wantedDistance, float wantedHeight, float hd, float rd);
    // The fight starts: no more pull-away, nothing pending, and the camera lets go of the
    // match's focus objects.
    void stopForFight();

    const platform::MethodTable& methods() const override;
};

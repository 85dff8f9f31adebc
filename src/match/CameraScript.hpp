#pragma once
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"

// The follow camera of the fight, on the match scene's main camera; it runs after all other
// per-frame work. It frames the player's active wrestler or the opponent as
// LevelManager::cameraState says, slows the game down while it frames a knocked-out opponent,
// orbits the wrestlers at the pin and the knock-out, and shows the opponent at the first
// round break.
class CameraScript : public platform::Behaviour {
public:
    static platform::Ref<CameraScript> instance; // the first camera started
    static bool isGameStarted;                   // set by the warm-up screen; never cleared
    static void resetStatics();

    platform::Ref<platform::Transform> target;       // the player-side focus ("PlayerCamerFocus")
    platform::Ref<platform::Transform> enemyPlayer;  // the opponent focus ("EnemyCameraFocus")
    platform::Ref<platform::Transform> ownPlayer;    // the player focus remembered at start
    platform::Ref<platform::Transform> substitutionTarget;
    platform::Ref<platform::Transform> centralPath;
    platform::Ref<platform::Transform> movementFocus;
    platform::Ref<platform::Transform> chairFocus;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    float timeSpan = 0.0f;
    float defaultDistance = 0.0f;
    float defaultHeight = 0.0f;
    float distanceInSub = 13.0f;
    float heightInSub = 7.0f;
    float countTimer = 100.0f;
    bool nullTarget = true;
    bool isDead = false;

    void Start() override;
    void LateUpdate() override;

    void GetPlayerAndEnemy();
    // Switches the orbit on (once per camera): the focus objects' rotation tweens run.
    void enableTweenerOnTargets();
    // One follow step on a focus; skipped while the focus or the opponent focus is missing.
    void smoothFollow(platform::Transform* focus, float wantedDistance, float wantedHeight, float hd, float rd);
    void AssignGameobject(platform::Transform* t) { chairFocus = t; }
    static platform::Transform* SearchHierarchyForBone(platform::Transform* current, const std::string& name);

    // The smoothed follow step the match, entrance and cut-scene cameras share: the camera
    // turns towards the focus's yaw (plus yawOffset) and height at the two rates, stands
    // `smoothed` behind it and looks at it. `smoothed` closes on the wanted distance at
    // 5 units/s outwards and 2 units/s inwards and snaps within half a unit.
    static void followStep(platform::Transform& camera, const platform::Transform& focus, float& smoothed,
                           float wantedDistance, float wantedHeight, float hd, float rd, float yawOffset = 0.0f);

    const platform::MethodTable& methods() const override;

private:
    void adjustDistance();
    void slowDown();
    bool slowing_ = false; // the knock-out slow-down lowered the time scale
};

#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class Transform;
}

// The looks close-up camera: while the looks shop shows shirts, beards or hair it follows
// its target at a set distance and height (its x held at 0), and otherwise glides back to the
// pose it started in. Frame by frame with fixed smoothing; it stores nothing.
class EnvironmentCamera : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f; // not used
    bool shouldTrack = false;     // not used
    platform::Vector3 initialCameraPosition{0.0f};
    platform::Vector3 initialCameraAngles{0.0f};

    // Before the first frame: the start pose.
    void Start() override;
    // Every frame: the fixed close-up angles.
    void Update() override;
    // After the other per-frame work: follow, or back towards the start pose.
    void LateUpdate() override;
};

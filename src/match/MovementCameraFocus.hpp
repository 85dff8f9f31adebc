#pragma once
#include "match/EulerMemo.hpp"
#include "platform/core/Engine.hpp"

// A focus point (on the object tagged "MovementFocus") that follows the player's wrestler in
// the ring: the match camera frames it while the wrestler walks. It takes the wrestler's yaw
// only while the wrestler stands, so the view does not swing with every step.
class MovementCameraFocus : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> player; // the player focus object
    bool hasPlayers = false;

    void Start() override { setPlayerCamera(); }
    void Update() override;
    // Re-targets on the object tagged "PlayerCamerFocus" (also after a tag-out's swap).
    void setPlayerCamera();

    const platform::MethodTable& methods() const override;

private:
    EulerMemo yaw_; // the focus's rotation for the wrestler's yaw, while he does not turn
};

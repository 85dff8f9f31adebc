#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The menu scene's camera: every frame it closes a tenth of the way (position and angle)
// towards the pose of the open screen: the combo-shop target while the combo shop is open,
// the entrance target while the entrance screen is open, and its own start pose on the main
// menu; on any other screen it stays. The step is per frame, so the glide follows the frame
// rate and slows as it closes in. A camera that starts with one of the two static flags set
// begins at that target's pose and clears the flag, so it glides home from there.
class CameraAdjustments : public platform::Behaviour {
public:
    // Not used.
    float distance = 1.0f;
    float height = 0.04f;
    float heightDamping = 1.0f;
    bool shouldTrack = false;
    platform::Vector3 currentCameraPosition{};
    platform::Vector3 initialCameraAngles{};

    platform::Vector3 initialCameraPosition{}; // written at start, not read
    // The rest pose, taken at start.
    platform::Vector3 resetCamera{};
    platform::Quaternion resetCameraRotation{};
    // Found by tag on demand: the first child of the object tagged "EntranceTarget", and
    // the object tagged "ComboTarget".
    platform::Ref<platform::GameObject> entranceTarget;
    platform::Ref<platform::GameObject> comboTarget;

    // Make the next camera that starts begin at the entrance or combo pose. When both are
    // set, only the entrance flag is consumed.
    static bool moveCameraFromEntranceToMain;
    static bool moveCameraFromComboSelectionToMain;

    static constexpr float kBlend = 0.1f;

    void Start() override;
    void Update() override;

    static void resetStatics();

private:
    bool findEntranceTarget();
    bool findComboTarget();
    void placeAt(const platform::GameObject& target);
    void blendTowards(const platform::Vector3& position, const platform::Quaternion& rotation);
};

/*
 * Moves the camera each frame, either after its target or back to the pose saved in Start,
 * according to the looks shop's static category. Update and LateUpdate work as a pair: the first
 * sets fixed angles, the second computes the position from them and then sets the final angles.
 */
#include "frontend/EnvironmentCamera.hpp"

#include "frontend/editPlayerMenuListener.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace {
const platform::Vector3 kCloseUpAngles{0.0f, -168.0f, -3.0f};

bool following() {
    using Category = editPlayerMenuListener::customPlayerMenuState;
    const Category c = editPlayerMenuListener::customMenuState;
    return c == Category::MOUSTACHE_MENU || c == Category::BEARD_MENU || c == Category::HAIR_MENU;
}
} // namespace

void EnvironmentCamera::Start() {
    initialCameraPosition = transform()->position();
    initialCameraAngles = transform()->eulerAngles();
}

// Clears last frame's lookAt result, so the offset behind the target in LateUpdate is measured
// from the same direction each frame.
void EnvironmentCamera::Update() { transform()->setEulerAngles(kCloseUpAngles); }

void EnvironmentCamera::LateUpdate() {
    platform::Transform* self = transform();
    // The share of the remaining way covered this frame: at damping 2 and 0.02 s it is 0.04, so
    // the glide slows as it nears its goal.
    const float step = heightDamping * platform::Time::deltaTime();
    if (!following()) {
        self->setPosition(platform::lerp(self->position(), initialCameraPosition, step));
        self->setEulerAngles(initialCameraAngles);
        return;
    }
    platform::Transform* followed = target.get();
    if (!followed) return;
    const float wantedHeight = followed->position().y + height;
    const float newHeight = platform::Mathf::lerp(self->position().y, wantedHeight, step);
    const platform::Vector3 behind = followed->position() - self->rotation() * platform::vec3::forward * distance;
    self->setPosition({0.0f, newHeight, behind.z});
    self->lookAt(*followed, platform::vec3::up);
}

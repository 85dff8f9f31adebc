#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A camera on a camera object: its lens (field of view in degrees, near and far planes) or,
// when orthographic, half the height of its view in world units. It looks along its
// object's forward axis, its object's up axis up the picture.
//
// The active camera, the one the world is drawn from, is the enabled camera on the active
// object tagged "MainCamera", else the last enabled camera on an active object.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;

    // The enabled camera on the object tagged "MainCamera", or null.
    static Camera* main();
    // The camera the world is drawn from: main(), else the last enabled one; null without any.
    static Camera* active();

    // Where a world point falls in a picture width × height pixels seen through this camera:
    // x to the right and y up from the bottom-left corner, z its distance in front of the
    // camera (z below the near plane: the point is not in view).
    Vector3 worldToScreenPoint(const Vector3& world, float width, float height) const;
};

} // namespace platform

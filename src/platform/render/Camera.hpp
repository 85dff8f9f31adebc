#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// A camera on a camera object: its lens (field of view in degrees, near and far planes) or,
// when orthographic, half the height of its view in world units. The active camera is the
// enabled one on the object tagged "MainCamera".
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;

    // The enabled camera on the object tagged "MainCamera", or null.
    static Camera* main();
};

} // namespace platform

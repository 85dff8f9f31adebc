#pragma once
#include "platform/core/Engine.hpp"

// Stretches a backdrop sprite over the main camera's orthographic view: before its first
// frame and, while ExecuteOnUpdate is set, at every fixed step. Keeping the aspect ratio it
// covers the view on the longer side.
class AutoStretchSprite : public platform::Behaviour {
public:
    bool KeepAspectRatio = true;
    bool ExecuteOnUpdate = true;

    void Start() override;
    void FixedUpdate() override;
    void Resize(bool keepAspect);
};

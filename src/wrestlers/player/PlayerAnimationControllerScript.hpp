#pragma once
#include "platform/core/Engine.hpp"

class playerAnimation;

// A glove probe a wrestler template may carry: after the frame's work, every 16th frame of a
// running match, it sweeps a sphere forward from its object against the layers 13, 15 and 16
// and keeps the distance of the hit in gloveDistance (which nothing reads).
class PlayerAnimationControllerScript : public platform::Behaviour {
public:
    static float gloveDistance;
    static void resetStatics();

    int layerName = 0; // the layer "Enemy"
    int frameCount = 0;
    platform::Ref<playerAnimation> pAnimation; // of the root object

    void Start() override;
    void LateUpdate() override;
};

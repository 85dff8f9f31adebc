#pragma once
#include "platform/core/Engine.hpp"

class AiAnimation;

// The opponent's counterpart of the glove probe: it only prepares its references before
// its first frame and has no step of its own.
class EnemyAnimationControllerScript : public platform::Behaviour {
public:
    int layerName = 0; // the layer "Player"
    platform::Ref<AiAnimation> aiAnimation; // of the root object
    int minLayerMask = 11;
    int maxLayerMask = 12;

    void Start() override;
};

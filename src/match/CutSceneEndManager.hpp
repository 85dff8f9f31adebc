#pragma once
#include "platform/core/Engine.hpp"

// The end of the tutorial's cut-scene: it removes (or hides) the cut-scene, opens the
// tutorial overlay and shows the wrestlers.
class CutSceneEndManager : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> CutSceneHolder;
    bool shouldDestroyHolder = false;
    bool shouldDisableHolder = false;

    void OnEnable() override;
    void Start() override;
};

#pragma once
#include "platform/core/Engine.hpp"

// Scrolls the main texture of its renderer's shared material with the game clock.
class WaterScroller : public platform::Behaviour {
public:
    float scrollSpeed = 0.1f;

    void Update() override;
};

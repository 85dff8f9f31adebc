#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Renderer.hpp"

// A flashing light: every 2 s its own material takes a colour drawn from colors.
class LightFlash : public platform::Behaviour {
public:
    float timer = 0.0f;
    platform::Ref<platform::Renderer> renderer;
    std::vector<platform::Color> colors = {platform::Color(1, 0, 0, 1), platform::Color(1, 1, 1, 1), platform::Color(1, 0.92f, 0.016f, 1)};
    int index = 0;

    static constexpr float kPeriod = 2.0f;

    void Start() override;
    void Update() override;
};

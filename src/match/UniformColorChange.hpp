#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Slider.hpp"

// Puts its speed slider back to 0 before its first frame and keeps the value in speedVal.
class UniformColorChange : public platform::Behaviour {
public:
    platform::Ref<platform::Slider> speedSet;
    static float speedVal;
    static void resetStatics();

    void Start() override;
};

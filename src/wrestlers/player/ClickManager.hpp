#pragma once
#include "platform/core/Engine.hpp"

// The double-tap detector that the tap zones consult. It measures real time, so a double
// tap stays 0.05 to 1 s of real time under slow motion.
class ClickManager : public platform::Behaviour {
public:
    static constexpr float MIN_TIME_TO_CLICK = 0.05f;
    static constexpr float MAX_TIME_TO_CLICK = 1.0f;

    static platform::Ref<ClickManager> CMInstance;
    static ClickManager* instance() { return CMInstance.get(); }
    static void resetStatics();

    float minDuration = 0.05f;
    float maxDuration = 1.0f;
    bool ClickedOnce = false;
    bool IsDebug = false;

    void Awake() override;
    // True when this call closes a pair opened more than 0.05 s and less than 1 s before.
    bool DoubleClick();

private:
    double timerStart_ = 0.0;
};

#pragma once
#include "platform/core/Engine.hpp"

// Counts the label on its own object up from 0 to endingValue, one step a frame; at the end
// it can bounce the label once. The bounce runs on real time, so it also plays over a
// frozen match.
class CountingLabelScript : public platform::Behaviour {
public:
    static constexpr int kDone = 99999999;

    bool endingAnimation = false; // template value
    int endingValue = 0;
    int index = 0; // kDone once the count has ended

    void Start() override;
    void Update() override;
};

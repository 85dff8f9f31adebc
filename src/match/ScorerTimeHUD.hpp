#pragma once
#include "platform/core/Engine.hpp"

// A small match clock label "mm:ss" on its own object. It counts game time at half speed:
// one shown second every 2 s, a shown minute every 120 s.
class ScorerTimeHUD : public platform::Behaviour {
public:
    float timeMatch = 0.0f;
    int minutes = 0;
    int seconds = 0;
    float TRANSFORM_TIME = 1.0f;

    void Update() override;
};

#pragma once
#include <string>

#include "platform/core/Engine.hpp"

namespace platform {
class Label;
}

// A small match clock label "mm:ss" on its own object. It counts game time at half speed:
// one shown second every 2 s, a shown minute every 120 s.
class ScorerTimeHUD : public platform::Behaviour {
public:
    float timeMatch = 0.0f;
    int minutes = 0;
    int seconds = 0;
    float TRANSFORM_TIME = 1.0f;

    void Update() override;

private:
    // The label shows its text again every frame; the text is formatted only when the shown
    // minute or second changes, and the label is kept until it goes.
    platform::Ref<platform::Label> label_;
    std::string shown_;
    int shownMinutes_ = -1;
    int shownSeconds_ = -1;
};

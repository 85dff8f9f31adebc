#pragma once
#include "platform/core/Component.hpp"

// Switches its object's animator on while key A is held (and leaves it on).
class StartAnimator : public platform::Behaviour {
public:
    void Update() override;

    // Kept for the test scenes that bind it; it does nothing.
    static void callAttackMethod() {}
};

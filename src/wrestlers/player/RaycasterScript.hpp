#pragma once
#include "platform/core/Engine.hpp"

// A probe a wrestler template may carry: while a match runs it casts a ray forward against
// the layer mask minLayerMask << maxLayerMask and, when something is closer than 1, cross-fades
// the root's legacy clip "idle_1".
class RaycasterScript : public platform::Behaviour {
public:
    int minLayerMask = 11;
    int maxLayerMask = 12;

    void Update() override;
};

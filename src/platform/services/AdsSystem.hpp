#pragma once
#include "platform/core/EngineSystem.hpp"

namespace platform {

// Delivers the ad provider's answers and the plug-in messages in each frame's step 5.
class AdsSystem : public EngineSystem {
public:
    void afterUpdate() override;
};

} // namespace platform

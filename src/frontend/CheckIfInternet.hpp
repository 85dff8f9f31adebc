#pragma once
#include "platform/core/Component.hpp"

// Hides its object whenever it is enabled on a device that cannot reach the network.
class CheckIfInternet : public platform::Behaviour {
public:
    void OnEnable() override;
};

#pragma once
#include "platform/core/Engine.hpp"

// Removes its object before its first frame, logging "Object to destroy: " and its name.
class DestroySelf : public platform::Behaviour {
public:
    void Start() override;
};

#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"

// The crowd around the ring: before its first frame every legacy clip player on its object
// and below it loops a clip drawn from the first five names, started at a random point of
// its first 3 s so that the figures do not move in step.
class AudienceContrler : public platform::Behaviour {
public:
    std::vector<std::string> names = {"Take 001", "SimpleMove", "Claping", "Strike", "LeftRightShaking", "LeftShaking",
                                      "RightHandShaknig"};

    void Start() override;
};

#pragma once
#include "platform/core/Engine.hpp"

// A particle burst that removes itself half a second after its first frame.
class DestroyPartical : public platform::Behaviour {
public:
    void Start() override;
};

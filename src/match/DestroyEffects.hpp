#pragma once
#include "platform/core/Engine.hpp"

// An effect that removes itself 5 s after its first frame ("DestroyMe").
class DestroyEffects : public platform::Behaviour {
public:
    void Start() override;
    void DestroyMe();

    const platform::MethodTable& methods() const override;
};

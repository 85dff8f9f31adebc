#pragma once
#include <vector>

#include "platform/core/Engine.hpp"

// Lets the two fighters pass through its collider: the physics ignores the pairs of its own
// collider and the fighters' character controllers, told again every frame once the fight
// has started (nothing sets `ignored`).
class IgnoreCollision : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> player; // the two fighters, template value
    bool ignored = false;

    void Start() override;
    void Update() override;

private:
    void ignoreFighters();
};

#pragma once
#include <string>

#include "platform/animation/Animator.hpp"
#include "platform/core/Component.hpp"

// Raises the wrestler controller's action bools and "BlendValue" from single keys, and
// lowers the raised bool once its state has played past 0.8 of its length.
class PlayerActionsListener : public platform::Behaviour {
public:
    std::string currentAnimation;
    platform::Animator* animator = nullptr;

    void Start() override;
    void Update() override;

private:
    void playAnimation(const std::string& name);
    void stopAnimation(const std::string& name);
};

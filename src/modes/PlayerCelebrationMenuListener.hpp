#pragma once
#include "platform/core/Component.hpp"

// The celebration of "Victory Scene". Reached from the sudden-death ladder's eighth win (the
// router then stands on the ladder) it opens the ladder's final dialog with its prize;
// reached from a won world-cup final it opens the world cup's final dialog. Back returns to
// the menu scene.
class PlayerCelebrationMenuListener : public platform::Behaviour {
public:
    void Start() override;
    void Update() override {}

    void backButtonClicked();

    const platform::MethodTable& methods() const override;
};

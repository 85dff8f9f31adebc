#pragma once
#include "devtools/PlayerControlScript1.hpp"

// The axis and button driver with seven on-screen sliders that pick the controller's
// variant of each action ("RandomPunch" ...), in whole numbers.
class PlayerControlScript : public PlayerControlScript1 {
public:
    void OnGUI() override;
};

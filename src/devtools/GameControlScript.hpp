#pragma once
#include "platform/gui/GuiBehaviour.hpp"

// Two on-screen buttons that end a fight at once: "Win" empties the opponent's shared life
// value and "Loss" the player's; the wrestlers react as they read the values.
class GameControlScript : public platform::GuiBehaviour {
public:
    void OnGUI() override;
};

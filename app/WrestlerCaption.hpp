#pragma once
#include <string>

namespace platform {
class GameObject;
}

// The line the game's picture shows above a fighter besides its animation state: its life
// ("life 83"), for the human's and the opponent's fighter; empty for any other object.
std::string wrestlerCaption(const platform::GameObject& object);

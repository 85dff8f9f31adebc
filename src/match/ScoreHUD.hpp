#pragma once
#include "platform/core/Engine.hpp"

// A placeholder on the HUD's score area: it does nothing, before its first frame or after.
class ScoreHUD : public platform::Behaviour {};

#pragma once
#include <iosfwd>

#include "Options.hpp"

// Runs the game headless: boots the engine on the data folder, loads the start-up scene and
// steps frames of 1/60 s until the frame limit or a quit. Returns the process status.
int runGame(const Options& options, std::ostream& out);

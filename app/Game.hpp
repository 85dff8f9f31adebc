#pragma once
#include <iostream>

#include "Options.hpp"

// Runs the game headless: takes the data folder (one game per folder), boots the engine on
// it, loads the start-up scene and steps frames of 1/60 s until the frame limit, a quit, the
// end of a fight run or a stop. The run's report (the scenes loaded, the fight, the frame
// count) goes to out; start-up errors and notices go to err, the game log to standard error
// from options.logLevel up. Returns the process status: 0 the run ended, 1 the data folder
// cannot be used, 2 a bad scene name or script.
int runGame(const Options& options, std::ostream& out, std::ostream& err = std::cerr);

// Ends a running game after its current frame, as a quit (safe to call from a signal handler).
void requestStop();

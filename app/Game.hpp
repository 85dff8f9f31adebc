#pragma once
#include <iostream>

#include "Options.hpp"

// Runs the game: takes the data folder (one game per folder), boots the engine on it, loads
// the start-up scene and steps frames of 1/60 s until the frame limit, a quit, the end of a
// fight run, a stop or the window's closing. With a display (and without --headless or
// --screenshot) each frame is shown in a window and paced to the clock; the window only reads
// the scene, so a run is the same with or without it. A screenshot is the last frame drawn
// off-screen. The run's report (the scenes loaded, the fight, the frame
// count) goes to out; start-up errors and notices go to err, the game log to standard error
// from options.logLevel up. Returns the process status: 0 the run ended, 1 the data folder
// cannot be used, 2 a bad scene name, script or screenshot file.
int runGame(const Options& options, std::ostream& out, std::ostream& err = std::cerr);

// Ends a running game after its current frame, as a quit (safe to call from a signal handler).
void requestStop();

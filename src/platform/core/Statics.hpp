#pragma once

namespace platform {

// Every holder of static game state registers a function that puts its statics back to
// their first-use defaults. Starting the engine calls them all, so a test (or the
// executable) can run the game, stop it and start it again in-process exactly as a
// relaunch on the phone would.
//
// A holder registers from the .cpp file that defines its statics (statics are defined
// there, not inline in the header, so that any use of them links the registration):
//
//     namespace { const bool registered = platform::Statics::add(&GameConstants::resetStatics); }
class Statics {
public:
    using ResetFn = void (*)();
    static bool add(ResetFn reset);
    static void resetAll();
};

} // namespace platform

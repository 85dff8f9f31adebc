/*
 * Holds the replaceable menu-state call and the list of match resets, which other files can fill
 * during static initialisation.
 */
#include "state/StateHooks.hpp"

#include <vector>

#include "platform/core/Statics.hpp"

std::function<int()> StateHooks::menuState;
int (*StateHooks::menuStateSource)() = nullptr;

namespace {
std::vector<void (*)()>& perMatchResets() {
    // Built on first use, so a file whose statics initialise earlier than this one's can already
    // add a reset.
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

bool StateHooks::addPerMatchReset(void (*reset)()) {
    perMatchResets().push_back(reset);
    return true;
}

void StateHooks::runPerMatchResets() {
    for (void (*reset)() : perMatchResets()) reset();
}

void StateHooks::resetStatics() {
    if (menuStateSource) {
        menuState = menuStateSource;
    } else {
        menuState = [] { return 0; };
    }
}

namespace {
const bool registered = [] {
    StateHooks::resetStatics();
    return platform::Statics::add(&StateHooks::resetStatics);
}();
} // namespace

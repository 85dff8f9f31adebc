#include "state/StateHooks.hpp"

#include "platform/core/Statics.hpp"

std::function<int()> StateHooks::menuState;
int (*StateHooks::menuStateSource)() = nullptr;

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

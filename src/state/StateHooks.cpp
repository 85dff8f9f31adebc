#include "state/StateHooks.hpp"

#include "platform/core/Statics.hpp"

std::function<int()> StateHooks::menuState;

void StateHooks::resetStatics() {
    menuState = [] { return 0; };
}

namespace {
const bool registered = [] {
    StateHooks::resetStatics();
    return platform::Statics::add(&StateHooks::resetStatics);
}();
} // namespace

#include "state/StateHooks.hpp"

#include "platform/core/Statics.hpp"

std::function<int()> StateHooks::menuState;
std::function<void(const std::string&)> StateHooks::applyLanguage;

void StateHooks::resetStatics() {
    menuState = [] { return 0; };
    applyLanguage = [](const std::string&) {};
}

namespace {
const bool registered = [] {
    StateHooks::resetStatics();
    return platform::Statics::add(&StateHooks::resetStatics);
}();
} // namespace

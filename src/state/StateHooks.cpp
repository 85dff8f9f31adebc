#include "state/StateHooks.hpp"

#include "platform/core/Statics.hpp"

std::function<void()> StateHooks::playMusic;
std::function<void()> StateHooks::stopMusic;
std::function<void(const std::string&)> StateHooks::createTemplate;
std::function<void(const std::string&)> StateHooks::applyLanguage;

void StateHooks::resetStatics() {
    playMusic = [] {};
    stopMusic = [] {};
    createTemplate = [](const std::string&) {};
    applyLanguage = [](const std::string&) {};
}

namespace {
const bool registered = [] {
    StateHooks::resetStatics();
    return platform::Statics::add(&StateHooks::resetStatics);
}();
} // namespace

/*
 * Sends each log line to two outlets that are judged separately: standard error and the live
 * captures. The level shorthands all go through Log::write, which tests the echo switch and level
 * for the first and ignores both for the second. A LogCapture enters the shared list in its
 * constructor and leaves it in its destructor, so the list can hold plain pointers.
 */
#include "platform/core/Log.hpp"

#include <algorithm>
#include <iostream>

namespace platform {
namespace {
bool g_echo = true;
LogLevel g_echoLevel = LogLevel::Info;
// A static inside the function is built at first use, so logging during another file's static
// initialisation finds a ready list.
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug: ";
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}
} // namespace

void Log::debug(std::string_view text) { write(LogLevel::Debug, text); }
void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

// Must stay in step with the tests in write: with echo on at Info and no capture, Debug gives
// false and Warning true.
bool Log::wants(LogLevel level) { return (g_echo && level >= g_echoLevel) || !captures().empty(); }

void Log::write(LogLevel level, std::string_view text) {
    if (g_echo && level >= g_echoLevel) {
        std::cerr << prefix(level) << text << '\n';
    }
    for (LogCapture* c : captures()) {
        c->lines_.push_back({level, std::string(text)});
    }
}

void Log::setEcho(bool on) { g_echo = on; }
bool Log::echo() { return g_echo; }
void Log::setEchoLevel(LogLevel level) { g_echoLevel = level; }
LogLevel Log::echoLevel() { return g_echoLevel; }

LogCapture::LogCapture() { captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& list = captures();
    // Removes by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}
bool LogCapture::containsPart(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}
int LogCapture::countLevel(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

} // namespace platform

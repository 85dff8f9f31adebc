#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.hpp"

// The window's (and a screenshot's) size when --window gives none.
inline constexpr std::pair<int, int> kDefaultWindow{1280, 720};

// What the wrestling executable was asked to do.
struct Options {
    std::filesystem::path dataDir;   // empty: the user's data folder for the game
    std::uint64_t seed = 0;
    std::optional<long> frames;      // stop after this many frames
    bool realtime = false;           // pace frames to the wall clock
    bool help = false;
    std::string startScene;          // empty: the boot scene hands over to the menu as usual
    std::filesystem::path script;    // empty: a scene that needs a player's hands gets the pilot
    std::optional<int> level;        // play the match as this career level (1 to 20)
    bool headless = false;           // never open a window
    bool sound = false;              // play the sound on the desktop's sound device even without a window
    std::optional<std::pair<int, int>> window; // the window's (and screenshot's) size; default 1280 x 720
    std::filesystem::path screenshot; // empty: none; else the last frame is drawn off-screen to this PNG
    platform::LogLevel logLevel = platform::LogLevel::Warning; // the game log's lines shown on standard error
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line was understood
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();
std::filesystem::path defaultDataDir();

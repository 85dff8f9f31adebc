#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Options.hpp"
#include "platform/input/InputScript.hpp"

// The window a script's points are given in: its size in pixels (--window), x from the left
// edge and y up from the bottom edge.
struct ScriptWindow {
    int width = kDefaultWindow.first;
    int height = kDefaultWindow.second;
};

// The input script of `--script FILE`: the platform's input script text, one command a
// line, where "tap" may also name a widget by its object path ("tap UI Root/HUD/PauseButton")
// as well as a point of the window ("tap 640 527"). The points of "tap", "touch-down",
// "touch-move" and "mouse-move" are the window's pixels, taken to the screens' canvas as the
// window draws it. See the README for the commands.
std::optional<platform::InputScript> parseScriptText(std::string_view text, std::string* error, ScriptWindow window = {});
std::optional<platform::InputScript> readScriptFile(const std::filesystem::path& file, std::string* error,
                                                    ScriptWindow window = {});

// A script as the game plays it: parts of input, each followed but the last by a fight that
// the pilot plays for the human side, until the match's result ("pilot" lines part them).
// Faults are reported with the line of the whole file.
struct ScriptPlan {
    std::vector<platform::InputScript> parts;
};
std::optional<ScriptPlan> parseScriptPlan(std::string_view text, std::string* error, ScriptWindow window = {});
std::optional<ScriptPlan> readScriptPlan(const std::filesystem::path& file, std::string* error, ScriptWindow window = {});

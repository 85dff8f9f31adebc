#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputScript.hpp"

// The input script of `--script FILE`: the platform's input script text, one command a
// line, where "tap" may also name a widget by its object path ("tap UI Root/HUD/PauseButton")
// as well as a screen point ("tap 120 80"). See the README for the commands.
std::optional<platform::InputScript> parseScriptText(std::string_view text, std::string* error);
std::optional<platform::InputScript> readScriptFile(const std::filesystem::path& file, std::string* error);

// A script as the game plays it: parts of input, each followed but the last by a fight that
// the pilot plays for the human side, until the match's result ("pilot" lines part them).
// Faults are reported with the line of the whole file.
struct ScriptPlan {
    std::vector<platform::InputScript> parts;
};
std::optional<ScriptPlan> parseScriptPlan(std::string_view text, std::string* error);
std::optional<ScriptPlan> readScriptPlan(const std::filesystem::path& file, std::string* error);

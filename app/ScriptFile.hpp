#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputScript.hpp"

// The input script of `--script FILE`: the platform's input script text, one command a
// line, where "tap" may also name a widget by its object path ("tap UI Root/HUD/PauseButton")
// as well as a screen point ("tap 120 80"). See the README for the commands.
std::optional<platform::InputScript> parseScriptText(std::string_view text, std::string* error);
std::optional<platform::InputScript> readScriptFile(const std::filesystem::path& file, std::string* error);

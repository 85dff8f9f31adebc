/*
 * Turns an asset name into a path below the assets folder and loads the text found there, checking
 * the name before any path is built from it. A refused name and a failed read both end in a logged
 * error and an empty result.
 */
#include "platform/animation/AssetText.hpp"

#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/Files.hpp"

namespace platform {
namespace {
constexpr std::size_t kMaxBytes = 4u << 20; // a data file, not a dump

bool plainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    // getline yields no empty part after a final slash, so "a/b/" passes the loop as "a" and "b"
    // and is refused only here.
    return name.back() != '/';
}
} // namespace

std::optional<AssetText::File> AssetText::read(const std::string& folder, const std::string& name, const std::string& kind) {
    if (!plainName(name)) {
        Log::error(kind + " name \"" + name + "\" is not a plain asset name");
        return std::nullopt;
    }
    File file;
    file.path = Resources::assetsFolder() / folder / (name + ".json");
    std::string error;
    if (!Files::readAll(file.path, file.text, error, kMaxBytes)) {
        Log::error(kind + " \"" + name + "\" not read: " + error);
        return std::nullopt;
    }
    return file;
}

} // namespace platform

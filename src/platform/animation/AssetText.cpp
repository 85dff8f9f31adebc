#include "platform/animation/AssetText.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"

namespace platform {
namespace {
bool plainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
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
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
        Log::error(kind + " \"" + name + "\": cannot read " + file.path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    file.text = text.str();
    return file;
}

} // namespace platform

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads a data file of the assets folder by asset name: folder/NAME.json below
// Resources::assetsFolder(). A name that is not a plain relative name (empty, absolute,
// with "." or ".." parts) is refused, so no name reaches outside the folder. Logs and
// answers nothing when the file cannot be read.
class AssetText {
public:
    struct File {
        std::filesystem::path path;
        std::string text;
    };
    static std::optional<File> read(const std::string& folder, const std::string& name, const std::string& kind);
};

} // namespace platform

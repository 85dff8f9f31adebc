/*
 * Finds an asset by type and path, looking first at registered assets, then at those loaded
 * earlier, and last at the loader for the type. The tables are function-local statics, built on
 * first use, so content code may register assets during static initialization.
 */
#include "platform/core/Resources.hpp"

#include "platform/core/Log.hpp"

namespace platform {
namespace {
std::filesystem::path& assetsPath() {
    static std::filesystem::path p = WRESTLING_ASSETS_DIR;
    return p;
}
} // namespace

std::map<Resources::Key, std::shared_ptr<const void>>& Resources::table() {
    static std::map<Key, std::shared_ptr<const void>> t;
    return t;
}
std::map<Resources::Key, std::shared_ptr<const void>>& Resources::cache() {
    static std::map<Key, std::shared_ptr<const void>> t;
    return t;
}
std::map<std::type_index, std::function<std::shared_ptr<const void>(const std::string&)>>& Resources::loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<const void>(const std::string&)>> t;
    return t;
}

std::shared_ptr<const void> Resources::loadAny(std::type_index type, const std::string& path, const char*) {
    Key key{type, path};
    if (auto it = table().find(key); it != table().end()) return it->second;
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    if (auto l = loaders().find(type); l != loaders().end()) {
        if (auto asset = l->second(path)) {
            // Only successful loads are kept. A path that failed runs its loader again, and logs
            // again, on the next request.
            cache()[key] = asset;
            return asset;
        }
    }
    Log::warning("Resource not found: \"" + path + "\"");
    return nullptr;
}

std::filesystem::path Resources::assetsFolder() { return assetsPath(); }
void Resources::setAssetsFolder(std::filesystem::path folder) {
    assetsPath() = std::move(folder);
    // Cached assets came from loaders that may have read the old folder, so they must be loaded
    // afresh.
    cache().clear();
}
void Resources::clearCache() { cache().clear(); }

} // namespace platform

#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Template.hpp"

namespace platform {

// Named assets by path ("Menus/CareerMenu", "Effects/HitEffect3", "Textures/Shirt/Shirt_2"):
// templates, textures, clips, animator controllers and the like. Assets are registered by
// the content code, or produced on first load by a loader for their type (for data files
// under the assets folder). An unknown path returns empty and logs.
class Resources {
public:
    template <class T> static void add(const std::string& path, std::shared_ptr<const T> asset) {
        table()[{std::type_index(typeid(T)), path}] = std::move(asset);
    }
    // A loader makes an asset of type T from its path on first request (nullptr: not found).
    template <class T>
    static void addLoader(std::function<std::shared_ptr<const T>(const std::string& path)> loader) {
        loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<const void> {
            return loader(p);
        };
    }
    template <class T> static std::shared_ptr<const T> load(const std::string& path) {
        return std::static_pointer_cast<const T>(loadAny(std::type_index(typeid(T)), path, typeid(T).name()));
    }
    template <class T> static bool has(const std::string& path) {
        return table().count({std::type_index(typeid(T)), path}) != 0;
    }
    static TemplateRef loadTemplate(const std::string& path) { return load<Template>(path); }
    // The paths registered for assets of type T, in order.
    template <class T> static std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& [key, asset] : table()) {
            if (key.first == std::type_index(typeid(T))) out.push_back(key.second);
        }
        return out;
    }

    // The folder of the game's data files (animator controllers, localization, configuration).
    static std::filesystem::path assetsFolder();
    static void setAssetsFolder(std::filesystem::path folder);

    // Forgets loaded file assets (registered ones stay).
    static void clearCache();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<const void>>& table();
    static std::map<Key, std::shared_ptr<const void>>& cache();
    static std::map<std::type_index, std::function<std::shared_ptr<const void>(const std::string&)>>& loaders();
    static std::shared_ptr<const void> loadAny(std::type_index type, const std::string& path, const char* typeName);
};

} // namespace platform

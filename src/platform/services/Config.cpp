/*
 * Holds the settings as a map from key to a text or yes/no value, built in layers: the built-in
 * values, then the asset file, then the data folder's file. The first read or change loads them if
 * nothing has yet, and all later calls work on that one shared map. The built-in table decides
 * which keys exist and what type each has; neither a file nor set can add a key or change a type.
 */
#include "platform/services/Config.hpp"

#include <map>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/Host.hpp"

namespace platform {
namespace {

using Setting = std::variant<std::string, bool>;
using Settings = std::map<std::string, Setting, std::less<>>;

// The built-in values; assets/config.json holds the same.
Settings defaults() {
    // A new setting has to be entered here first, or files and callers that name it are refused.
    // The explicit std::string settles the variant's type, since under older variant rules a bare
    // literal converts to bool.
    return {
        {"appVersion", std::string("1.0")},
        {"storePage", std::string("https://store.example.com/details?id=com.example.wrestling")},
        {"developerPage", std::string("https://store.example.com/developer?id=Example+Games")},
        {"storeDetailsPage", std::string("https://store.example.com/details?id=")},
        {"packageName", std::string("com.example.wrestling")},
        {"promotionPackageId", std::string("com.example.othergame")},
        {"otherGamePage", std::string("https://store.example.com/details?id=com.example.othergame")},
        {"videoChannel", std::string("https://video.example.com/@examplegames")},
        {"facebookPage", std::string("")},
        {"ratePopupUrl", std::string("https://store.example.com/details?id=com.example.wrestling")},
        {"promotionImageUrl", std::string("https://promo.example.com/banner.png")},
        {"promotionLinkTextUrl", std::string("https://promo.example.com/banner-link.txt")},
        {"promotionLink", std::string("https://promo.example.com/")},
        {"interstitialAdUnit", std::string("sim-interstitial-1")},
        {"rewardedAdUnit", std::string("sim-rewarded-1")},
        {"bannerAdUnit", std::string("sim-banner-1")},
        {"networkReachable", true},
        {"adsAvailable", false},
        {"linkOpener", std::string("")},
        {"developerButtons", false},
    };
}

struct State {
    Settings values = defaults();
    bool loaded = false;
};

State& state() {
    static State s;
    return s;
}

// Applies one file's values over the current ones; a missing file changes nothing.
void applyFile(const std::filesystem::path& file, Settings& values) {
    // With the error code, exists does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    std::string text;
    std::string error;
    if (!Files::readAll(file, text, error, 1u << 20)) {
        Log::error("Configuration not read: " + error);
        return;
    }
    // The last argument turns off exceptions, so malformed text comes back as a discarded value,
    // which the next test catches along with valid JSON that is not an object.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::error("Configuration file " + file.string() + " is not a JSON object; its values are ignored");
        return;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        auto slot = values.find(it.key());
        if (slot == values.end()) {
            Log::warning("Configuration file " + file.string() + ": unknown key \"" + it.key() + "\" ignored");
            continue;
        }
        // The slot's type and the JSON type must agree, with no conversion: "networkReachable":
        // "true" is a text and is refused. The slot then keeps what it held, which for the data
        // folder's file may be the asset file's value.
        if (std::holds_alternative<bool>(slot->second) && it.value().is_boolean()) {
            slot->second = it.value().get<bool>();
        } else if (std::holds_alternative<std::string>(slot->second) && it.value().is_string()) {
            slot->second = it.value().get<std::string>();
        } else {
            Log::warning("Configuration file " + file.string() + ": \"" + it.key() +
                         "\" has the wrong type; the default is kept");
        }
    }
}

Setting* find(std::string_view key) {
    // Loading before the lookup also protects set: a change made first thing lands on loaded
    // values, and no later first use overwrites it. The returned pointer leads into the map and is
    // good only until the next loadFrom replaces it.
    State& s = state();
    if (!s.loaded) {
        Config::load();
    }
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        Log::error("Unknown configuration key \"" + std::string(key) + "\"");
        return nullptr;
    }
    return &it->second;
}

// Replaces a known key's value with one of the same type.
void change(std::string_view key, Setting value) {
    Setting* slot = find(key);
    if (slot == nullptr) {
        return;
    }
    // The index tells which alternative a variant holds, so this compares types, not values.
    if (slot->index() != value.index()) {
        Log::error("Configuration value \"" + std::string(key) + "\" not changed: wrong type");
        return;
    }
    *slot = std::move(value);
}

} // namespace

void Config::load() { loadFrom(Resources::assetsFolder(), Host::dataFolder()); }

void Config::loadFrom(const std::filesystem::path& assets, const std::filesystem::path& dataFolder) {
    // Starts from fresh defaults and not from the present values, so a reload drops earlier
    // changes made with set as well as keys since removed from the files.
    Settings values = defaults();
    const std::filesystem::path assetFile = assets / "config.json";
    std::error_code ec;
    // Only the asset file is reported when missing; applyFile passes over an absent file silently,
    // as the data folder's override is optional.
    if (!std::filesystem::exists(assetFile, ec)) {
        Log::error("Configuration file " + assetFile.string() + " is missing; using the built-in values");
    }
    applyFile(assetFile, values);
    // An empty folder joined with the name would give a bare "config.json", read from the working
    // directory.
    if (!dataFolder.empty()) {
        applyFile(dataFolder / "config.json", values);
    }
    state().values = std::move(values);
    state().loaded = true;
}

std::string Config::getString(std::string_view key) {
    const Setting* s = find(key);
    if (s == nullptr) {
        return "";
    }
    if (const std::string* v = std::get_if<std::string>(s)) {
        return *v;
    }
    Log::error("Configuration value \"" + std::string(key) + "\" is not a text");
    return "";
}

bool Config::getBool(std::string_view key) {
    const Setting* s = find(key);
    if (s == nullptr) {
        return false;
    }
    if (const bool* v = std::get_if<bool>(s)) {
        return *v;
    }
    Log::error("Configuration value \"" + std::string(key) + "\" is not a yes/no value");
    return false;
}

void Config::set(std::string_view key, const std::string& value) { change(key, value); }
void Config::set(std::string_view key, bool value) { change(key, value); }

} // namespace platform

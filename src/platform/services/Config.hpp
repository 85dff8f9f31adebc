#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The release's configuration values: the addresses the game opens or downloads from, the
// store package ids, the ad unit ids, and a few host settings. They live in one text file,
// assets/config.json; a config.json in the data folder overrides any of them key by key.
// A missing or malformed file, an unknown key or a value of the wrong type is logged and
// the built-in default (the same as the asset file's) stays.
//
// Keys (string unless said): "appVersion", "storePage" (the game's own store page),
// "developerPage" (the maker's page in the store), "storeDetailsPage" (the store's details
// page, a package id is appended), "packageName" (the game's own package id),
// "promotionPackageId", "otherGamePage" (another firm's game), "videoChannel",
// "facebookPage", "ratePopupUrl", "promotionImageUrl", "promotionLinkTextUrl",
// "promotionLink", "interstitialAdUnit", "rewardedAdUnit", "bannerAdUnit",
// "networkReachable" (bool), "adsAvailable" (bool: the simulated ad provider fills
// requests; false by default, since the desktop has no ad service), "linkOpener" (the
// program that opens links; "": "xdg-open" while the game's window is on a desktop, else
// they are only recorded), "developerButtons" (bool: the fight shows the developer's
// life buttons; false by default, a player's fight has none).
class Config {
public:
    // Loads config.json from the assets folder (Resources::assetsFolder()), then the data
    // folder's config.json (Host::dataFolder()).
    static void load();
    // The same with explicit folders (tests).
    static void loadFrom(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);

    // Values of the loaded configuration (loaded on first use). An unknown key logs an
    // error and reads "" or false.
    static std::string getString(std::string_view key);
    static bool getBool(std::string_view key);

    // Changes one value for the rest of the run (tests, command-line options).
    static void set(std::string_view key, const std::string& value);
    static void set(std::string_view key, bool value);
};

} // namespace platform

/*
 * Checks how settings are layered and how the host answers for the machine, its links and its quit
 * flag. Config starts from built-in values, takes over those in the asset folder's config.json and
 * then, key by key, those in the data folder's. Host acts on some of these settings, among them
 * linkOpener and networkReachable. Both are used through static calls and outlive a test, so what
 * a test changes has to be put back. Opener programs are small shell scripts in a temporary folder
 * that leave a file behind as proof that they ran.
 */
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "platform/TempFolder.hpp"

using namespace platform;

namespace {

// Together with boolKeys this must name each key of the asset config.json: a key added to the file
// without being listed here fails the size check.
const char* const stringKeys[] = {
    "appVersion", "storePage", "developerPage", "storeDetailsPage", "packageName", "promotionPackageId",
    "otherGamePage", "videoChannel", "facebookPage", "ratePopupUrl", "promotionImageUrl", "promotionLinkTextUrl",
    "promotionLink", "interstitialAdUnit", "rewardedAdUnit", "bannerAdUnit", "linkOpener"};
const char* const boolKeys[] = {"networkReachable", "adsAvailable", "developerButtons"};

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override {
        // Loads the asset values again with a data folder that has no config.json, so overrides
        // from one test do not reach the next.
        Config::loadFrom(Resources::assetsFolder(), empty.path());
        Log::setEcho(true);
    }
    TempFolder empty;
    TempFolder data;
};

TEST_F(ConfigTest, AssetFileHoldsExactlyTheBuiltInValues) {
    LogCapture log;
    Config::loadFrom(empty.path(), empty.path()); // no file at all: the built-in values
    EXPECT_TRUE(log.containsPart("is missing"));
    std::map<std::string, std::string> builtIn;
    for (const char* key : stringKeys) {
        builtIn[key] = Config::getString(key);
    }
    const bool reachable = Config::getBool("networkReachable");

    // Drops the "is missing" message, so the check below sees only what the second load logged.
    log.clear();
    Config::loadFrom(Resources::assetsFolder(), empty.path());
    // The text after << is evaluated on failure alone, when there is a line, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    for (const char* key : stringKeys) {
        EXPECT_EQ(Config::getString(key), builtIn[key]) << key;
    }
    EXPECT_EQ(Config::getBool("networkReachable"), reachable);

    // Every key of the asset file is known, and every known key is in it.
    const auto asset = nlohmann::json::parse(TempFolder::read(Resources::assetsFolder() / "config.json"));
    // The sizes are 17 + 3 = 20. Equal counts, plus the two loops that find each listed key, leave
    // no room for an unlisted one.
    EXPECT_EQ(asset.size(), std::size(stringKeys) + std::size(boolKeys));
    for (const char* key : stringKeys) {
        // contains must come first: operator[] on a const json object requires the key to exist.
        EXPECT_TRUE(asset.contains(key) && asset[key].is_string()) << key;
    }
    for (const char* key : boolKeys) {
        EXPECT_TRUE(asset.contains(key) && asset[key].is_boolean()) << key;
    }
    // Addresses the game opens are web links.
    for (const char* key : {"storePage", "developerPage", "otherGamePage", "videoChannel", "ratePopupUrl",
                            "promotionImageUrl", "promotionLinkTextUrl", "promotionLink", "storeDetailsPage"}) {
        // rfind from position 0 can match only at the start, so this is a prefix test that does
        // not search the rest.
        EXPECT_EQ(Config::getString(key).rfind("https://", 0), 0u) << key;
    }
}

TEST_F(ConfigTest, DataFolderFileOverridesKeyByKey) {
    TempFolder::write(data / "config.json",
                      R"({"videoChannel": "https://video.example.org/other", "networkReachable": false})");
    Config::loadFrom(Resources::assetsFolder(), data.path());
    EXPECT_EQ(Config::getString("videoChannel"), "https://video.example.org/other");
    EXPECT_FALSE(Config::getBool("networkReachable"));
    EXPECT_EQ(Config::getString("appVersion"), "1.0"); // untouched keys keep the asset value
}

TEST_F(ConfigTest, BadFilesAndBadKeysAreLoggedAndKeepDefaults) {
    // The first two texts are rejected as a whole; the last two are JSON objects whose entries are
    // refused one by one. Either way the asset values must remain.
    struct Case {
        const char* name;
        const char* text;
        const char* logPart;
    } cases[] = {
        {"malformed", R"({"videoChannel": "https://x)", "not a JSON object"},
        {"not an object", R"(["videoChannel"])", "not a JSON object"},
        {"unknown key", R"({"videoChanel": "https://typo.example.com"})", "unknown key \"videoChanel\""},
        {"wrong type", R"({"videoChannel": 7, "networkReachable": "yes"})", "has the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::write(data / "config.json", c.text);
        // Made afresh for each case, so a message from an earlier one cannot satisfy the check.
        LogCapture log;
        Config::loadFrom(Resources::assetsFolder(), data.path());
        EXPECT_TRUE(log.containsPart(c.logPart));
        EXPECT_EQ(Config::getString("videoChannel"), "https://video.example.com/@examplegames");
        EXPECT_TRUE(Config::getBool("networkReachable"));
    }

    LogCapture log;
    EXPECT_EQ(Config::getString("noSuchKey"), "");
    EXPECT_FALSE(Config::getBool("appVersion"));
    Config::set("appVersion", true); // wrong type: refused
    EXPECT_EQ(Config::getString("appVersion"), "1.0");
    // One error each for the unknown key, the string read as a bool and the bool written to a
    // string key.
    EXPECT_EQ(log.countLevel(LogLevel::Error), 3);
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); Host::clearOpenedLinks(); }
    void TearDown() override {
        Config::set("linkOpener", std::string());
        Host::setUseDesktopBrowser(false);
        Host::clearOpenedLinks();
        Log::setEcho(true);
    }
    TempFolder folder;
};

TEST_F(HostTest, DataFolderDefaultsToTheUserDataDirectory) {
    // Copied into strings before the first setenv, which may invalidate the pointer getenv
    // returned.
    const std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(Host::defaultDataFolder(), std::filesystem::path("/srv/data/wrestling"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME does not count, so the folder falls back to .local/share under
    // HOME.
    EXPECT_EQ(Host::defaultDataFolder(), std::filesystem::path("/home/player/.local/share/wrestling"));
    if (savedXdg.empty()) {
        ::unsetenv("XDG_DATA_HOME");
    } else {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    Host::setDataFolder(folder.path());
    EXPECT_EQ(Host::dataFolder(), folder.path());
}

TEST_F(HostTest, LinksAreRecordedAndOnlyHandedOverWhenEnabled) {
    // Headless default: recorded, nothing started.
    Host::openUrl("https://store.example.com/details?id=com.example.wrestling");
    Host::openUrl("");
    ASSERT_EQ(Host::openedLinks().size(), 2u);
    EXPECT_EQ(Host::openedLinks()[0], "https://store.example.com/details?id=com.example.wrestling");

    // A desktop opener gets the link as its one argument, shell characters untouched.
    const std::filesystem::path opener = folder / "opener";
    // Writes the argument count and the first argument beside itself. The text goes to a .tmp file
    // that mv then renames, so the test cannot find the .args file half written.
    TempFolder::write(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Config::set("linkOpener", opener.string());
    const std::string link = "https://promo.example.com/a;touch${IFS}x&b=`id`|$(id)'\"";
    Host::openUrl(link);
    const std::filesystem::path args = folder / "opener.args";
    // The opener is a separate process and may finish after openUrl returns; this waits up to 500
    // × 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading 1 is the argument count: a link split at some character would give a higher
    // number or a shorter second line.
    EXPECT_EQ(TempFolder::read(args), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST_F(HostTest, WithTheGamesWindowLinksGoToTheDesktopsBrowserAndTheLogSaysWhich) {
    // A stand-in xdg-open first on the PATH.
    const std::filesystem::path opener = folder / "xdg-open";
    TempFolder::write(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.path().string() + ":" + savedPath).c_str(), 1);
    const std::string link = "https://video.example.com/@examplegames";
    LogCapture log;

    Host::openUrl(link); // headless: recorded, not opened
    EXPECT_TRUE(log.contains("Link recorded, not opened (no browser in a run without the game's window): " + link));
    EXPECT_EQ(log.countLevel(LogLevel::Warning), 1) << "a person needs to see that nothing opened";

    Host::setUseDesktopBrowser(true);
    Host::openUrl(link);
    const std::filesystem::path args = folder / "xdg-open.args";
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(TempFolder::read(args), link + "\n");
    EXPECT_TRUE(log.contains("Link opened in the browser: " + link));
    Host::openUrl("javascript:alert(1)");
    EXPECT_TRUE(log.contains("Not opening \"javascript:alert(1)\": only http and https links are opened"));
    // One recorded while headless, one opened, one refused.
    EXPECT_EQ(Host::openedLinks().size(), 3u) << "every link is recorded, opened or not";

    ::setenv("PATH", "/no-such-folder", 1);
    // PATH now holds a single folder that does not exist, so not even an installed xdg-open can be
    // found.
    Host::openUrl(link);
    EXPECT_TRUE(log.contains("Link opener \"xdg-open\" not found: " + link + " is recorded, not opened"));
    ::setenv("PATH", savedPath.c_str(), 1);
    Host::setUseDesktopBrowser(false);
}

TEST_F(HostTest, OnlyWellFormedWebLinksReachTheOpener) {
    const std::filesystem::path opener = folder / "opener";
    TempFolder::write(opener, "#!/bin/sh\ntouch \"$0.ran\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Config::set("linkOpener", opener.string());
    // Besides other schemes these try a leading dash, which a program could read as an option,
    // https with no host, and a blank or line break inside the link.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "-https://x",
                             "https://", "https://a b", "https://x\n--help", "ftp://example.com", "", "mailto:a@b"};
    LogCapture log;
    for (const char* url : refused) {
        Host::openUrl(url);
    }
    EXPECT_EQ(log.count("Not opening \"file:///etc/passwd\": only http and https links are opened"), 1);
    EXPECT_EQ(Host::openedLinks().size(), std::size(refused));
    EXPECT_FALSE(std::filesystem::exists(folder / "opener.ran"));

    Config::set("linkOpener", std::string("no-such-opener-program"));
    // The scheme is matched without regard to case: the link passes the check and gets as far as
    // the search for the opener, which is what "not found" shows.
    Host::openUrl("HTTPS://Example.com/");
    EXPECT_TRUE(log.containsPart("not found"));
}

TEST_F(HostTest, DeviceProperties) {
    // The part before _ or . picks the language; C and POSIX count as English, and a code that is
    // not known, such as xx, gives Unknown.
    struct Case { const char* locale; const char* language; } cases[] = {
        {"fr_FR.UTF-8", "French"}, {"de", "German"}, {"pt_BR", "Portuguese"}, {"zh_CN.GB2312", "Chinese"},
        {"C.UTF-8", "English"}, {"POSIX", "English"}, {"", "English"}, {"xx_YY", "Unknown"}, {"ja_JP", "Japanese"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Host::languageOfLocale(c.locale), c.language) << c.locale;
    }
    Host::setSystemLanguage("Russian");
    EXPECT_EQ(Host::systemLanguage(), "Russian");
    Host::setSystemLanguage("");
    Host::setTimeZoneName("Europe/Paris");
    EXPECT_EQ(Host::timeZoneName(), "Europe/Paris");
    Host::setTimeZoneName("");
    EXPECT_FALSE(Host::timeZoneName().empty());

    EXPECT_EQ(Host::appVersion(), "1.0");
    EXPECT_FALSE(Host::isPackageInstalled("com.example.othergame"));
    EXPECT_TRUE(Host::isReachable());
    // Takes effect with no reload, so isReachable looks the setting up when called. It is set back
    // below because this fixture's TearDown leaves it alone.
    Config::set("networkReachable", false);
    EXPECT_FALSE(Host::isReachable());
    Config::set("networkReachable", true);
}

TEST_F(HostTest, QuitAndKeepScreenOnLastOneRun) {
    Host::setKeepScreenOn(true);
    Host::quit();
    EXPECT_TRUE(Host::keepScreenOn());
    EXPECT_TRUE(Host::quitRequested());
    Host::setDataFolder(folder.path());
    // Clears what belongs to one run, the screen and quit flags, while the data folder chosen for
    // the process stays.
    Statics::resetAll(); // a relaunch
    EXPECT_FALSE(Host::keepScreenOn());
    EXPECT_FALSE(Host::quitRequested());
    EXPECT_EQ(Host::dataFolder(), folder.path());
}

TEST_F(HostTest, QuitIsTheEnginesOrderlyQuitAndTheEngineSetsTheDataFolder) {
    TempFolder::write(folder / "config.json", R"({"videoChannel": "https://video.example.org/mine"})");
    {
        // The inner block ends this engine before the next one starts, so the two never overlap.
        Engine engine({0, folder.path()});
        EXPECT_EQ(Host::dataFolder(), folder.path());
        EXPECT_EQ(Config::getString("videoChannel"), "https://video.example.org/mine"); // read at start
        EXPECT_FALSE(Host::quitRequested());
        Host::quit();
        EXPECT_TRUE(engine.quitRequested());
        EXPECT_TRUE(Host::quitRequested());
    }
    // Built without a data folder, so Config falls back to the asset value, and the quit asked of
    // the first engine does not carry over.
    Engine inMemory;
    EXPECT_TRUE(Host::dataFolder().empty());
    EXPECT_EQ(Config::getString("videoChannel"), "https://video.example.com/@examplegames");
    EXPECT_FALSE(Host::quitRequested());
}

} // namespace

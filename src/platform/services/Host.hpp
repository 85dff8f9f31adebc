#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The device the game runs on: its data folder, the browser or store that opens links,
// the application's version, the system language and time zone, network reachability,
// the screen's keep-awake flag, the quit request and the installed packages.
class Host {
public:
    // The persistent data folder (preferences, record files, analytics). Until set, the
    // user's data directory for the game: $XDG_DATA_HOME/wrestling, else
    // ~/.local/share/wrestling. The engine sets it from its configuration; set empty, the
    // run keeps nothing on disk (analytics stay in memory, record files are not written).
    static void setDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path dataFolder();
    static std::filesystem::path defaultDataFolder();

    // Opens a link in the system browser or store. Every call is recorded (openedLinks).
    // Only a well-formed http or https link is handed over, and only when there is an
    // opener: the one the configuration names ("linkOpener"), else, while the desktop's
    // browser is in use (setUseDesktopBrowser), "xdg-open". The opener is started directly
    // with the link as its one argument (never through a shell). The log says which link was
    // opened (info) or only recorded (a warning: nothing opened it).
    static void openUrl(const std::string& url);
    // A run with the game's window on a desktop opens links in its browser; headless runs
    // and tests only record them (the default).
    static void setUseDesktopBrowser(bool on);
    static bool usesDesktopBrowser();
    static const std::vector<std::string>& openedLinks();
    static void clearOpenedLinks();

    // The application's version text (configuration "appVersion").
    static std::string appVersion();
    // The system language's English name ("English", "French", ...; "Unknown" when the
    // locale names none the game could know), from LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
    static std::string systemLanguage();
    // The time zone's name ("Europe/Paris"; "UTC" when the system names none).
    static std::string timeZoneName();
    // Tests fix the device's language and time zone; "" goes back to the system's.
    static void setSystemLanguage(const std::string& name);
    static void setTimeZoneName(const std::string& name);

    // Whether the network can be reached (configuration "networkReachable").
    static bool isReachable();

    static void setKeepScreenOn(bool on);
    static bool keepScreenOn();

    // The game asks to quit: the running engine's orderly quit (OnApplicationQuit of every
    // behaviour, then the preference store is saved); the run ends after the current frame.
    static void quit();
    static bool quitRequested();

    // A desktop has no phone packages: always false.
    static bool isPackageInstalled(const std::string& packageId);

    // The language name for a locale text such as "fr_FR.UTF-8".
    static std::string languageOfLocale(const std::string& locale);
};

} // namespace platform

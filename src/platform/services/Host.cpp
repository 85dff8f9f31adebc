/*
 * Answers questions about the device from three sources: values set by the program, the
 * configuration, and the environment or system files. Set values live in one State object;
 * language and time zone fall back to the system while theirs are empty, and the data folder is
 * worked out once if unset. Links take a longer path: each is recorded, checked, matched with an
 * opener and started in a detached process. Quit requests go to the current engine, or to a flag
 * in State when there is none.
 */
#include "platform/services/Host.hpp"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/Config.hpp"

// POSIX leaves this declaration to the program. Passing it to execve gives the opener the same
// environment, including the variables that locate the desktop session.
extern char** environ;

namespace platform {
namespace {

struct State {
    // Unset and empty differ: unset means the default is still to be worked out, while an empty
    // path is a deliberate choice that dataFolder returns as it is.
    std::optional<std::filesystem::path> dataFolder;
    std::vector<std::string> openedLinks;
    std::string language;
    std::string timeZone;
    bool keepScreenOn = false;
    bool quitRequested = false; // without an engine
    bool desktopBrowser = false;
};

// The desktop's own opener of links in the browser (xdg-utils).
constexpr const char* kDesktopOpener = "xdg-open";

// Built at the first call, so it can be used during static initialisation regardless of the order
// in which source files are initialised.
State& state() {
    static State s;
    return s;
}

// A relaunch starts with the screen allowed to sleep and no quit pending; the device's
// folder, language and time zone are the device's, not the run's.
void resetStatics() {
    state().keepScreenOn = false;
    state().quitRequested = false;
}
// Exists for its initialiser, which hands resetStatics over during static initialisation.
const bool registered = Statics::add(&resetStatics);

// Unset and empty variables both come back as an empty string, and the callers treat them alike.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// An http or https link without blanks or control characters: nothing an opener could
// take for an option or a second argument.
bool isWebLink(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!web) {
        return false;
    }
    const std::size_t hostStart = lower[4] == 's' ? 8 : 7;
    if (url.size() <= hostStart) {
        return false;
    }
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test;
        // the cast keeps non-ASCII text from being refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

// The opener's full path: as given when it holds a slash, else searched along PATH.
std::string findProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    }
    std::string path = env("PATH");
    if (path.empty()) {
        path = "/usr/local/bin:/usr/bin:/bin";
    }
    std::size_t start = 0;
    // The comparison includes path.size() so that a trailing colon yields one last empty entry:
    // for "/bin:" start becomes 5, equal to the size, and the entry is read as the current
    // directory.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string dir = path.substr(start, end - start);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Starts program with url as its only argument and does not wait for it: a short-lived
// child starts the opener and exits at once, so the opener never becomes our zombie.
// Only async-signal-safe calls happen between fork and exec.
bool startOpener(const std::string& program, const std::string& url) {
    // The search allocates memory, so it is done before fork. In a process with several threads,
    // the child could inherit an allocator lock that no thread is left to release.
    const std::string path = findProgram(program);
    if (path.empty()) {
        Log::error("Link opener \"" + program + "\" not found: " + url + " is recorded, not opened");
        return false;
    }
    // execve takes non-const pointers but does not change the strings. The opener sees its name as
    // configured, not the path that was found.
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        Log::error("Cannot start the link opener");
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        // The grandchild becomes the opener. If execve fails, _exit leaves without running exit
        // handlers or flushing buffers copied from the game.
        if (grandchild == 0) {
            ::execve(path.c_str(), argv, environ);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. It is brief, as the child exits
    // right after its own fork.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True means that the second fork succeeded; the opener's own exit code is not collected.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Language {
    const char* code;
    const char* name;
};

// Several codes may share one name, as "nb", "nn" and "no" do. Codes must be in lower case,
// because languageOfLocale lower-cases the text before comparing.
constexpr Language languages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},
    {"is", "Icelandic"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"hi", "Hindi"},
};

// A missing or unreadable file gives an empty string, which the caller takes as no answer.
// Trailing white space, including a carriage return, is cut.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
        line.pop_back();
    }
    return line;
}

} // namespace

void Host::setDataFolder(const std::filesystem::path& folder) { state().dataFolder = folder; }

// The default is stored on first use, so later changes to the environment do not move the folder
// during a run.
std::filesystem::path Host::dataFolder() {
    if (!state().dataFolder) {
        state().dataFolder = defaultDataFolder();
    }
    return *state().dataFolder;
}

std::filesystem::path Host::defaultDataFolder() {
    const std::filesystem::path xdg = env("XDG_DATA_HOME");
    // A relative value is ignored, and so is an unset one, since an empty path is not absolute.
    // HOME gets the same test before the current directory is used as a last resort.
    if (xdg.is_absolute()) {
        return xdg / "wrestling";
    }
    const std::filesystem::path home = env("HOME");
    if (home.is_absolute()) {
        return home / ".local" / "share" / "wrestling";
    }
    return std::filesystem::current_path() / "wrestling-data";
}

void Host::openUrl(const std::string& url) {
    // Recorded before any check, so refused links and those without an opener appear in the list
    // too.
    state().openedLinks.push_back(url);
    std::string opener = Config::getString("linkOpener");
    // A configured opener wins even when the desktop browser is off; the desktop's own is only the
    // fallback.
    if (opener.empty() && state().desktopBrowser) {
        opener = kDesktopOpener;
    }
    if (!isWebLink(url)) {
        Log::warning("Not opening \"" + url + "\": only http and https links are opened");
        return;
    }
    if (opener.empty()) {
        Log::warning("Link recorded, not opened (no browser in a run without the game's window): " + url);
        return;
    }
    if (startOpener(opener, url)) {
        Log::info("Link opened in the browser: " + url);
    }
}

void Host::setUseDesktopBrowser(bool on) { state().desktopBrowser = on; }
bool Host::usesDesktopBrowser() { return state().desktopBrowser; }

const std::vector<std::string>& Host::openedLinks() { return state().openedLinks; }
void Host::clearOpenedLinks() { state().openedLinks.clear(); }

std::string Host::appVersion() { return Config::getString("appVersion"); }

std::string Host::systemLanguage() {
    if (!state().language.empty()) {
        return state().language;
    }
    std::string locale = env("LANGUAGE");
    // LANGUAGE may hold a list in order of preference: "fr:en" is cut to "fr". Without a colon the
    // whole text stays.
    locale = locale.substr(0, locale.find(':'));
    // The first variable with a value decides. If all are empty, the empty locale is reported as
    // English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) {
            break;
        }
        locale = env(name);
    }
    return languageOfLocale(locale);
}

std::string Host::languageOfLocale(const std::string& locale) {
    if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") {
        return "English";
    }
    std::string code;
    // Takes the letters up to the first other character: "pt_BR.UTF-8" gives "pt" and so
    // "Portuguese". Region and encoding play no part, and a code outside the table ends as
    // "Unknown".
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Language& l : languages) {
        if (code == l.code) {
            return l.name;
        }
    }
    return "Unknown";
}

std::string Host::timeZoneName() {
    if (!state().timeZone.empty()) {
        return state().timeZone;
    }
    std::string tz = env("TZ");
    // POSIX allows a leading colon in TZ, as in ":Europe/Paris"; it is not part of the name.
    if (!tz.empty() && tz[0] == ':') {
        tz.erase(0, 1);
    }
    // Reduces a full path to the zone name: in "/usr/share/zoneinfo/Europe/Paris" the marker
    // starts at 11 and is 9 long, which leaves "Europe/Paris".
    if (const std::size_t at = tz.find("zoneinfo/"); at != std::string::npos) {
        tz.erase(0, at + 9);
    }
    if (!tz.empty()) {
        return tz;
    }
    std::string fromFile = firstLine("/etc/timezone");
    if (!fromFile.empty()) {
        return fromFile;
    }
    std::error_code ec;
    // Reads the link's own text, where the zone name stands. With ec, a missing file or a plain
    // copy instead of a link raises no exception and falls through to "UTC".
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    if (const std::size_t at = target.find("zoneinfo/"); !ec && at != std::string::npos) {
        return target.substr(at + 9);
    }
    return "UTC";
}

void Host::setSystemLanguage(const std::string& name) { state().language = name; }
void Host::setTimeZoneName(const std::string& name) { state().timeZone = name; }

// Http::start asks this for each request; false makes the download finish at once with an error
// and no worker thread.
bool Host::isReachable() { return Config::getBool("networkReachable"); }

void Host::setKeepScreenOn(bool on) { state().keepScreenOn = on; }
bool Host::keepScreenOn() { return state().keepScreenOn; }

void Host::quit() {
    if (Engine* engine = Engine::currentOrNull()) {
        engine->quit();
    } else {
        state().quitRequested = true;
    }
}

bool Host::quitRequested() {
    // Looks in the same place quit writes to: while an engine exists, its answer counts and the
    // flag in State is not consulted.
    const Engine* engine = Engine::currentOrNull();
    return engine ? engine->quitRequested() : state().quitRequested;
}

bool Host::isPackageInstalled(const std::string& /*packageId*/) { return false; }

} // namespace platform

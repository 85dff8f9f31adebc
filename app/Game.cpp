#include "Game.hpp"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>

#include "DataFolderLock.hpp"
#include "FightPilot.hpp"
#include "FightReport.hpp"
#include "ScriptFile.hpp"
#include "WrestlerCaption.hpp"
#include "content/Content.hpp"
#include "modes/CanvasManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/render/GameWindow.hpp"
#include "platform/render/OffscreenPicture.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/SaveFailures.hpp"
#include "state/GameConstants.hpp"

namespace {

constexpr const char* kMatchScene = "Wrestling_Match";
// A fight that has not ended after this much simulated time is stopped.
constexpr double kLongestFight = 30.0 * 60.0;

// The match set-up of career level `level` as the map and the versus screen leave it: the
// level, the team size of its row, and its opponent pair stored under "SelectedEnemy_" + slot
// as 0-based wrestler numbers for every slot the team fields.
void setUpCareerLevel(int level) {
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    GameConstants::MapLevelNo = level;
    GameConstants::TotalPlayers = GameConstants::LevelPlayers[static_cast<std::size_t>(level - 1)];
    const auto& pair = CanvasManager::currentEnemies();
    for (int k = 0; k < GameConstants::TotalPlayers && k < static_cast<int>(pair.size()); ++k) {
        GameConstants::SetSelectedEnemy(k, pair[static_cast<std::size_t>(k)] - 1);
    }
}

std::atomic<bool> g_stop{false};

// The game log's echo level for the length of one run.
class EchoLevel {
public:
    explicit EchoLevel(platform::LogLevel level) : saved_(platform::Log::echoLevel()) {
        platform::Log::setEchoLevel(level);
    }
    ~EchoLevel() { platform::Log::setEchoLevel(saved_); }

private:
    platform::LogLevel saved_;
};

// Links go to the desktop's browser for the length of one run.
class DesktopBrowser {
public:
    explicit DesktopBrowser(bool on) : saved_(platform::Host::usesDesktopBrowser()) {
        platform::Host::setUseDesktopBrowser(on);
    }
    ~DesktopBrowser() { platform::Host::setUseDesktopBrowser(saved_); }

private:
    bool saved_;
};

// The window stands on a person's desktop, not on one of SDL's drivers without a screen.
bool onDesktop() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string name = driver ? driver : "";
    return name != "dummy" && name != "offscreen";
}

// Makes the data folder ready for this game alone: it exists, no other game holds it, it can
// be written. Says what is wrong on err otherwise (and then has touched none of its files),
// naming the folder as the player gave it (shown).
std::unique_ptr<DataFolderLock> takeDataFolder(const std::filesystem::path& dataDir, const std::filesystem::path& shown,
                                               std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        err << "wrestling: cannot use the data folder " << shown.string() << ": " << ec.message() << "\n";
        return nullptr;
    }
    DataFolderLock::Outcome outcome;
    std::string why;
    auto lock = DataFolderLock::take(dataDir, outcome, why);
    if (outcome == DataFolderLock::Outcome::InUse) {
        err << "wrestling: the data folder " << shown.string() << " is in use: " << why
            << " (one game per data folder; give this one another with --data-dir)\n";
        return nullptr;
    }
    // Every save would fail ("Preferences not saved"): better said once, now.
    std::string probe = (dataDir / ".write-check-XXXXXX").string();
    const int fd = lock ? ::mkstemp(probe.data()) : -1;
    if (!lock || fd < 0) {
        if (lock) why = std::strerror(errno);
        err << "wrestling: the data folder " << shown.string() << " cannot be written (" << why
            << "), so no progress could be saved; give another with --data-dir\n";
        return nullptr;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    // What a killed run's unfinished writes left behind (no other writer is on the folder now).
    for (const auto& entry : fs::directory_iterator(dataDir, ec)) {
        if (platform::Files::isTemporary(entry.path())) fs::remove(entry.path(), ec);
    }
    return lock;
}

// Why a screenshot cannot be written to file, or nothing when it can (checked before the run,
// so that a long run does not end in a lost picture).
std::string screenshotProblem(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "it is a folder";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "there is no folder " + folder.string();
    if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder.string() + " cannot be written";
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return "the file cannot be written";
    return "";
}

// Draws the current frame off-screen at the given size and writes it as a PNG.
bool saveScreenshot(const std::filesystem::path& file, int width, int height, std::ostream& err) {
    platform::OffscreenPicture picture(width, height);
    std::string why = picture.error();
    if (picture.renderer()) {
        platform::SceneRenderer scene(picture.renderer());
        scene.caption = wrestlerCaption;
        scene.draw();
        if (picture.savePng(file, why)) return true;
    }
    err << "wrestling: cannot write the screenshot " << file.string() << ": " << why << "\n";
    return false;
}

} // namespace

void requestStop() { g_stop = true; }

int runGame(const Options& options, std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    g_stop = false;
    const EchoLevel echoLevel(options.logLevel);
    // The folder as the player gave it, for messages; the game works on its absolute form,
    // made once here, so that every file of the run (the store, the record files) is found
    // in the same place whatever the current folder.
    const fs::path shownDataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::error_code absoluteError;
    const fs::path dataDir = fs::absolute(shownDataDir, absoluteError).lexically_normal();
    if (absoluteError) {
        err << "wrestling: cannot use the data folder " << shownDataDir.string() << ": " << absoluteError.message()
            << "\n";
        return 1;
    }

    content::registerAll();
    if (!options.startScene.empty() && !platform::SceneManager::hasScene(options.startScene)) {
        err << "wrestling: there is no scene named '" << options.startScene << "'\n";
        return 2;
    }
    const int width = options.window ? options.window->first : kDefaultWindow.first;
    const int height = options.window ? options.window->second : kDefaultWindow.second;
    std::optional<ScriptPlan> script;
    if (!options.script.empty()) {
        std::string error;
        script = readScriptPlan(options.script, &error, {width, height});
        if (!script) {
            err << "wrestling: " << error << "\n";
            return 2;
        }
    }
    if (!options.screenshot.empty()) {
        if (const std::string why = screenshotProblem(options.screenshot); !why.empty()) {
            err << "wrestling: cannot write the screenshot " << options.screenshot.string() << ": " << why << "\n";
            return 2;
        }
    }
    const std::unique_ptr<DataFolderLock> lock = takeDataFolder(dataDir, shownDataDir, err);
    if (!lock) {
        return 1;
    }

    // The window: only with a display, and not for a run that makes a screenshot.
    std::unique_ptr<platform::GameWindow> window;
    if (!options.headless && options.screenshot.empty() && platform::GameWindow::displayAvailable()) {
        window = std::make_unique<platform::GameWindow>("Wrestling", width, height);
        if (!window->open()) {
            err << "wrestling: " << window->error() << "; running headless\n";
            window.reset();
        } else {
            window->scene().caption = wrestlerCaption;
        }
    }
    // A person at the window sees the links the game opens in the desktop's browser; a run
    // without a window (or on SDL's dummy or off-screen driver, as the tests use) records them.
    const DesktopBrowser browser(window != nullptr && onDesktop());

    // The sound: with the window, or when asked for.
    std::unique_ptr<platform::AudioDevice> audio;
    if (window || options.sound) {
        audio = std::make_unique<platform::AudioDevice>();
        if (!audio->open()) {
            err << "wrestling: cannot play sound: " << audio->error() << "; running silent\n";
            audio.reset();
        }
    }

    const bool fightRun = options.startScene == kMatchScene;
    // Said where it helps: a run that would otherwise sit silently at a scene. A script run
    // has its input already, a fight run its report.
    if (!window && !options.frames && !fightRun && options.script.empty()) {
        const std::string where = options.startScene.empty() ? "at the main menu" : "at the scene " + options.startScene;
        err << "wrestling: running headless (nothing is drawn) " << where
            << " until stopped (Ctrl-C). To play one fight: --start-scene Wrestling_Match; to drive the input: "
               "--script FILE; to stop after N frames: --frames N. --help has the rest.\n";
    }

    platform::Engine engine({options.seed, dataDir});
    platform::SceneManager::addLoadedListener(
        [&out](const std::string& name, int index) { out << "scene loaded: " << name << " (" << index << ")\n"; });
    engine.addInstantiatedListener([](const platform::Template& made, platform::GameObject&) {
        platform::Log::debug("template created: " + made.name);
    });
    platform::SceneManager::loadScene(0);

    // The match is followed and, without a script, played by the pilot.
    std::unique_ptr<FightReport> report;
    std::unique_ptr<FightPilot> pilot;
    bool startRequested = options.startScene.empty();
    // The script's parts played so far; between two parts the pilot has the human side
    // until the match's result.
    std::size_t partsStarted = 0;
    bool piloting = false;
    bool pilotTookOver = false; // the pilot has played the fight after the last part started

    constexpr float kFrame = 1.0f / 60.0f;
    const auto started = std::chrono::steady_clock::now();
    auto next = started;
    long frame = 0;
    while (!engine.quitRequested() && !g_stop && (!options.frames || frame < *options.frames)) {
        const bool inMatch = platform::SceneManager::activeSceneName() == kMatchScene;
        // A decided fight is followed out of the match to the menu scene.
        if (!inMatch && report && (!report->decided() || report->finished())) {
            report.reset();
            pilot.reset();
        }
        if (inMatch && !report) {
            report = std::make_unique<FightReport>(out);
            if (!script) pilot = std::make_unique<FightPilot>(options.seed);
        }
        if (script && piloting && report && report->decided()) {
            // The pilot lifts its fingers and the script goes on (it taps through the end
            // screens itself).
            if (pilot) pilot->letGoOfTheControls();
            piloting = false;
            pilot.reset();
            platform::Log::info("pilot: the match has its result; the script goes on");
        }
        if (pilot) pilot->beforeFrame();
        if (script) {
            if (piloting && inMatch && !pilot && report && !report->decided()) {
                pilot = std::make_unique<FightPilot>(options.seed);
            }
            const bool ready = startRequested && !platform::SceneManager::loadPending() &&
                               platform::SceneManager::activeSceneName() != content::kBootScene;
            if (!piloting && ready && !platform::ScriptedInput::playing() && partsStarted < script->parts.size()) {
                if (partsStarted > 0 && !pilotTookOver) {
                    // The part before a "pilot" line is over: the fight is the pilot's.
                    piloting = true;
                    pilotTookOver = true;
                    platform::Log::info("pilot: takes the human side until the match's result");
                } else {
                    platform::ScriptedInput::play(script->parts[partsStarted++]);
                    pilotTookOver = false;
                }
            }
        }
        // The desktop's input reaches the game in this frame's input step, as the phone's does.
        if (window && !window->pumpEvents()) break;

        engine.step(kFrame);
        ++frame;
        if (audio) {
            // The player's sound switch silences all that is heard, also what the game plays
            // without asking it (the round bell, the crowd, the applause, the entrance engines).
            audio->output().setVolume(GameConstants::isSoundOn() ? 1.0f : 0.0f);
            audio->output().publish();
        }

        // As the editor would: the boot scene sets its defaults and hands over, then the
        // chosen scene starts.
        if (!startRequested && platform::SceneManager::activeSceneName() != content::kBootScene &&
            !platform::SceneManager::loadPending()) {
            if (options.level) setUpCareerLevel(*options.level);
            platform::SceneManager::loadScene(options.startScene);
            startRequested = true;
        }
        if (report) {
            report->afterFrame();
            // A run started at the match is that one fight, to its way back to the menus,
            // unless a script still has input to give after it.
            const bool scriptGoesOn = script && (piloting || platform::ScriptedInput::playing() ||
                                                 partsStarted < script->parts.size());
            if (fightRun && report->finished() && !scriptGoesOn) break;
            if (fightRun && frame * static_cast<double>(kFrame) > kLongestFight) {
                out << "the fight did not end in " << kLongestFight / 60.0 << " simulated minutes\n";
                break;
            }
        }
        if (window) window->present();
        if (options.realtime || window || audio) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    const bool pictured = options.screenshot.empty() || saveScreenshot(options.screenshot, width, height, err);
    engine.quit();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out << "frames: " << frame << ", simulated: " << frame * static_cast<double>(kFrame) << " s, real: " << real
        << " s\n";
    // A save that did not reach the disk is progress lost: the run does not end as a success.
    if (const int failed = platform::SaveFailures::count(); failed > 0) {
        const auto& files = platform::SaveFailures::files();
        err << "wrestling: " << failed << (failed == 1 ? " save" : " saves") << " could not be written in the data folder "
            << shownDataDir.string() << " (";
        for (std::size_t i = 0; i < files.size(); ++i) {
            err << (i ? ", " : "") << fs::path(files[i]).filename().string();
        }
        err << "; the log says why): the progress they held is lost\n";
        return 1;
    }
    return pictured ? 0 : 2;
}

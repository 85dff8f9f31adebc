#include "Game.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "FightPilot.hpp"
#include "FightReport.hpp"
#include "ScriptFile.hpp"
#include "content/Content.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/input/ScriptedInput.hpp"

namespace {

constexpr const char* kMatchScene = "Wrestling_Match";
// A fight that has not ended after this much simulated time is stopped.
constexpr double kLongestFight = 30.0 * 60.0;

} // namespace

int runGame(const Options& options, std::ostream& out) {
    namespace fs = std::filesystem;
    fs::path dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        out << "wrestling: cannot use the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }

    content::registerAll();
    if (!options.startScene.empty() && !platform::SceneManager::hasScene(options.startScene)) {
        out << "wrestling: there is no scene named '" << options.startScene << "'\n";
        return 2;
    }
    std::optional<ScriptPlan> script;
    if (!options.script.empty()) {
        std::string error;
        script = readScriptPlan(options.script, &error);
        if (!script) {
            out << "wrestling: " << error << "\n";
            return 2;
        }
    }

    platform::Engine engine({options.seed, dataDir});
    platform::SceneManager::addLoadedListener(
        [&out](const std::string& name, int index) { out << "scene loaded: " << name << " (" << index << ")\n"; });
    engine.addInstantiatedListener([&out](const platform::Template& made, platform::GameObject&) {
        out << "template created: " << made.name << "\n";
    });
    platform::SceneManager::loadScene(0);

    // The match is followed and, without a script, played by the pilot.
    std::unique_ptr<FightReport> report;
    std::unique_ptr<FightPilot> pilot;
    bool startRequested = options.startScene.empty();
    const bool fightRun = options.startScene == kMatchScene;
    // The script's parts played so far; between two parts the pilot has the human side
    // until the match's result.
    std::size_t partsStarted = 0;
    bool piloting = false;
    bool pilotTookOver = false; // the pilot has played the fight after the last part started

    constexpr float kFrame = 1.0f / 60.0f;
    const auto started = std::chrono::steady_clock::now();
    auto next = started;
    long frame = 0;
    while (!engine.quitRequested() && (!options.frames || frame < *options.frames)) {
        const bool inMatch = platform::SceneManager::activeSceneName() == kMatchScene;
        if (!inMatch && report) {
            report.reset();
            pilot.reset();
        }
        if (inMatch && !report) {
            report = std::make_unique<FightReport>(out);
            if (!script) pilot = std::make_unique<FightPilot>(options.seed);
        }
        if (pilot) pilot->beforeFrame();
        if (script) {
            if (piloting && inMatch && !pilot && report && !report->finished()) {
                pilot = std::make_unique<FightPilot>(options.seed);
            }
            if (piloting && report && report->finished()) {
                // The pilot has let go of the controls in this frame's input; the script goes on.
                piloting = false;
                pilot.reset();
                out << "pilot: the match has its result; the script goes on\n";
            }
            const bool ready = startRequested && !platform::SceneManager::loadPending() &&
                               platform::SceneManager::activeSceneName() != content::kBootScene;
            if (!piloting && ready && !platform::ScriptedInput::playing() && partsStarted < script->parts.size()) {
                if (partsStarted > 0 && !pilotTookOver) {
                    // The part before a "pilot" line is over: the fight is the pilot's.
                    piloting = true;
                    pilotTookOver = true;
                    out << "pilot: takes the human side until the match's result\n";
                } else {
                    platform::ScriptedInput::play(script->parts[partsStarted++]);
                    pilotTookOver = false;
                }
            }
        }

        engine.step(kFrame);
        ++frame;

        // As the editor would: the boot scene sets its defaults and hands over, then the
        // chosen scene starts.
        if (!startRequested && platform::SceneManager::activeSceneName() != content::kBootScene &&
            !platform::SceneManager::loadPending()) {
            platform::SceneManager::loadScene(options.startScene);
            startRequested = true;
        }
        if (report) {
            report->afterFrame();
            // A run started at the match is that one fight.
            // ... unless a script still has input to give after the result.
            const bool scriptGoesOn = script && (piloting || platform::ScriptedInput::playing() ||
                                                 partsStarted < script->parts.size());
            if (fightRun && report->finished() && !scriptGoesOn) break;
            if (fightRun && frame * static_cast<double>(kFrame) > kLongestFight) {
                out << "the fight did not end in " << kLongestFight / 60.0 << " simulated minutes\n";
                break;
            }
        }
        if (options.realtime) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    engine.quit();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out << "frames: " << frame << ", simulated: " << frame * static_cast<double>(kFrame) << " s, real: " << real
        << " s\n";
    return 0;
}

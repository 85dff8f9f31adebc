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
#include "modes/CanvasManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/input/ScriptedInput.hpp"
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
    std::optional<platform::InputScript> script;
    if (!options.script.empty()) {
        std::string error;
        script = readScriptFile(options.script, &error);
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
    bool scriptStarted = false;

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
        if (script && !scriptStarted && (startRequested && !platform::SceneManager::loadPending()) &&
            platform::SceneManager::activeSceneName() != content::kBootScene) {
            platform::ScriptedInput::play(*script);
            scriptStarted = true;
        }
        if (pilot) pilot->beforeFrame();

        engine.step(kFrame);
        ++frame;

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
            // A run started at the match is that one fight.
            if (fightRun && report->finished()) break;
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

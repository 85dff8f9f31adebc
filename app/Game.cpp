#include "Game.hpp"

#include <chrono>
#include <ostream>
#include <thread>

#include "content/Content.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"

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
    platform::Engine engine({options.seed, dataDir});
    platform::SceneManager::addLoadedListener(
        [&out](const std::string& name, int index) { out << "scene loaded: " << name << " (" << index << ")\n"; });
    engine.addInstantiatedListener([&out](const platform::Template& made, platform::GameObject&) {
        out << "template created: " << made.name << "\n";
    });
    platform::SceneManager::loadScene(0);

    constexpr float kFrame = 1.0f / 60.0f;
    const auto started = std::chrono::steady_clock::now();
    auto next = started;
    long frame = 0;
    while (!engine.quitRequested() && (!options.frames || frame < *options.frames)) {
        engine.step(kFrame);
        ++frame;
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

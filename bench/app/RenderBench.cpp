// One fight frame drawn off-screen at 1280 x 720 with SDL's software renderer, as the window
// draws it and --screenshot writes it: both teams and the ring props in the ring (career
// level 3), the match camera on the fight, the fight's screens on top. Only the drawing, or
// only the writing of the picture as a PNG file, is timed; the fight stands still meanwhile.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "WrestlerCaption.hpp"
#include "content/Content.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/OffscreenPicture.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "state/GameConstants.hpp"

namespace {

// The fight of the pictures, five seconds after the bell.
void standFight(platform::Engine& engine) {
    platform::Log::setEcho(false);
    content::registerAll();
    platform::SceneManager::loadScene(0);
    engine.step();
    engine.step();
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
    GameConstants::TotalPlayers = 2;
    GameConstants::MapLevelNo = 3;
    platform::SceneManager::loadScene(content::kMatchScene);
    engine.step();
    engine.step();
    if (auto* warmUp = platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>()) {
        warmUp->startMatchButtonClicked();
        warmUp->DestroySelf();
    }
    engine.run(5 * 60);
}

void BM_FightFrameDrawnOffscreen(benchmark::State& state) {
    platform::Engine engine(platform::EngineConfig{3, {}});
    standFight(engine);
    platform::OffscreenPicture picture(1280, 720);
    if (!picture.renderer()) {
        state.SkipWithError(picture.error().c_str());
        return;
    }
    platform::SceneRenderer scene(picture.renderer());
    scene.caption = wrestlerCaption;
    for (auto _ : state) {
        scene.draw();
        benchmark::DoNotOptimize(picture.pixel(640, 360));
    }
}
BENCHMARK(BM_FightFrameDrawnOffscreen)->Unit(benchmark::kMillisecond);

// The drawn frame written as --screenshot writes it: a PNG file, flushed and closed.
void BM_ScreenshotWritten(benchmark::State& state) {
    platform::Engine engine(platform::EngineConfig{3, {}});
    standFight(engine);
    platform::OffscreenPicture picture(1280, 720);
    if (!picture.renderer()) {
        state.SkipWithError(picture.error().c_str());
        return;
    }
    platform::SceneRenderer scene(picture.renderer());
    scene.caption = wrestlerCaption;
    scene.draw();
    const auto file = std::filesystem::temp_directory_path() / ("wrestling-screenshot-bench-" + std::to_string(::getpid()) + ".png");
    std::string why;
    for (auto _ : state) {
        if (!picture.savePng(file, why)) {
            state.SkipWithError(why.c_str());
            break;
        }
    }
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, ec));
    std::filesystem::remove(file, ec);
}
BENCHMARK(BM_ScreenshotWritten)->Unit(benchmark::kMillisecond);

} // namespace

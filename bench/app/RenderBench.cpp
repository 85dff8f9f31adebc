// One fight frame drawn off-screen at 1280 x 720 with SDL's software renderer, as the window
// draws it and --screenshot writes it: both teams and the ring props in the ring (career
// level 3), the match camera on the fight, the fight's screens on top. Only the drawing is
// timed; the fight stands still meanwhile.
#include <benchmark/benchmark.h>

#include <filesystem>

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

void BM_FightFrameDrawnOffscreen(benchmark::State& state) {
    platform::Log::setEcho(false);
    content::registerAll();
    platform::Engine engine(platform::EngineConfig{3, {}});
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

} // namespace

// One frame of a fight with both teams spawned: the human fighter, the opponent fighter and
// both benches in the ring scene, all three ring props standing (career level 3), the match
// driver's clock running, and the human striking every second and a half through the touch
// panel. Both sides are kept on their feet (the lives go back to full before each strike), so
// that every frame is one of a running fight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/Content.hpp"
#include "match/LevelManager.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"

namespace {

void placeAt(platform::GameObject* g, float z, float yaw) {
    g->transform()->setPosition({0.0f, 0.08f, z});
    g->transform()->setEulerAngles({0.0f, yaw, 0.0f});
}

void BM_FightFrame(benchmark::State& state) {
    platform::Log::setEcho(false);
    content::registerAll();
    {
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
        LevelManager* lm = LevelManager::lInstance.get();
        // The warm-up screen's skip button and its hand-over.
        auto* warmUp = platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>();
        if (warmUp) warmUp->startMatchButtonClicked();
        if (warmUp) warmUp->DestroySelf();
        engine.run(60);
        int frame = 0;
        for (auto _ : state) {
            if (frame % 90 == 0) {
                GameConstants::Players_Life.fill(100.0f);
                GameConstants::Enemies_Life.fill(100.0f);
                GameConstants::playerLife = GameConstants::enemyLife = 100.0f;
                placeAt(lm->player.get(), -1.0f, 0.0f);
                placeAt(lm->enemy.get(), 1.0f, 180.0f);
                ActionSwipeListener::instance->Button_Jab_Cross();
            }
            engine.step(1.0f / 60.0f);
            ++frame;
        }
        state.counters["attacks"] = static_cast<double>(LevelManager::playerTotalHits);
    }
    platform::PlayerPrefs::close();
    platform::Log::setEcho(true);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

} // namespace

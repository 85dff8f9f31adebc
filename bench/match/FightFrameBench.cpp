// One frame of a fight with both teams spawned: the human fighter, the opponent fighter and
// both benches in the ring scene, all three ring props standing (career level 3), the match
// driver's clock running, and the human striking every second and a half through the touch
// panel. Both sides are kept on their feet (the lives go back to full before each strike), so
// that every frame is one of a running fight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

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

// Every heap allocation of this program is counted, so a benchmark can say how many a
// frame makes.
namespace {
std::size_t g_allocations = 0;
} // namespace

// The replacements pair malloc with free; GCC's check cannot see that new here is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void placeAt(platform::GameObject* g, float z, float yaw) {
    g->transform()->setPosition({0.0f, 0.08f, z});
    g->transform()->setEulerAngles({0.0f, yaw, 0.0f});
}

// The match scene after the bell, both wrestlers placed facing each other; runs `frames`
// with the human striking every 90th frame.
template <class Body> void withFight(Body&& body) {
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
        auto stepOne = [&] {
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
        };
        body(stepOne);
    }
    platform::PlayerPrefs::close();
    platform::Log::setEcho(true);
}

void BM_FightFrame(benchmark::State& state) {
    withFight([&](auto& stepOne) {
        for (auto _ : state) stepOne();
        state.counters["attacks"] = static_cast<double>(LevelManager::playerTotalHits);
    });
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// Heap allocations per frame of the same fight, counted over its steady frames (after the
// first strike has been through once).
void BM_FightFrameAllocations(benchmark::State& state) {
    withFight([&](auto& stepOne) {
        for (int i = 0; i < 180; ++i) stepOne();
        std::size_t frames = 0;
        const std::size_t before = g_allocations;
        for (auto _ : state) {
            stepOne();
            ++frames;
        }
        state.counters["allocations_per_frame"] =
            static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1);
    });
}
BENCHMARK(BM_FightFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(1800);

} // namespace

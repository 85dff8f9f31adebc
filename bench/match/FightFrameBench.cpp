// One frame of a fight with both teams spawned: the human fighter, the opponent fighter and
// both benches in the ring scene, all three ring props standing (career level 3), the match
// driver's clock running, and the human striking every second and a half through the touch
// panel. The match is reached as a player reaches it: the warm-up runs its course (the
// portraits, the entrances, the announcement) until the bell hands the fight over. Both sides
// are kept on their feet (the lives go back to full before each strike), so that every frame
// is one of a running fight; a run in which no strike lands is reported as an error, not
// measured.
#include <benchmark/benchmark.h>

#include "CountingAllocator.hpp"

#include <filesystem>
#include <memory>

#include "content/Content.hpp"
#include "match/LevelManager.hpp"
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

// The fight as the pilot of the whole-fight runs sees it: the controls on screen, the
// driver's clock running, neither side down, the human out of the warm-up and the breaks.
bool fightIsOn() {
    LevelManager* lm = LevelManager::lInstance.get();
    platform::GameObject* hud = lm ? lm->HUD.get() : nullptr;
    const auto phase = playerCombat::playerCurrentState;
    return hud && hud->activeInHierarchy() && GameConstants::canPlay && !GameConstants::isPlayerDead &&
           !GameConstants::isEnemyDead && phase != playerCombat::playerState::WARM_UP &&
           phase != playerCombat::playerState::ROUND_BREAK && phase != playerCombat::playerState::ROUND_VICTORY &&
           phase != playerCombat::playerState::ROUND_DEFEAT;
}

// What the strikes of a run did: made (each one the human starts) and landed.
struct Strikes {
    int made = 0;
    int landed = 0;
};

// The match scene after the bell, both wrestlers placed facing each other; runs `frames`
// with the human striking every 90th frame. Returns false when the bell never came.
template <class Body> bool withFight(Strikes& strikes, Body&& body) {
    platform::Log::setEcho(false);
    content::registerAll();
    bool started = false;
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
        // The warm-up, at most a minute of it.
        for (int frame = 0; lm && frame < 60 * 60 && !(started = fightIsOn()); ++frame) engine.step(1.0f / 60.0f);
        if (started) {
            const int madeBefore = LevelManager::playerTotalHits;
            const int landedBefore = LevelManager::playerSuccessfulHits;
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
            strikes.made = LevelManager::playerTotalHits - madeBefore;
            strikes.landed = LevelManager::playerSuccessfulHits - landedBefore;
        }
    }
    platform::PlayerPrefs::close();
    platform::Log::setEcho(true);
    return started;
}

// The counters of a run, or an error when it measured no fight.
void report(benchmark::State& state, bool started, const Strikes& strikes, std::size_t frames) {
    if (!started) {
        state.SkipWithError("the warm-up never handed the fight over");
        return;
    }
    if (frames >= 90 && strikes.landed == 0) {
        state.SkipWithError("no strike landed: the frames measured are not those of a fight");
        return;
    }
    state.counters["attacks"] = static_cast<double>(strikes.made);
    state.counters["landed"] = static_cast<double>(strikes.landed);
}

void BM_FightFrame(benchmark::State& state) {
    Strikes strikes;
    std::size_t frames = 0;
    const bool started = withFight(strikes, [&](auto& stepOne) {
        for (auto _ : state) {
            stepOne();
            ++frames;
        }
    });
    report(state, started, strikes, frames);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// Heap allocations per frame of the same fight, counted over its steady frames (after the
// first strike has been through once).
void BM_FightFrameAllocations(benchmark::State& state) {
    Strikes strikes;
    std::size_t frames = 0;
    std::size_t allocations = 0;
    const bool started = withFight(strikes, [&](auto& stepOne) {
        for (int i = 0; i < 180; ++i) stepOne();
        const std::size_t before = bench::g_allocations;
        for (auto _ : state) {
            stepOne();
            ++frames;
        }
        allocations = bench::g_allocations - before;
    });
    report(state, started, strikes, frames);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FightFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(1800);

} // namespace

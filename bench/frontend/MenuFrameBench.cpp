// One frame of the main menu standing still, as a player sees it between taps: the boot has
// handed over to the menu scene, its screens have settled (three seconds of frames), and
// nothing is tapped. The daily challenge panel either offers its challenge or, one accepted
// a moment ago, counts down the time to the next (the argument: 0 offered, 1 counting down).
#include <benchmark/benchmark.h>

#include "CountingAllocator.hpp"

#include <string>

#include "content/Content.hpp"
#include "modes/DailyChallengeScript.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/DateTime.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"

namespace {

// The menu scene after the boot, settled; body gets a function that steps one frame. A run
// that does not reach the menu's daily challenge panel in the state asked for is reported as
// an error, not measured.
template <class Body> void withMenu(benchmark::State& state, Body&& body) {
    const bool countingDown = state.range(0) != 0;
    platform::Log::setEcho(false);
    content::registerAll();
    {
        platform::Engine engine(platform::EngineConfig{3, {}});
        platform::SceneManager::loadScene(0);
        auto stepOne = [&] { engine.step(1.0f / 60.0f); };
        for (int frame = 0; frame < 180; ++frame) stepOne();
        auto* challenge = platform::GameObject::findObjectOfType<DailyChallengeScript>();
        if (challenge && countingDown) {
            // A challenge accepted a moment ago, as the panel reads it when the menu opens.
            platform::PlayerPrefs::setString("PlayDate", platform::DateTime::now().format());
            challenge->dayCheck();
            for (int frame = 0; frame < 60; ++frame) stepOne();
        }
        const platform::Label* status = challenge ? challenge->remainingTime.get() : nullptr;
        const std::string shown = status ? status->text() : std::string();
        if (shown.rfind(countingDown ? "Time Left: " : "new challenge available", 0) != 0) {
            state.SkipWithError(("the main menu's daily challenge shows \"" + shown + "\"").c_str());
        } else {
            body(stepOne);
        }
    }
    platform::PlayerPrefs::close();
    platform::Log::setEcho(true);
}

void BM_MenuFrame(benchmark::State& state) {
    withMenu(state, [&](auto& stepOne) {
        for (auto _ : state) stepOne();
    });
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Heap allocations per steady menu frame, counted over the frames measured.
void BM_MenuFrameAllocations(benchmark::State& state) {
    std::size_t frames = 0;
    std::size_t allocations = 0;
    withMenu(state, [&](auto& stepOne) {
        const std::size_t before = bench::g_allocations;
        for (auto _ : state) {
            stepOne();
            ++frames;
        }
        allocations = bench::g_allocations - before;
    });
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_MenuFrameAllocations)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1800);

} // namespace

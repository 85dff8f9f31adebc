#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/core/Log.hpp"
#include "state/GameConstants.hpp"

// A whole headless fight with the pilot, from the boot to the result.
static void BM_WholeFight(benchmark::State& state) {
    platform::Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("wrestling-fight-bench-" + std::to_string(::getpid()));
    double simulated = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Options o;
        o.dataDir = dir;
        o.seed = seed++;
        o.startScene = "Wrestling_Match";
        std::ostringstream out;
        runGame(o, out);
        const std::string text = out.str();
        const auto at = text.rfind("simulated: ");
        if (at != std::string::npos) simulated += std::stod(text.substr(at + 11));
        benchmark::DoNotOptimize(GameConstants::winner);
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    // Real seconds per simulated second of the fights (a three-minute fight costs 180 of these).
    state.counters["real_per_simulated_s"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond)->Iterations(5);

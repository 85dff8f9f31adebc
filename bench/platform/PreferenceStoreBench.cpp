#include "platform/core/Log.hpp"
#include "platform/services/PreferenceStore.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

using namespace platform;

// Saving a store of 500 keys (the game's full key set is about that size): the text is
// built, written to a temporary file, flushed to the disk and renamed into place.
static void BM_PreferenceStoreSave500Keys(benchmark::State& state) {
    Log::setEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "wrestling-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
        PreferenceStore store(folder);
        for (int i = 0; i < 500; ++i) {
            switch (i % 3) {
            case 0: store.setInt("Player_" + std::to_string(i), i); break;
            case 1: store.setFloat("Strength_" + std::to_string(i), 40.5f + static_cast<float>(i)); break;
            default: store.setString("SelectedCombo_" + std::to_string(i), R"({"counts":1,"name":"SPB","comboNumber":0})");
            }
        }
        int coins = 0;
        for (auto _ : state) {
            store.setInt("COINS_KEY", ++coins); // a save only writes when something changed
            benchmark::DoNotOptimize(store.save());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreSave500Keys)->Unit(benchmark::kMicrosecond);

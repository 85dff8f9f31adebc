/*
 * Times the turning of record lists into bytes and back, once purely in memory and once through a
 * file on disk. Both benchmarks get their list from squad before the timed loop starts, so
 * building it is not measured. Each runs with 12 and with 1000 records, which lets the fixed cost
 * be told from the cost per record.
 */
#include "platform/core/Log.hpp"
#include "platform/services/RecordFile.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

using namespace platform;
using Type = RecordClass::Type;

namespace {

std::vector<Record> squad(int count) {
    // Static, so the class is made on the first call and all lists share it.
    static const auto type = makeRecordClass(
        "TeamManagement", {{"PlayerName", Type::String}, {"ShirtNumber", Type::String}, {"Defense", Type::Float},
                           {"Quickness", Type::Float}, {"Stamina", Type::Float}, {"Strength", Type::Float}});
    std::vector<Record> out;
    for (int i = 0; i < count; ++i) {
        // Values follow the class's field order: two strings, then four floats. Shirt numbers
        // wrap, so record 12 gets "0" again.
        out.push_back({type, {"Wrestler " + std::to_string(i), std::to_string(i % 12), 50.0f, 45.5f, 60.0f, 40.0f}});
    }
    return out;
}

// The format's work alone: the list to bytes and back.
void BM_RecordListEncodeDecode(benchmark::State& state) {
    const std::vector<Record> records = squad(static_cast<int>(state.range(0)));
    std::string bytes, error;
    std::vector<Record> back;
    for (auto _ : state) {
        RecordFile::encode(records, bytes, error);
        RecordFile::decode(bytes, back, error);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_RecordListEncodeDecode)->Arg(12)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A save and a load as the game makes them: the atomic write (flushed to the disk, then
// renamed into place) and the read of the file.
void BM_RecordFileWriteRead(benchmark::State& state) {
    Log::setEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "wrestling-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and creates a new folder
    // for this run.
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const auto file = folder / "PlayerListInfo1.dat";
    const std::vector<Record> records = squad(static_cast<int>(state.range(0)));
    std::vector<Record> back;
    for (auto _ : state) {
        RecordFile::write(file, records);
        RecordFile::read(file, back);
        benchmark::DoNotOptimize(back.data());
    }
    // After the loop, so the clean-up is not timed.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordFileWriteRead)->Arg(12)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

// Writes the starting corpus of the record-file fuzz target into the folder given: the
// game's two lists at a few sizes and an empty list.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/RecordFile.hpp"

using namespace platform;
using Type = RecordClass::Type;

// Returns 2 for a wrong argument count, 1 as soon as a list cannot be encoded, otherwise 0. Seeds
// written before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    const auto squad = makeRecordClass(
        "TeamManagement", {{"PlayerName", Type::String}, {"ShirtNumber", Type::String}, {"Defense", Type::Float},
                           {"Quickness", Type::Float}, {"Stamina", Type::Float}, {"Strength", Type::Float}});
    const auto cup = makeRecordClass(
        "tournamentTeam", {{"name", Type::String}, {"PlayerName", Type::String}, {"pointss", Type::Int32},
                           {"matchNumber", Type::Int32}, {"win", Type::Int32}, {"lose", Type::Int32},
                           {"draw", Type::Int32}, {"playing", Type::Bool}, {"alreadyPlayedWithHost", Type::Bool}});
    int written = 0;
    // Five counts with two lists each give ten seeds; count 0 skips the inner loop and leaves both
    // lists empty.
    for (int count : {0, 1, 3, 8, 12}) {
        std::vector<Record> squadList, cupList;
        for (int i = 0; i < count; ++i) {
            squadList.push_back({squad, {"Wrestler " + std::to_string(i), std::to_string(i), 40.0f + i, 50.0f, 60.0f, 30.0f}});
            // Values must keep the order of the fields above: for i = 3, pointss and matchNumber
            // are 3 and win is 1.
            cupList.push_back({cup, {"Country" + std::to_string(i), std::string("OPPONENTS"), i, i, 1, 0, 0, true, false}});
        }
        for (const auto& [name, list] : {std::pair{"squad", squadList}, std::pair{"cup", cupList}}) {
            std::string bytes, error;
            // Encoded in memory before the file is opened, so a refused list leaves no file
            // behind.
            if (!RecordFile::encode(list, bytes, error)) {
                std::fprintf(stderr, "seed not written: %s\n", error.c_str());
                return 1;
            }
            // Names look like squad-12.dat. The temporary stream closes at the end of this
            // statement, and binary mode keeps newline bytes unchanged.
            std::ofstream(folder / (std::string(name) + "-" + std::to_string(count) + ".dat"), std::ios::binary) << bytes;
            ++written;
        }
    }
    std::printf("%d seeds in %s\n", written, folder.c_str());
    return 0;
}

#include "platform/services/Files.hpp"

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempFolder.hpp"

using platform::Files;

namespace {

// Two writers replacing one file at the same time: each write succeeds, every read finds one
// whole version (never a mix or a truncated file), and no temporary file is left over.
TEST(Files, WritersOfOneFileNeverShareATemporaryFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    const std::string a(200000, 'a');
    const std::string b(100000, 'b');
    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 100; ++i) {
            std::string error;
            if (!Files::writeAtomic(file, text, error)) ++failures;
        }
    };
    int torn = 0;
    std::thread reader([&] {
        while (!stop) {
            std::string text, error;
            if (Files::readAll(file, text, error) && text != a && text != b) ++torn;
        }
    });
    std::thread first(writer, a);
    std::thread second(writer, b);
    first.join();
    second.join();
    stop = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind: " << entry.path();
    }
}

TEST(Files, OnlyPlainFilesWithinTheLimitAreRead) {
    TempFolder folder;
    TempFolder::write(folder / "small.json", "{}");
    TempFolder::write(folder / "big.json", std::string(2000, 'x'));
    struct Case {
        std::filesystem::path path;
        const char* errorPart; // empty: read
    } cases[] = {
        {folder / "small.json", ""},
        {folder / "big.json", "is larger than 1000 bytes"},
        {folder.path(), "is not a plain file"},
        {"/dev/zero", "is not a plain file"},
        {folder / "absent.json", "cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string text = "old", error;
        const bool read = Files::readAll(c.path, text, error, 1000);
        EXPECT_EQ(read, *c.errorPart == 0);
        if (read) {
            EXPECT_EQ(text, "{}");
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            EXPECT_EQ(text, "");
        }
    }
}

TEST(Files, TemporaryNamesAreRecognised) {
    struct Case {
        const char* name;
        bool temporary;
    } cases[] = {{"prefs.json.tmp.4242.0", true}, {"wcTeamInfo.dat.tmp.1.17", true}, {"prefs.json", false},
                 {"prefs.json.tmp", false},       {"prefs.json.tmp.12", false},       {"a.tmp.1.x", false},
                 {".tmp.1.2", false}};
    for (const Case& c : cases) EXPECT_EQ(Files::isTemporary(c.name), c.temporary) << c.name;
}

} // namespace

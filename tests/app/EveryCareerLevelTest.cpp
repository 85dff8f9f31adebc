// Every career level with seeds 0 to 9, each fight played as
// `wrestling --start-scene Wrestling_Match --level N --seed S` plays it on a fresh data
// folder: the fight ends with a result, both sides attacked, and the run goes on out of the
// match to the menus. One test per level, so that the levels run side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/core/Log.hpp"

namespace {

// The sanitizer build runs the game some ten times slower: it plays the first three seeds of
// every level (each level's own set-up, its memory faults), the normal build all ten.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kLastSeed = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::uint64_t kLastSeed = 2;
#else
constexpr std::uint64_t kLastSeed = 9;
#endif
#else
constexpr std::uint64_t kLastSeed = 9;
#endif

class EveryCareerLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("wrestling-every-level-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        platform::Log::setEcho(true);
    }
    std::filesystem::path dir_;
};

TEST_P(EveryCareerLevel, EverySeedEndsWithAResultAfterBothSidesFought) {
    const int level = GetParam();
    for (std::uint64_t seed = 0; seed <= kLastSeed; ++seed) {
        SCOPED_TRACE("--level " + std::to_string(level) + " --seed " + std::to_string(seed));
        Options o;
        o.dataDir = dir_ / std::to_string(seed);
        o.seed = seed;
        o.startScene = "Wrestling_Match";
        o.level = level;
        std::ostringstream out;
        ASSERT_EQ(runGame(o, out), 0);
        const std::string course = out.str();
        EXPECT_EQ(course.find("did not end"), std::string::npos) << course;
        EXPECT_NE(course.find("] player attacks (1)"), std::string::npos) << course;
        EXPECT_NE(course.find("] opponent attacks (1)"), std::string::npos) << course;
        const auto result = course.find("] result: ");
        ASSERT_NE(result, std::string::npos) << course;
        EXPECT_NE(course.find("menu scene: the fight is over", result), std::string::npos) << course;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryCareerLevel, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace

// The whole course of the pilot's fight for seeds 1 to 20, compared line by line with the
// courses recorded in data/courses: every attack and landed hit with both lives, blocks,
// the knock-out, the pin, the count and the result, each at its match time, and the number
// of frames the run took. A change to the engine, the physics or the animators that is not
// meant to change play must leave them as they are; a change to a damage figure, a timing
// or the order of the frame shows up here as the first line that differs.
//
// A change meant to alter the fight re-records them all with one command:
//     scripts/record-courses.sh
// (it runs this test with WRESTLING_RECORD_COURSES=1, which writes the files instead of
// comparing them).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/core/Log.hpp"

namespace {

constexpr const char* kRecordVariable = "WRESTLING_RECORD_COURSES";

bool recording() {
    const char* v = std::getenv(kRecordVariable);
    return v && *v && std::string(v) != "0";
}

std::filesystem::path courseFile(int seed) {
    char name[32];
    std::snprintf(name, sizeof name, "seed-%02d.txt", seed);
    return std::filesystem::path(WRESTLING_TESTS_DIR) / "app" / "data" / "courses" / name;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The course as the executable prints it, without what is not the fight: the templates it
// creates (screens come and go with other work) and the run's real time.
std::vector<std::string> runCourse(int seed, const std::filesystem::path& dataDir) {
    Options o;
    o.dataDir = dataDir;
    o.seed = static_cast<std::uint64_t>(seed);
    o.startScene = "Wrestling_Match";
    std::ostringstream out;
    EXPECT_EQ(runGame(o, out), 0);
    std::vector<std::string> course;
    for (std::string l : lines(out.str())) {
        if (l.rfind("template created: ", 0) == 0) continue;
        if (const auto real = l.find(", real: "); l.rfind("frames: ", 0) == 0 && real != std::string::npos) l.erase(real);
        course.push_back(l);
    }
    return course;
}

std::string header(int seed) {
    return "# The course of the pilot's fight for seed " + std::to_string(seed) +
           ", from the match scene to the result (tests/app/RecordedCourseTest.cpp).\n"
           "# After a change meant to alter the fight, re-record every seed with: scripts/record-courses.sh\n";
}

// The recorded lines of a course file, without its header.
bool readRecorded(const std::filesystem::path& file, std::vector<std::string>& recorded) {
    std::ifstream in(file);
    if (!in) return false;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("# ", 0) != 0) recorded.push_back(l);
    }
    return true;
}

constexpr std::size_t kSame = static_cast<std::size_t>(-1);

// The index of the first line where two courses part, or kSame.
std::size_t firstDifference(const std::vector<std::string>& now, const std::vector<std::string>& recorded) {
    std::size_t i = 0;
    while (i < now.size() && i < recorded.size() && now[i] == recorded[i]) ++i;
    return i == now.size() && i == recorded.size() ? kSame : i;
}

class RecordedCourse : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("wrestling-course-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST_P(RecordedCourse, TheFightRunsAsRecorded) {
    const int seed = GetParam();
    const std::vector<std::string> course = runCourse(seed, dir_);
    ASSERT_FALSE(course.empty());
    const auto file = courseFile(seed);

    if (recording()) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::trunc);
        out << header(seed);
        for (const auto& l : course) out << l << "\n";
        ASSERT_TRUE(out.good()) << "cannot write " << file;
        return;
    }

    std::vector<std::string> recorded;
    ASSERT_TRUE(readRecorded(file, recorded)) << "no recorded course for seed " << seed << " at " << file
                                              << "; record it with scripts/record-courses.sh";
    const std::size_t i = firstDifference(course, recorded);
    if (i == kSame) return;
    ADD_FAILURE() << "seed " << seed << ": the course differs from " << file.filename() << " at line " << i + 1
                  << " of the course\n  recorded: " << (i < recorded.size() ? recorded[i] : "(the course had ended)")
                  << "\n  now:      " << (i < course.size() ? course[i] : "(the course has ended)")
                  << "\nIf the change is meant to alter the fight, re-record with scripts/record-courses.sh";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedCourse, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) { return "seed" + std::to_string(info.param); });

// The recorded files hold whole fights, and the comparison sees a changed damage figure:
// seed 1's course with one life figure of one hit off by a point, or cut short by its
// result, does not pass for the fight.
TEST(RecordedCourseFiles, EveryFileHoldsAWholeFightAndADoctoredOneFails) {
    if (recording()) GTEST_SKIP() << "recording";
    platform::Log::setEcho(false);
    for (int seed = 1; seed <= 20; ++seed) {
        std::vector<std::string> recorded;
        ASSERT_TRUE(readRecorded(courseFile(seed), recorded)) << courseFile(seed);
        std::string t;
        for (const auto& l : recorded) t += l + "\n";
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (const char* milestone : {"bell: the fight starts", "lands a hit", "(lives: player ", "knock-out:", "pin:",
                                      "count: 1, 2, 3", "result: ", "frames: "}) {
            EXPECT_NE(t.find(milestone), std::string::npos) << milestone;
        }
        EXPECT_EQ(t.find("real: "), std::string::npos) << "real time is no part of a course";
    }

    const auto dir = std::filesystem::temp_directory_path() / ("wrestling-course-doctored-" + std::to_string(::getpid()));
    const std::vector<std::string> course = runCourse(1, dir);
    std::filesystem::remove_all(dir);
    std::vector<std::string> recorded;
    ASSERT_TRUE(readRecorded(courseFile(1), recorded));
    ASSERT_EQ(firstDifference(course, recorded), kSame) << "seed 1 runs as recorded";

    std::size_t hit = 0;
    while (hit < recorded.size() && recorded[hit].find("lands a hit") == std::string::npos) ++hit;
    ASSERT_LT(hit, recorded.size());
    std::vector<std::string> doctored = recorded;
    const std::string key = "opponent ";
    const auto at = doctored[hit].rfind(key);
    ASSERT_NE(at, std::string::npos) << doctored[hit];
    const float life = std::stof(doctored[hit].substr(at + key.size()));
    char changed[32];
    std::snprintf(changed, sizeof changed, "%.1f)", static_cast<double>(life - 1.0f));
    doctored[hit] = doctored[hit].substr(0, at + key.size()) + changed;
    ASSERT_NE(doctored[hit], recorded[hit]);
    EXPECT_EQ(firstDifference(course, doctored), hit);

    std::vector<std::string> cut(recorded.begin(), recorded.end() - 1);
    EXPECT_EQ(firstDifference(course, cut), cut.size());
}

} // namespace

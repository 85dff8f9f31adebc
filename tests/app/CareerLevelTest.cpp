// `--level N`: a match played as career level N, with its team size, its opponents stored as
// the versus set-up stores them, and its props; a two-a-side fight shows tag-outs and props.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Game.hpp"
#include "Options.hpp"
#include "modes/CanvasManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"

namespace {

// The rejected values include both neighbours of the range 1 to 20 (0 and 21) and text that only
// begins with a number: 5x is refused, not read as 5.
TEST(CareerLevelOption, TakesALevelOfTheCareerTablesOnly) {
    auto ok = parseOptions({"--start-scene", "Wrestling_Match", "--level", "5"});
    ASSERT_EQ(ok.error, "");
    ASSERT_TRUE(ok.options.level);
    EXPECT_EQ(*ok.options.level, 5);
    for (const char* bad : {"0", "21", "-1", "five", "5x", ""}) {
        auto r = parseOptions({"--level", bad});
        EXPECT_NE(r.error.find("--level takes a career level from 1 to 20"), std::string::npos) << bad << ": " << r.error;
    }
    EXPECT_NE(parseOptions({"--level"}).error.find("needs a value"), std::string::npos);
    EXPECT_NE(usage().find("--level N"), std::string::npos);
}

class CareerLevelFight : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        // The process id keeps test processes that run at the same time apart; a folder left by an
        // earlier process with the same id is cleared before use.
        dir_ = std::filesystem::temp_directory_path() / ("wrestling-level-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        platform::Log::setEcho(true);
    }

    // Plays one match at the given level in a data folder named after run, so a second fight in
    // the same test starts without the first one's store. The text from the last ", real: " on is
    // cut, since real time differs between two runs of one seed.
    std::string fight(std::uint64_t seed, int level, const std::string& run) {
        Options o;
        o.dataDir = dir_ / run;
        o.seed = seed;
        o.startScene = "Wrestling_Match";
        o.level = level;
        std::ostringstream out;
        EXPECT_EQ(runGame(o, out), 0);
        std::string course = out.str();
        const auto real = course.rfind(", real: ");
        if (real != std::string::npos) course.erase(real);
        return course;
    }

    std::filesystem::path dir_;
};

TEST_F(CareerLevelFight, ATwoASideLevelWithPropsShowsTagOutsAndPropsAndEndsByKnockOut) {
    const std::string course = fight(2, 5, "a");
    // The run leaves its choices in the GameConstants statics, read here after it ends. Level 5 is
    // at index 4 of LevelPlayers.
    EXPECT_EQ(GameConstants::MapLevelNo, 5);
    EXPECT_EQ(GameConstants::TotalPlayers, GameConstants::LevelPlayers[4]);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::MAP_MATCH);
    EXPECT_NE(course.find("tags out: member 1 goes out, member 2 comes in"), std::string::npos) << course;
    EXPECT_NE(course.find("picks up Prop_"), std::string::npos) << course;
    EXPECT_NE(course.find("throws Prop_"), std::string::npos) << course;
    EXPECT_NE(course.find("prop hits"), std::string::npos) << course;
    EXPECT_NE(course.find("knock-out:"), std::string::npos) << course;
    EXPECT_EQ(GameConstants::winStatus, GameConstants::WinStatus::KO);
    EXPECT_EQ(course, fight(2, 5, "b")) << "the same seed gives the same course";
}

TEST_F(CareerLevelFight, TheOpponentsAreTheLevelsPairStoredAsTheVersusSetUpStoresThem) {
    fight(1, 5, "c");
    // Level 5's row, 1-based in the table, stored 0-based for every slot the team fields.
    platform::PlayerPrefs::open(dir_ / "c");
    const auto& pair = CanvasManager::Enemies[4];
    for (int k = 0; k < GameConstants::LevelPlayers[4]; ++k) {
        // With -1 as the default an unset slot cannot pass: a table entry of 1 is expected as 0,
        // so -1 would need an entry of 0.
        EXPECT_EQ(platform::PlayerPrefs::getInt("SelectedEnemy_" + std::to_string(k), -1), pair[static_cast<std::size_t>(k)] - 1);
    }
    // Closed before TearDown deletes the folder.
    platform::PlayerPrefs::close();
}

} // namespace

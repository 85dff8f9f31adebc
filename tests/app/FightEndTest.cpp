// A fight from the command line goes on past its result, through the knock-out summary and
// the reward dialog, back to the menu scene; the store keeps what the dialog paid and counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <sstream>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PreferenceStore.hpp"

namespace {

TEST(FightEnd, TheRunEndsInTheMenusWithTheCoinsAndCountersPaid) {
    platform::Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("wrestling-fight-end-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    bool sawWin = false, sawLoss = false;
    // Seeds until both a won and a lost fight have been followed out.
    for (std::uint64_t seed = 1; seed <= 12 && !(sawWin && sawLoss); ++seed) {
        SCOPED_TRACE(seed);
        Options o;
        o.dataDir = dir / std::to_string(seed);
        o.seed = seed;
        o.startScene = "Wrestling_Match";
        std::ostringstream out;
        ASSERT_EQ(runGame(o, out), 0);
        const std::string course = out.str();
        SCOPED_TRACE(course);
        const auto result = course.find("result: ");
        const auto summary = course.find("summary: the knock-out summary");
        const auto reward = course.find("reward dialog: ");
        const auto menus = course.find("menu scene: the fight is over");
        ASSERT_NE(result, std::string::npos);
        ASSERT_NE(summary, std::string::npos);
        ASSERT_NE(reward, std::string::npos);
        ASSERT_NE(menus, std::string::npos);
        EXPECT_LT(result, summary);
        EXPECT_LT(summary, reward);
        EXPECT_LT(reward, menus);
        EXPECT_NE(course.find("scene loaded: MainMenuScene"), std::string::npos);

        const bool won = course.find("result: PLAYER") != std::string::npos;
        (won ? sawWin : sawLoss) = true;
        const std::string line = course.substr(reward, course.find('\n', reward) - reward);
        int paid = -1, balance = -1, played = -1, wins = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "reward dialog: %d coins paid (balance %d), matches played %d, won %d", &paid,
                              &balance, &played, &wins),
                  4)
            << line;
        EXPECT_EQ(paid, won ? 40 : 0);
        EXPECT_EQ(played, 1);
        EXPECT_EQ(wins, won ? 1 : 0);

        // The store on disk, as the next launch reads it.
        const platform::PreferenceStore store(o.dataDir);
        EXPECT_EQ(store.getInt("COINS_KEY", -1), balance);
        EXPECT_EQ(store.getInt("COINS_KEY", -1), 100 + (won ? 40 : 0));
        EXPECT_EQ(store.getInt("MatchedPlayed", 0), 1);
        EXPECT_EQ(store.getInt("MatchedWon", 0), won ? 1 : 0);
    }
    EXPECT_TRUE(sawWin && sawLoss) << "the pilot wins some fights and loses some";
    std::filesystem::remove_all(dir);
    platform::Log::setEcho(true);
}

} // namespace

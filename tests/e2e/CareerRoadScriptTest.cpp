// docs/career-road.script played by the game as `wrestling --data-dir D --script` plays it,
// on a fresh data folder; the store it leaves behind is read after the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace {

using platform::PlayerPrefs;

TEST(CareerRoadScript, PlaysTheRoadFromAFreshDataFolder) {
    platform::Log::setEcho(false);
    TempFolder data;
    Options o;
    o.dataDir = data.path();
    o.seed = 1;
    o.script = std::filesystem::path(WRESTLING_TESTS_DIR) / ".." / "docs" / "career-road.script";
    o.frames = 60 * 60 * 10; // ten simulated minutes at most
    std::ostringstream out;
    std::ostringstream err;
    platform::LogCapture log;
    ASSERT_EQ(runGame(o, out, err), 0);
    const std::string run = out.str();
    EXPECT_TRUE(log.contains("pilot: takes the human side until the match's result"));
    EXPECT_NE(run.find("result: PLAYER by KO"), std::string::npos) << run;
    EXPECT_TRUE(log.contains("pilot: the match has its result; the script goes on"));

    // The road ends back in the main menu, whose Back key ends the game.
    EXPECT_TRUE(log.contains("template created: MainMenu"));
    const auto frames = run.rfind("frames: ");
    ASSERT_NE(frames, std::string::npos);
    EXPECT_LT(std::stol(run.substr(frames + 8)), *o.frames) << "the run ended at the main menu, not at the frame cap";

    // The store as the run left it on disk: two combos bought (10 each) and the win paid (40);
    // the match used the combos up.
    platform::Engine engine({1, data.path()});
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", -1), 100 - 20 + 40);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedWon", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("MatchedPlayed", -1), 1);
    EXPECT_EQ(PlayerPrefs::getInt("1_Level_2", 0), 1);
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(PlayerPrefs::getString("SelectedCombo_" + std::to_string(slot), "x"), "") << slot;
}

} // namespace
